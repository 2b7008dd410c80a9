#pragma once

#include <QHash>
#include <QStringList>
#include <QVector>
#include <memory>

namespace pabx::sim {

class SwitchSimulator;

// The simulated switch's discount periods: per field (code 1-13) and period its value in the form
// of the switch's type-77 report. A setting ("CC78") is taken and echoed, which is the switch's
// type-78 report; the extract "CC76FF" is echoed and answered with one type-77 line per field.
// A fresh switch has every period off, from 00:00 to 00:00, at full price (100 %).
class SimDiscounts {
public:
    SimDiscounts();

    QStringList set(const QString& line);
    QStringList extract(const QString& line) const;

    // The value of a field of a period as the type-77 line carries it.
    QString value(int code, int period) const { return values_.value(code).value(period); }

private:
    QHash<int, QVector<QString>> values_;
};

// Registers the replies of the discount periods with the simulator (replacing any before); the
// table is returned for a test to look into.
std::shared_ptr<SimDiscounts> installDiscounts(SwitchSimulator& simulator);

} // namespace pabx::sim
