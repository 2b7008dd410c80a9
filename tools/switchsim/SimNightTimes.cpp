/*
 * Keeps the simulated switch's night-service table of twelve periods and answers the setting and
 * extract commands from it. installNightTimes binds both prefixes to one shared table, so a
 * setting changes what a later extract reports and what time() returns.
 */
#include "SimNightTimes.h"

#include "SwitchSimulator.h"
#include "params/nighttimes/NightTimeCodec.h"

namespace pabx::sim {

namespace {
const QString SetPrefix = QStringLiteral("CC17");
const QString ExtractPrefix = QStringLiteral("CC18");
constexpr int LineLength = 14;
} // namespace

QStringList SimNightTimes::set(const QString& line) {
    const std::optional<NightTimeReport> report = decodeNightTime(line);
    // A setting is stored only when it decodes, is exactly fourteen characters long and names a
    // period inside the table; its last four characters become the time. Any other line is still
    // echoed unchanged.
    if (report && line.size() == LineLength && report->period >= 0 && report->period < begin_.size())
        (report->begin ? begin_ : end_)[report->period] = line.right(4);
    return {line};
}

QStringList SimNightTimes::extract(const QString& line) const {
    if (line != NightTimesExtract)
        return {line};
    return {line, QStringLiteral("CC1800") + begin_.toList().join(QString()),
            QStringLiteral("CC1801") + end_.toList().join(QString())};
}

std::shared_ptr<SimNightTimes> installNightTimes(SwitchSimulator& simulator) {
    const auto times = std::make_shared<SimNightTimes>();
    simulator.setReplyRule(SetPrefix, [times](const QString& line) { return times->set(line); });
    simulator.setReplyRule(ExtractPrefix, [times](const QString& line) { return times->extract(line); });
    return times;
}

} // namespace pabx::sim
