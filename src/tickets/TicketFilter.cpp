/*
 * Turns the panel's filter state into condition text with bound parameters. The parts are added in
 * a fixed order: number, time range, classes, settlement. Each part's values are appended in the
 * same order as its question marks, so text and values stay aligned. The class part is always
 * added, so the text is never empty.
 */
#include "tickets/TicketFilter.h"

#include <QStringList>

namespace pabx {

namespace {

// The no-class condition asks for a class that does not exist, so nothing matches.
constexpr int NoSuchClass = 10;

// Appends one part: " AND (part)" after an earlier part, " (part)" as the first.
void appendPart(SqlCondition& condition, const QString& part, const QVariantList& values) {
    // With classes 0 and 3 ticked and a calling-number limit, the text becomes " Caller=? AND
    // (TShCls=? or TShCls=?)" with values the number, 0 and 3.
    condition.text += (condition.text.isEmpty() ? QStringLiteral(" (") : QStringLiteral(" AND (")) + part +
                      QLatin1Char(')');
    condition.values += values;
}

} // namespace

QString ticketTimeText(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

SqlCondition BuildTicketFilter(const TicketFilter& filter) {
    SqlCondition condition;
    // The number part is written directly rather than through appendPart, so it is the only part
    // without parentheses; with NoLimit the time or class part comes first and opens with " (".
    if (filter.target != NumberTarget::NoLimit) {
        condition.text = filter.target == NumberTarget::Calling ? QStringLiteral(" Caller=?")
                                                                : QStringLiteral(" Recver=?");
        condition.values.append(filter.value);
    }
    if (filter.timeLimit) {
        appendPart(condition, QStringLiteral("StartTime >= ? AND StartTime <= ?"),
                   {ticketTimeText(filter.rangeStart()), ticketTimeText(filter.rangeEnd())});
    }
    QStringList classTerms;
    QVariantList classValues;
    for (int i = 0; i < TicketClassCount; ++i) {
        if (filter.classes[i]) {
            classTerms.append(QStringLiteral("TShCls=?"));
            classValues.append(i);
        }
    }
    // Classes run 0 to 9, so binding NoSuchClass (10) keeps the part present while no ticket can
    // match it.
    if (classTerms.isEmpty())
        appendPart(condition, QStringLiteral(" TShCls=? "), {NoSuchClass});
    else
        appendPart(condition, classTerms.join(QStringLiteral(" or ")), classValues);
    // Settlement::All adds no part; the paid marks are literal text, so they bind no values.
    if (filter.settlement == Settlement::Settled)
        appendPart(condition, QStringLiteral("Paid=1"), {});
    else if (filter.settlement == Settlement::Unsettled)
        appendPart(condition, QStringLiteral("Paid=0"), {});
    return condition;
}

} // namespace pabx
