#pragma once

#include <QTimer>
#include <functional>
#include <optional>

namespace pabx {

// The waits of the binary transfers. They keep processing window events, so the link's receive
// tick delivers the switch's replies (and a TCP send reports its completion) meanwhile, and they
// return as soon as their condition holds: a transfer paced by the switch's echoes loses no time
// between the reply and the next frame. Time comes from pabx::clock(); tests replace the pump to
// move a fake clock and run the link's ticks.
class TransferWait {
public:
    // Processes events for at most the given seconds.
    using Pump = std::function<void(double maxSeconds)>;
    // The longest a wait without a time limit goes without looking at its condition.
    static constexpr double SliceSeconds = 0.5;

    TransferWait();

    // Waits until `done` holds (true) or, with a limit, until the seconds have passed (false).
    bool until(const std::function<bool()>& done, std::optional<double> limitSeconds = std::nullopt);

    void setPump(Pump pump) { pump_ = std::move(pump); }

private:
    void processEvents(double maxSeconds);

    Pump pump_;
    QTimer deadline_; // wakes the event loop when the time is up and nothing else happened
};

} // namespace pabx
