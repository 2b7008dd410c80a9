#include "SimSystemParameters.h"

#include "SwitchSimulator.h"
#include "link/Codecs.h"
#include "params/SysParaCodec.h"
#include "params/SysParaTable.h"

#include <algorithm>
#include <memory>

namespace pabx::sim {

namespace {

const QString SettingPrefix = QStringLiteral("CC12");
const QString GroupPrefix = QStringLiteral("CC16");
constexpr int Groups = 8;

// A switch fresh from the factory, as a new installation expects it: 256 extension ports,
// 128 accounts, 16 trunks, four-digit numbers, the hash key as the feature code.
// Values are kept in the form of their setting; parameters without one in the form of their field.
QString factoryValue(const SysParaDef& def) {
    switch (def.csIndex) {
    case 0:
        return QStringLiteral("120815"); // firmware V12.0815
    case 1:
        return QStringLiteral("0100");
    case 2:
        return QStringLiteral("0080");
    case 3:
        return QStringLiteral("0010");
    case 5:
        return QStringLiteral("04");
    case 6:
        return QStringLiteral("FC");
    case 8:
        return QStringLiteral("00");
    case 44:
        return QStringLiteral("FF");
    default:
        break;
    }
    switch (def.kind == SysKind::None ? def.groupKind : def.kind) {
    case SysKind::Flag:
        return QStringLiteral("00");
    case SysKind::D2:
        return QStringLiteral("FF");
    case SysKind::D6:
        return QStringLiteral("FFFFFF");
    case SysKind::P2:
        return QStringLiteral("00");
    case SysKind::P4:
        return QStringLiteral("FFFF");
    case SysKind::N2:
    case SysKind::B2:
        return Hex2(std::max(def.low, 1));
    default:
        return {};
    }
}

// The field of a group line for a value kept in the form of its setting.
QString groupField(const SysParaDef& def, const QString& value) {
    const int width = sysFieldWidth(def.groupKind, true);
    if (def.kind == SysKind::N4 && def.groupKind == SysKind::N2)
        return Hex2(HexValue(value).value_or(0)); // trunks: four digits set, two reported
    return value.right(width).rightJustified(width, QLatin1Char('0'));
}

} // namespace

SimSystemParameters::SimSystemParameters() {
    for (const SysParaDef& def : sysParaDefs())
        values_.append(factoryValue(def));
}

QStringList SimSystemParameters::set(const QString& line) {
    const SysParaDef* def = sysParaByCode(line.mid(4, 2).toInt());
    const QString value = line.mid(6);
    if (def && def->kind != SysKind::None && value.size() == sysFieldWidth(def->kind, false))
        values_[def->csIndex] = value;
    return {line};
}

QString SimSystemParameters::groupLine(int group) const {
    QString line = GroupPrefix + QStringLiteral("F") + QString::number(group);
    for (const SysParaDef& def : sysParaDefs()) {
        if (def.group != group)
            continue;
        const QString field = groupField(def, values_[def.csIndex]);
        const int end = def.position - 1 + field.size();
        if (line.size() < end)
            line = line.leftJustified(end, QLatin1Char('0'));
        line.replace(def.position - 1, field.size(), field);
    }
    return line;
}

QStringList SimSystemParameters::groupLines() const {
    QStringList lines;
    for (int group = 1; group <= Groups; ++group)
        lines.append(groupLine(group));
    return lines;
}

void installSystemParameters(SwitchSimulator& simulator) {
    const auto table = std::make_shared<SimSystemParameters>();
    simulator.setReplyRule(SettingPrefix, [table](const QString& line) { return table->set(line); });
    simulator.setReplyRule(ReadAllSysParaCommand, [table](const QString&) { return table->groupLines(); });
}

} // namespace pabx::sim
