#include "SimWire.h"

#include "core/Clock.h"

#include <algorithm>
#include <cmath>

namespace pabx::sim {

SimWire::SimWire(Transmit transmit, QObject* parent) : QObject(parent), transmit_(std::move(transmit)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SimWire::deliverDue);
}

double SimWire::duration(const QString& line) {
    return double(line.size() + 1) / CharactersPerSecond;
}

void SimWire::send(const QStringList& lines) {
    const double now = clock().now();
    if (queue_.isEmpty())
        freeAt_ = now; // an idle wire takes the first line at once
    for (const QString& line : lines) {
        queue_.enqueue({line, std::max(freeAt_, now)});
        freeAt_ = queue_.back().due + duration(line);
    }
    deliverDue();
}

void SimWire::deliverDue() {
    bool delivered = false;
    while (!queue_.isEmpty() && queue_.head().due <= clock().now()) {
        transmit_(queue_.dequeue().line);
        delivered = true;
    }
    // Re-armed only after progress: a clock that stands still (a test's) waits for the next tick.
    if (delivered && !queue_.isEmpty())
        armTimer();
}

void SimWire::armTimer() {
    const double wait = queue_.head().due - clock().now();
    timer_.start(std::max(1, int(std::ceil(wait * 1000))));
}

} // namespace pabx::sim
