#pragma once

#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's eight prefix lists: six open lists of numbers and two fixed tables of
// numbered entries (abbreviated dialling, blacklist). Every command is echoed first, which is the
// switch's type-52 / type-54 report of a setting or a clearing; an extract ("CC51") is answered
// after its echo with one type-52 line per number, and per entry of a fixed table.
class SimPrefixLists {
public:
    static constexpr int OpenLists = 6;
    static constexpr int Entries = 100;

    QStringList set(const QString& line);
    QStringList extract(const QString& line) const;
    QStringList clear(const QString& line);

    QStringList numbers(int kind) const { return numbers_.at(kind); }
    // The number of an entry (counted from 0); empty when it holds none.
    QString entry(int kind, int index) const;

private:
    QStringList reportLines(int kind) const;
    QVector<QString>& entries(int kind);

    std::array<QStringList, OpenLists> numbers_;
    QVector<QString> abbreviated_ = QVector<QString>(Entries);
    QVector<QString> blacklist_ = QVector<QString>(Entries);
};

// Registers the replies of the prefix lists with the simulator (replacing any before); the lists
// are returned for a test to look into.
std::shared_ptr<SimPrefixLists> installPrefixLists(SwitchSimulator& simulator);

} // namespace pabx::sim
