#pragma once

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

namespace pabx::sim {

// Plausible call tickets: 88-character type-65 lines with valid fields. Callers are extension
// numbers of four digits, called numbers of every class (local, mobile, long distance,
// international, special services, internal, service codes with * and #), durations, charges
// and rates as the switch reports them.
class TicketGenerator {
public:
    static constexpr int LineLength = 88;

    TicketGenerator(quint32 seed, int extensions);

    // A ticket with the given two-character serial for a call that ended at `end`.
    QString next(const QString& serial, const QDateTime& end);

private:
    struct Called {
        QString dialled; // as the caller dialled it, * and # included
        double rate;     // per started minute
    };
    Called calledNumber();
    QString digits(int count);

    QRandomGenerator random_;
    int extensions_;
};

} // namespace pabx::sim
