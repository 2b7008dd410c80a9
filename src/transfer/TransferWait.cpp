#include "transfer/TransferWait.h"

#include "core/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cmath>

namespace pabx {

TransferWait::TransferWait() : pump_([this](double seconds) { processEvents(seconds); }) {
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
}

bool TransferWait::until(const std::function<bool()>& done, std::optional<double> limitSeconds) {
    const double deadline = clock().now() + limitSeconds.value_or(0);
    for (;;) {
        if (done())
            return true;
        const double now = clock().now();
        if (limitSeconds && now >= deadline)
            return false;
        pump_(limitSeconds ? deadline - now : SliceSeconds);
    }
}

// Handles what is pending, or sleeps until the next event (a timer, a socket, the operator) and
// handles that; the deadline timer bounds the sleep.
void TransferWait::processEvents(double maxSeconds) {
    deadline_.start(qMax(1, int(std::ceil(maxSeconds * 1000))));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace pabx
