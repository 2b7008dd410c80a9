#pragma once

#include "tickets/SqlCondition.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>

namespace pabx {

// Which number the query value is compared with.
enum class NumberTarget { NoLimit, Calling, Called };
// Which tickets by their settlement mark.
enum class Settlement { All, Settled, Unsettled };

inline constexpr int TicketClassCount = 10;

// The state of the ticket panel's filter controls; the defaults are the panel's initial state.
struct TicketFilter {
    NumberTarget target = NumberTarget::Calling;
    QString value = QStringLiteral("8000");
    bool timeLimit = false;
    QDate startDate;
    QTime startTime = QTime(0, 0, 0);
    QDate endDate;
    QTime endTime = QTime(23, 59, 59);
    std::array<bool, TicketClassCount> classes = {true, true, true, true, true, true, true, true, true, true};
    Settlement settlement = Settlement::Unsettled;

    QDateTime rangeStart() const { return QDateTime(startDate, startTime); }
    QDateTime rangeEnd() const { return QDateTime(endDate, endTime); }
};

// The condition of every ticket query, settlement, deletion, summary, print and export: the
// number, the time range (both ends inclusive), the ticked classes (none ticked matches nothing)
// and the settlement mark, in this order and each joined by " AND ". The text starts with a blank
// and is never empty; every value is a bound parameter.
SqlCondition BuildTicketFilter(const TicketFilter& filter);

// A moment as the tickets store it, "yyyy-MM-dd HH:mm:ss".
QString ticketTimeText(const QDateTime& moment);

} // namespace pabx
