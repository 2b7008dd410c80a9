#pragma once

#include "core/Clock.h"

namespace pabx::test {

// A clock the test moves by hand.
class FakeClock final : public Clock {
public:
    double now() const override { return seconds_; }
    QDateTime currentDateTime() const override { return start_.addMSecs(qint64(seconds_ * 1000)); }
    qint64 tickMilliseconds() const override { return qint64(seconds_ * 1000); }

    void advance(double seconds) { seconds_ += seconds; }
    void setNow(double seconds) { seconds_ = seconds; }
    void setDateTime(const QDateTime& start) { start_ = start.addMSecs(-qint64(seconds_ * 1000)); }

private:
    double seconds_ = 1000.0;
    QDateTime start_ = QDateTime(QDate(2026, 12, 14), QTime(8, 30, 0));
};

// Installs a fake clock as the program's clock for the lifetime of the object.
class ScopedFakeClock {
public:
    ScopedFakeClock() { setClock(&clock_); }
    ~ScopedFakeClock() { setClock(nullptr); }
    FakeClock& operator*() { return clock_; }
    FakeClock* operator->() { return &clock_; }

private:
    FakeClock clock_;
};

} // namespace pabx::test
