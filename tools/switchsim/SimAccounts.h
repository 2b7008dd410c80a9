#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's account table: per account and item the value in its block form. A
// "CC32" setting is taken into the table (when its value has the item's width) and echoed, which
// is the switch's type-32 reply; deposits set and added from the console arrive as item 10 with
// the new balance. A "CC30" block read is echoed and answered with type-31 lines of at most eight
// accounts, each block within one group of eight (0-7, 8-15, ...).
class SimAccounts {
public:
    static constexpr int Accounts = 256;

    SimAccounts();

    QStringList set(const QString& line);
    QStringList read(const QString& line) const;

    // The value of an item of an account in its block form.
    QString value(int item, int account) const;

private:
    QString blockLine(int item, int first, int last) const;

    QHash<int, QVector<QString>> values_; // item -> account -> value
};

// Registers the replies of the account table with the simulator.
void installAccounts(SwitchSimulator& simulator);

} // namespace pabx::sim
