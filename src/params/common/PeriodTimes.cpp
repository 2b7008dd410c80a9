/*
 * Converts period times between three forms. clockTimeOf parses typed text, and typedTime adds the
 * user's message. timeToWire packs a ClockTime into two hexadecimal pairs, and timeFromWire turns
 * such pairs back into "HH:MM" text. periodLabel names the twelve period rows.
 */
#include "params/common/PeriodTimes.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "params/common/PeriodTexts.h"

#include <QRegularExpression>

namespace pabx {

namespace {
// Periods 0-5 are general, 6-8 are Saturday and 9-11 are Sunday. For example, period 7 gets the
// Saturday label and period 12 gets empty text.
constexpr int GeneralPeriods = 6;
constexpr int SaturdayEnd = 9;

QString twoDigits(int value) {
    return PadLeft(QString::number(value), 2, QLatin1Char('0'));
}
} // namespace

QString periodLabel(int period) {
    if (period >= 0 && period < GeneralPeriods)
        return QString::number(period + 1);
    if (period >= GeneralPeriods && period < SaturdayEnd)
        return PeriodText::Saturday;
    if (period >= SaturdayEnd && period < PeriodCount)
        return PeriodText::Sunday;
    return {};
}

std::optional<ClockTime> clockTimeOf(const QString& text) {
    // The text is either four digits split 2+2 (groups 1-2), or one or two hour digits, a colon
    // and two minute digits (groups 3-4). "0700" and "7:00" both give 7:00, while "700" and "7:5"
    // match neither form.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{2})(\\d{2})|(\\d{1,2}):(\\d{2}))$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool digitsOnly = match.capturedLength(1) > 0;
    const ClockTime time{match.captured(digitsOnly ? 1 : 3).toInt(),
                         match.captured(digitsOnly ? 2 : 4).toInt()};
    // The pattern only checks the form, so a text such as "9960" is refused here by its range.
    if (time.hour > 23 || time.minute > 59)
        return std::nullopt;
    return time;
}

std::optional<ClockTime> typedTime(const QString& text) {
    const std::optional<ClockTime> time = clockTimeOf(text);
    if (!time)
        showMessage(PeriodText::TimeFormat, MsgIcon::Information);
    return time;
}

QString timeToWire(ClockTime time) {
    return Hex2(time.hour) + Hex2(time.minute);
}

std::optional<QString> timeFromWire(const QString& pairs) {
    const std::optional<qint32> hour = HexValue(pairs.mid(0, 2));
    const std::optional<qint32> minute = HexValue(pairs.mid(2, 2));
    // The length test comes after both reads, so a text longer or shorter than four characters is
    // refused too. "161E" reads as 22 and 30 and becomes "22:30".
    if (pairs.size() != 4 || !hour || !minute)
        return std::nullopt;
    return twoDigits(*hour) + QLatin1Char(':') + twoDigits(*minute);
}

} // namespace pabx
