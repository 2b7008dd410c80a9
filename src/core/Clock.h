#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace pabx {

// Where "now" comes from. Supervision and waits read a seconds clock that runs on across
// midnight; time stamps and the switch's clock read the wall clock. Tests pass a clock they
// can advance by hand.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds, with fractions, on a monotonic clock.
    virtual double now() const = 0;
    // The computer's local date and time.
    virtual QDateTime currentDateTime() const = 0;
    // The system's millisecond tick counter.
    virtual qint64 tickMilliseconds() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double now() const override;
    QDateTime currentDateTime() const override;
    qint64 tickMilliseconds() const override;

private:
    QElapsedTimer elapsed_;
};

// The clock of the running program (a SystemClock unless a test installs its own).
Clock& clock();
void setClock(Clock* clock); // nullptr restores the system clock

} // namespace pabx
