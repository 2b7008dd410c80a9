#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's extension table: per port and item the value in its block form. A "CC22"
// setting is taken into the table (when its value has the item's width) and echoed, which is the
// switch's type-22 reply; the talk limit (item 14) is kept per call class and the deposit add
// (item 46) raises the balance (item 45). A "CC20" block read is echoed and answered with type-21
// lines of at most eight ports, each block within one group of eight (0-7, 8-15, ...).
class SimExtensions {
public:
    static constexpr int Ports = 512;

    SimExtensions();

    QStringList set(const QString& line);
    QStringList read(const QString& line) const;

    // The value of an item of a port in its block form (for item 14 the limit of one class).
    QString value(int item, int port, int callClass = 0) const;

private:
    QString blockLine(int item, int callClass, int first, int last) const;

    QHash<int, QVector<QString>> values_; // item -> port -> value
    QVector<QString> limits_;             // port -> 16 characters
};

// Registers the replies of the extension table with the simulator; the table is shared with the
// parts of the switch that read it.
std::shared_ptr<SimExtensions> installExtensions(SwitchSimulator& simulator);

} // namespace pabx::sim
