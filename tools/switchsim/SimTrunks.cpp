#include "SimTrunks.h"

#include "SwitchSimulator.h"
#include "link/Codecs.h"
#include "params/common/PortLines.h"
#include "params/common/TrunkWire.h"
#include "params/trunks/TrkItems.h"

#include <memory>

namespace pabx::sim {

namespace {

constexpr int BlockTrunks = 8;

// Factory values as the switch reports them, for the items that do not start at "00": trunk on,
// tone dialling, charging on, busy calls to the operator, day and night service by transfer to
// the operator (port 0), caller display by FSK, ring-back tone, ring current limits 20 and 200,
// every dial number and the group call empty.
QString factoryValue(const TrkItemDef& def) {
    static const QHash<int, QString> values = {
        {1, "01"},  {3, "01"},  {5, "01"},  {8, "FF"},  {10, "FF"}, {14, "01"}, {15, "01"},
        {18, "01"}, {19, "01"}, {20, "01"}, {24, "01"}, {28, "01"}, {33, "C8"}, {34, "14"},
    };
    if (def.kind == TrkKind::Digits || def.kind == TrkKind::GroupCall)
        return QString(def.blockWidth, QLatin1Char('F'));
    return values.value(def.item, QString(def.blockWidth, QLatin1Char('0')));
}

std::optional<int> number(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

SimTrunks::SimTrunks() {
    for (const TrkItemDef& def : trkItems())
        values_[def.item] = QVector<QString>(Trunks, factoryValue(def));
}

QString SimTrunks::value(int item, int trunk) const {
    if (trunk < 0 || trunk >= Trunks)
        return {};
    return values_.value(item).value(trunk);
}

QStringList SimTrunks::set(const QString& line) {
    const std::optional<int> item = number(line.mid(4, 2));
    const TrkItemDef* def = item ? trkItem(*item) : nullptr;
    const std::optional<qint32> trunk = HexValue(line.mid(6, 4));
    const QString value = line.mid(10);
    if (def && trunk && *trunk < Trunks && value.size() == def->blockWidth)
        values_[*item][*trunk] = value;
    return {line};
}

QString SimTrunks::blockLine(int item, int first, int last) const {
    QString line = TrunkBlockPrefix + itemNumber(item) + Hex4(first);
    for (int trunk = first; trunk <= last; ++trunk)
        line += value(item, trunk);
    return line;
}

QStringList SimTrunks::read(const QString& line) const {
    QStringList replies{line};
    const std::optional<int> item = number(line.mid(4, 2));
    const std::optional<qint32> first = HexValue(line.mid(6, 4));
    const std::optional<qint32> last = HexValue(line.mid(10, 4));
    if (!item || !trkItem(*item) || !first || !last)
        return replies;
    const int end = std::min(*last, Trunks - 1);
    for (int start = *first; start <= end; start = (start / BlockTrunks + 1) * BlockTrunks)
        replies.append(blockLine(*item, start, std::min(end, (start / BlockTrunks + 1) * BlockTrunks - 1)));
    return replies;
}

void installTrunks(SwitchSimulator& simulator) {
    const auto table = std::make_shared<SimTrunks>();
    simulator.setReplyRule(TrunkItemPrefix, [table](const QString& line) { return table->set(line); });
    simulator.setReplyRule(TrunkReadPrefix, [table](const QString& line) { return table->read(line); });
}

} // namespace pabx::sim
