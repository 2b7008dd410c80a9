/*
 * Supplies the program's clock through one replaceable pointer that starts at a process-wide
 * SystemClock; clock() dereferences it and setClock swaps it.
 */
#include "core/Clock.h"

namespace pabx {

SystemClock::SystemClock() { elapsed_.start(); }

// Nanoseconds since construction divided by 1e9: 1500000000 ns gives 1.5 seconds.
double SystemClock::now() const { return double(elapsed_.nsecsElapsed()) / 1e9; }

QDateTime SystemClock::currentDateTime() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::tickMilliseconds() const { return elapsed_.elapsed(); }

namespace {
SystemClock& systemClock() {
    static SystemClock system;
    return system;
}

Clock*& installed() {
    static Clock* current = &systemClock();
    return current;
}
} // namespace

Clock& clock() { return *installed(); }

void setClock(Clock* replacement) { installed() = replacement ? replacement : &systemClock(); }

} // namespace pabx
