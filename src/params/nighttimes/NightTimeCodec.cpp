/*
 * Builds and parses the night-service time lines. nightTimeLine assembles one set command,
 * decodeNightTime reads a type-17 report at fixed positions, and decodeNightTimes walks a type-18
 * line in four-character groups, one per period. Both decoders pass each time group through
 * storedTime.
 */
#include "params/nighttimes/NightTimeCodec.h"

#include "link/Codecs.h"

namespace pabx {

namespace {

// These are positions in a received line: the kind digit at 5, the two period digits at 8, and the
// time group at 10; type-18 groups start at 6.
constexpr int KindPosition = 5; // 0-based
constexpr int PeriodPosition = 8;
constexpr int TimePosition = 10;
constexpr int GroupsPosition = 6;
constexpr int GroupWidth = 4;

// A received time as it is stored.
std::optional<QString> storedTime(const QString& pairs) {
    // The not-set marker is kept as it is; any other group goes through timeFromWire, and an empty
    // result drops that time.
    return pairs == NightTimeNotSet ? std::optional(NightTimeNotSet) : timeFromWire(pairs);
}

} // namespace

QString nightTimeLine(int period, bool begin, std::optional<ClockTime> time) {
    // For example, clearing the end time of period 2 gives "CC1702" + Hex4(2) + "FFFF".
    return QStringLiteral("CC170") + (begin ? QLatin1Char('1') : QLatin1Char('2')) + Hex4(period) +
           (time ? timeToWire(*time) : NightTimeNotSet);
}

std::optional<NightTimeReport> decodeNightTime(const QString& line) {
    // At least 14 characters are needed so that the time group at 10 to 13 is complete.
    if (line.size() < TimePosition + GroupWidth)
        return std::nullopt;
    const std::optional<qint32> period = HexValue(line.mid(PeriodPosition, 2));
    const std::optional<QString> time = storedTime(line.mid(TimePosition, GroupWidth));
    if (!period || !time)
        return std::nullopt;
    // Kind '1' is a begin time; any other kind is an end time.
    return NightTimeReport{*period, line.at(KindPosition) == QLatin1Char('1'), *time};
}

QList<NightTimeReport> decodeNightTimes(const QString& line) {
    QList<NightTimeReport> reports;
    if (line.size() <= KindPosition)
        return reports;
    // In type-18 lines, kind '0' carries begin times, unlike the '1' of type 17.
    const bool begin = line.at(KindPosition) == QLatin1Char('0');
    // Period n is read from characters 6+4n to 9+4n, and the loop stops at the last complete
    // group: a 16-character line gives periods 0 and 1, while a 17-character line gives the same
    // two and leaves 1 character unread. Unreadable groups are skipped without shifting the later
    // periods.
    for (int period = 0; GroupsPosition + (period + 1) * GroupWidth <= line.size(); ++period)
        if (const std::optional<QString> time =
                storedTime(line.mid(GroupsPosition + period * GroupWidth, GroupWidth)))
            reports.append({period, begin, *time});
    return reports;
}

} // namespace pabx
