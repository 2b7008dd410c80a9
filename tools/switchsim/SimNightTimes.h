#pragma once

#include <QStringList>
#include <QVector>
#include <memory>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's night-service times: a begin and an end time for each of the twelve
// periods, as two hexadecimal pairs or "FFFF" when not set. A setting ("CC17") is taken and
// echoed, which is the switch's type-17 report; the extract "CC18FF" is echoed and answered with
// the two type-18 lines, begin times then end times.
class SimNightTimes {
public:
    QStringList set(const QString& line);
    QStringList extract(const QString& line) const;

    QString time(int period, bool begin) const { return (begin ? begin_ : end_).value(period); }

private:
    QVector<QString> begin_ = QVector<QString>(12, QStringLiteral("FFFF"));
    QVector<QString> end_ = QVector<QString>(12, QStringLiteral("FFFF"));
};

// Registers the replies of the night-service times with the simulator (replacing any before); the
// table is returned for a test to look into.
std::shared_ptr<SimNightTimes> installNightTimes(SwitchSimulator& simulator);

} // namespace pabx::sim
