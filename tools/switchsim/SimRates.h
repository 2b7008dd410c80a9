#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's rate table, one entry per prefix in the order written, starting with
// the five default prefixes. A write ("CC72") takes or replaces the entry of its prefix, a delete
// ("CC74") removes it; both are echoed, which is the switch's type-72 / type-74 reply. The
// extract "CC7000FF" is echoed and answered with one type-72 line per entry.
class SimRates {
public:
    SimRates();

    QStringList write(const QString& line);
    QStringList remove(const QString& line);
    QStringList extract(const QString& line) const;

    // The prefixes held, in order.
    QStringList prefixes() const;
    // The 40-character payload of a prefix; empty when the switch does not hold it.
    QString payload(const QString& prefix) const;

private:
    qsizetype indexOf(const QString& prefix) const;

    QList<QString> payloads_; // each as written after "CC7200"
};

// Registers the replies of a fresh rate table with the simulator (replacing any before); the
// table is returned for a test to look into.
std::shared_ptr<SimRates> installRates(SwitchSimulator& simulator);

} // namespace pabx::sim
