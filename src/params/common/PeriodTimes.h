#pragma once

#include <QString>
#include <optional>

// The twelve time periods the switch keeps for its night service and its discounts: six general
// periods, three for Saturday and three for Sunday, and the times of day they begin and end.
// On the wire a time is two hexadecimal pairs, hours then minutes; on screen and in the
// database it is "HH:MM".
namespace pabx {

inline constexpr int PeriodCount = 12;

// "1" to "6" for the general periods 0-5, "周六" for 6-8, "周日" for 9-11.
QString periodLabel(int period);

struct ClockTime {
    int hour = 0;
    int minute = 0;
};

// A typed time of day: "HHMM" (four digits), "HH:MM" or "H:MM"; nothing for any other text or
// an hour above 23 or a minute above 59.
std::optional<ClockTime> clockTimeOf(const QString& text);
// clockTimeOf, with its message shown when the text is not a time of day.
std::optional<ClockTime> typedTime(const QString& text);

// The two hexadecimal pairs of a time: 22:30 gives "161E".
QString timeToWire(ClockTime time);
// Two hexadecimal pairs as "HH:MM" ("161E" gives "22:30"); nothing when they are not hexadecimal.
std::optional<QString> timeFromWire(const QString& pairs);

} // namespace pabx
