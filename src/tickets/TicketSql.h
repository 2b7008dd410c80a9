#pragma once

#include "link/Codecs.h"
#include "tickets/SqlCondition.h"
#include "tickets/TicketRow.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class QSqlDatabase;
class QSqlError;

namespace pabx {

// The statements on Bill that the ticket panel runs; each takes the condition of
// BuildTicketFilter (or of a query's result) and binds its values. Those that can fail tell the
// database's error when asked for.

// Money is added up exactly, in ten-thousandths, so every total of the same tickets agrees to
// the cent whatever order the engine adds them in.
inline const QString MoneyUnitsSum = QStringLiteral("sum(CAST(round(Total*10000) AS INTEGER))");

// Tickets a query found lie in the order of their start, then of their number.
inline const QString TicketOrder = QStringLiteral(" ORDER BY StartTime, ID");

struct TicketSummary {
    qint64 count = 0;
    Money total;
};

// The number of the newest ticket stored; 0 when Bill is empty, nothing when it cannot be read.
std::optional<qint64> newestTicketId(const QSqlDatabase& db, QSqlError* error = nullptr);
// The condition limited to the tickets stored up to the given number, so that a result stays the
// same set of tickets while new ones arrive.
SqlCondition limitedToTicketsUpTo(const SqlCondition& condition, qint64 newestId);

std::optional<TicketSummary> summarizeTickets(const QSqlDatabase& db, const SqlCondition& condition,
                                              QSqlError* error = nullptr);
// Marks the tickets settled; false when the database refused.
bool settleTickets(const QSqlDatabase& db, const SqlCondition& condition, QSqlError* error = nullptr,
                   qint64* settled = nullptr);
// Deletes the tickets; false when the database refused.
bool deleteTickets(const QSqlDatabase& db, const SqlCondition& condition, QSqlError* error = nullptr,
                   qint64* deleted = nullptr);

// Where a page of a result starts: after the ticket with this start and number.
struct TicketKey {
    QString startTime;
    qint64 id = 0;
};

// Up to `limit` tickets in result order, after the key when one is given, skipping `offset`
// tickets first. Nothing when the database refused.
std::optional<QVector<TicketRow>> readTicketPage(const QSqlDatabase& db, const SqlCondition& condition,
                                                 const std::optional<TicketKey>& after, qint64 offset,
                                                 int limit);

// Every ticket of the condition in result order, one call per ticket; stops early when the
// callback returns false. False when the database refused.
bool forEachTicket(const QSqlDatabase& db, const SqlCondition& condition,
                   const std::function<bool(const TicketRow&)>& callback);

} // namespace pabx
