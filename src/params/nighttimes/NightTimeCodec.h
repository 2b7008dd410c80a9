#pragma once

#include "params/common/PeriodTimes.h"

#include <QList>
#include <QString>
#include <optional>

// The night-service times on the wire:
//   "CC1701" (begin) / "CC1702" (end) + period (4 hex) + hours and minutes (2 hex each), or
//   "FFFF" for a time not set: one time set, and the switch's type-17 report of it;
//   "CC18FF": extract, answered by two type-18 lines, "CC1800" + the begin times of periods
//   0, 1, 2, ... and "CC1801" + their end times, four characters each.
// A time is stored as "HH:MM", or as "FFFF" when it is not set.
namespace pabx {

inline const QString NightTimeType = QStringLiteral("17");
inline const QString NightTimesType = QStringLiteral("18");
inline const QString NightTimesExtract = QStringLiteral("CC18FF");
inline const QString NightTimeNotSet = QStringLiteral("FFFF");

// The setting of a begin or end time; no time clears it.
QString nightTimeLine(int period, bool begin, std::optional<ClockTime> time);

// One time the switch reported, as it is stored.
struct NightTimeReport {
    int period = 0;
    bool begin = true;
    QString time;
    friend bool operator==(const NightTimeReport&, const NightTimeReport&) = default;
};
// A type-17 line; nothing when it is short or not hexadecimal where a number belongs.
std::optional<NightTimeReport> decodeNightTime(const QString& line);
// A type-18 line: one report per complete four-character group that can be read.
QList<NightTimeReport> decodeNightTimes(const QString& line);

} // namespace pabx
