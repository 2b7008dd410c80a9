/*
 * Drives wake-up calls off a scaled clock: switchTime() advances from the start time by speed
 * times the real time elapsed, due() walks each switch minute not yet handled, and ring() checks
 * item 18 of every port in the shared extension table for that hour and minute. Each ring rewrites
 * the wake-up through the table's own set() with one day fewer and yields a type-81 report, which
 * the tick task installed by installWakeups sends.
 */
#include "SimWakeups.h"

#include "SimExtensions.h"
#include "SwitchSimulator.h"
#include "core/Clock.h"
#include "link/Codecs.h"

#include <cmath>
#include <memory>

namespace pabx::sim {

namespace {
constexpr int WakeItem = 18;
constexpr int MinutesPerDay = 24 * 60;
constexpr int Unlimited = 255;
const QString NoWakeUp = QStringLiteral("FFFF00");

// Whole minutes since the epoch, truncated by integer division.
qint64 minuteOf(const QDateTime& time) {
    return time.toMSecsSinceEpoch() / 60000;
}
} // namespace

SimWakeups::SimWakeups(std::shared_ptr<SimExtensions> table, double speed, int failEvery)
    : table_(std::move(table)), speed_(speed), failEvery_(failEvery), startTime_(clock().currentDateTime()),
      started_(clock().now()), lastMinute_(minuteOf(startTime_)) {}

QDateTime SimWakeups::switchTime() const {
    // Example: speed 60 and 2 real seconds since start give startTime_ plus 120000 ms.
    return startTime_.addMSecs(qint64(std::llround((clock().now() - started_) * speed_ * 1000)));
}

QStringList SimWakeups::due() {
    const QDateTime now = switchTime();
    const qint64 minute = minuteOf(now);
    QStringList reports;
    // Minutes skipped beyond a day would only ring the same wake-ups again.
    for (qint64 next = std::max(lastMinute_ + 1, minute - MinutesPerDay + 1); next <= minute; ++next) {
        // The minute is turned back into a local time of day to match the stored hour and minute.
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(next * 60000);
        reports += ring(at.time().hour() * 60 + at.time().minute());
    }
    // lastMinute_ never moves back, so a clock that steps back rings nothing until it passes that
    // minute again.
    lastMinute_ = std::max(lastMinute_, minute);
    return reports;
}

QStringList SimWakeups::ring(int minuteOfDay) {
    QStringList reports;
    // The due time is hour and minute as two hex bytes each, so 7:30 becomes "071E".
    const QString due = Hex2(minuteOfDay / 60) + Hex2(minuteOfDay % 60);
    for (int port = 0; port < SimExtensions::Ports; ++port) {
        const QString wake = table_->value(WakeItem, port);
        // The stored value is the four-character time followed by days; days that don't parse
        // count as 0 and skip the port.
        const int days = HexValue(wake.mid(4, 2)).value_or(0);
        if (!wake.startsWith(due) || days == 0)
            continue;
        ++attempts_;
        // With failEvery 3, attempts 3, 6, 9 and so on are reported unanswered ("02").
        const bool answered = failEvery_ <= 0 || attempts_ % failEvery_ != 0;
        // 255 never counts down; a single day left drops to 0 and clears the wake-up.
        const int left = days == Unlimited ? Unlimited : days - 1;
        const QString setting = QStringLiteral("CC2218") + Hex4(port);
        // The change goes through a "CC22" setting line, so the table applies its own checks; its
        // reply lines are discarded.
        table_->set(setting + (left == 0 ? NoWakeUp : due + Hex2(left)));
        reports.append(QStringLiteral("CC81") + (answered ? QStringLiteral("01") : QStringLiteral("02")) +
                       Hex4(port) + due + Hex2(left));
    }
    return reports;
}

void installWakeups(SwitchSimulator& simulator, std::shared_ptr<SimExtensions> table) {
    const auto wakeups = std::make_shared<SimWakeups>(std::move(table), simulator.options().wakeSpeed,
                                                      simulator.options().wakeFailEvery);
    // The simulator is captured by reference, so it has to outlive its tick tasks.
    simulator.addTickTask([wakeups, &simulator] {
        for (const QString& report : wakeups->due())
            simulator.sendLine(report);
    });
}

} // namespace pabx::sim
