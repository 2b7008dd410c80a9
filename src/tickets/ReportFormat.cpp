/*
 * Builds the texts of the printed reports. Dates are written as month-day-year, the queried time
 * range in slashed year/month/day form, and money with the yuan sign and thousands separators,
 * built on the plain text from FormatMoney.
 */
#include "tickets/ReportFormat.h"

#include "link/Codecs.h"
#include "tickets/TicketFilter.h"
#include "tickets/TicketTexts.h"

namespace pabx {

namespace {
QString slashDateTime(const QDate& date, const QTime& time) {
    return date.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') +
           time.toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

QString monthDayYear(const QDate& date) {
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

QString PrintDateText(const QDate& today) {
    return TicketText::PrintDatePrefix + monthDayYear(today);
}

QString TimeLimitText(const TicketFilter& filter) {
    if (!filter.timeLimit)
        return TicketText::NoTimeLimit;
    return TicketText::TimeLimitPrefix + slashDateTime(filter.startDate, filter.startTime) +
           QStringLiteral(" -> ") + slashDateTime(filter.endDate, filter.endTime);
}

QString YuanText(double amount) {
    const QString plain = FormatMoney(amount);
    // The minus sign is taken off first so that no comma can land right after it; it is put back
    // in front of the yuan sign.
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const QString digits = negative ? plain.mid(1) : plain;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = digits.left(point);
    // Commas go in from the right every three digits, stopping before position 0. For "1234567"
    // they go in at 4 and then at 1, giving "1,234,567".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + TicketText::Yuan + whole + digits.mid(point);
}

} // namespace pabx
