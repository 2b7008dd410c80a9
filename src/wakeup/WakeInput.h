#pragma once

#include <QString>
#include <optional>

// What the operator types for a wake-up: the time as four digits HHMM (24-hour clock, hour 0-23,
// minute 0-59) and the number of days as a whole number. Anything else would not fit the
// switch's fields, so it is refused rather than sent.
namespace pabx {

struct WakeClock {
    int hour = 0;
    int minute = 0;
};

// The trimmed text as a wake-up time; nothing unless it is four digits with a valid hour and minute.
std::optional<WakeClock> parseWakeTime(const QString& text);
// The trimmed text as a number of days within minimum..255; nothing unless it is a whole number.
std::optional<int> parseWakeDays(const QString& text, int minimum = 0);

} // namespace pabx
