#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's trunk table: per trunk and item the value in its block form. A "CC42"
// setting is taken into the table (when its value has the item's width) and echoed, which is the
// switch's type-42 reply; a "CC40" block read is echoed and answered with type-41 lines of at most
// eight trunks, each block within one group of eight (0-7, 8-15, ...).
class SimTrunks {
public:
    static constexpr int Trunks = 32;

    SimTrunks();

    QStringList set(const QString& line);
    QStringList read(const QString& line) const;

    // The value of an item of a trunk in its block form.
    QString value(int item, int trunk) const;

private:
    QString blockLine(int item, int first, int last) const;

    QHash<int, QVector<QString>> values_; // item -> trunk -> value
};

// Registers the replies of the trunk table with the simulator.
void installTrunks(SwitchSimulator& simulator);

} // namespace pabx::sim
