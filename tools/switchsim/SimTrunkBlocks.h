#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pabx::sim {

class SwitchSimulator;

// A minimal trunk table of the simulated switch, enough for the console's verification at start:
// per item and trunk the value in its block form (four characters for items 11 and 12, 32 for 13,
// 8 for 21, 16 for 27, else two). A "CC42" setting of the right width is kept and echoed; a "CC40"
// block read is echoed and answered with type-41 lines "CC41" + item + first trunk + the values.
class SimTrunkBlocks {
public:
    static constexpr int Trunks = 32;

    QStringList set(const QString& line);
    QStringList read(const QString& line) const;
    QString value(int item, int trunk) const;

    static int width(int item);

private:
    QHash<int, QVector<QString>> values_; // item -> trunk -> value, once set
};

void installTrunkBlocks(SwitchSimulator& simulator);

} // namespace pabx::sim
