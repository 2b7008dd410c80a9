#pragma once

#include "link/Codecs.h"
#include "tickets/SqlCondition.h"

#include <QString>
#include <QVector>
#include <optional>

class QSqlDatabase;
class QSqlError;

namespace pabx {

// Count, duration and money of a group of tickets.
struct Totals {
    qint64 count = 0;
    qint64 seconds = 0;
    Money money;

    Totals& operator+=(const Totals& more) {
        count += more.count;
        seconds += more.seconds;
        money.units += more.money.units;
        return *this;
    }
    friend bool operator==(const Totals&, const Totals&) = default;
};

struct CallerTotals {
    QString caller;
    Totals totals;
};

struct ClassTotals {
    int ticketClass = 0;
    Totals totals;
};

// The tickets of the condition totalled per calling number, in the order of the numbers. Nothing
// when the database refused, with its error when asked for.
std::optional<QVector<CallerTotals>> callerTotals(const QSqlDatabase& db, const SqlCondition& condition,
                                                  QSqlError* error = nullptr);
// The tickets of the condition totalled per ticket class, in class order.
std::optional<QVector<ClassTotals>> classTotals(const QSqlDatabase& db, const SqlCondition& condition,
                                                QSqlError* error = nullptr);
// The condition narrowed to one calling number.
SqlCondition withCaller(const SqlCondition& condition, const QString& caller);

Totals sumOf(const QVector<ClassTotals>& rows);

} // namespace pabx
