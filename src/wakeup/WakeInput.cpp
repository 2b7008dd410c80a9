/*
 * Checks the operator's wake-up text before anything is sent. The time must be four characters,
 * split into an hour and a minute, and the day count must lie between the minimum and 255.
 */
#include "wakeup/WakeInput.h"

#include "link/Codecs.h"

namespace pabx {

namespace {
constexpr int TimeDigits = 4;
constexpr int MaxDays = 255;
} // namespace

std::optional<WakeClock> parseWakeTime(const QString& text) {
    const QString time = text.trimmed();
    if (time.size() != TimeDigits)
        return std::nullopt;
    // For example, "0730" gives hour 7 and minute 30, while "2400" is refused because its hour is
    // above 23.
    const std::optional<int> hour = DecimalValue(time.left(2));
    const std::optional<int> minute = DecimalValue(time.right(2));
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    return WakeClock{*hour, *minute};
}

std::optional<int> parseWakeDays(const QString& text, int minimum) {
    const std::optional<int> value = DecimalValue(text.trimmed());
    if (!value || *value < minimum || *value > MaxDays)
        return std::nullopt;
    return value;
}

} // namespace pabx
