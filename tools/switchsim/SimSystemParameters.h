#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's system parameter table. A "CC12" setting is taken into the table (when
// its value has the parameter's width) and answered with the type-12 reply; "CC16FFFF" is answered
// with the eight type-16 group lines built from the table.
class SimSystemParameters {
public:
    SimSystemParameters();

    // The type-12 reply to a setting line.
    QStringList set(const QString& line);
    // The eight group lines.
    QStringList groupLines() const;
    QString groupLine(int group) const;

    // The value of a parameter as last set, in the form of its setting ("0200" for 512 ports).
    QString value(int csIndex) const { return values_.value(csIndex); }

private:
    QVector<QString> values_;
};

// Registers the replies of the system parameter table with the simulator.
void installSystemParameters(SwitchSimulator& simulator);

} // namespace pabx::sim
