#pragma once

#include <QDateTime>
#include <QStringList>
#include <memory>

namespace pabx::sim {

class SimExtensions;
class SwitchSimulator;

// The simulated switch's wake-up service: at every minute of the switch's clock it rings the
// extensions whose wake-up (item 18 of the extension table) is due and reports each attempt as a
// type-81 line "CC81" + result ("01" answered, "02" not) + port + time + days left. A wake-up with
// days left rings again the next day; the last day clears it ("FFFF00"). For demonstrations the
// switch's clock can run faster than the computer's and every n-th attempt can fail.
class SimWakeups {
public:
    // speed: switch seconds per real second; failEvery: every n-th attempt fails (0: none).
    SimWakeups(std::shared_ptr<SimExtensions> table, double speed, int failEvery);

    // The reports of the attempts due since the last call (at most one day of minutes).
    QStringList due();
    // The switch's clock now.
    QDateTime switchTime() const;
    int attempts() const { return attempts_; }

private:
    QStringList ring(int minuteOfDay);

    std::shared_ptr<SimExtensions> table_;
    double speed_;
    int failEvery_;
    QDateTime startTime_;
    double started_;
    qint64 lastMinute_;
    int attempts_ = 0;
};

// Reports the wake-ups of the simulator's extension table as they fall due.
void installWakeups(SwitchSimulator& simulator, std::shared_ptr<SimExtensions> table);

} // namespace pabx::sim
