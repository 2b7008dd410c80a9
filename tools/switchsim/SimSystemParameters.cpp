/*
 * Keeps the simulated switch's system parameter values as strings indexed by csIndex and answers
 * settings and the read-all command. Values start from factoryValue and are replaced by CC12
 * settings that match. On request they are laid out into eight group lines.
 * installSystemParameters shares one table between both reply rules.
 */
#include "SimSystemParameters.h"

#include "SwitchSimulator.h"
#include "link/Codecs.h"
#include "params/system/SysParaCodec.h"
#include "params/system/SysParaTable.h"

#include <QHash>
#include <memory>

namespace pabx::sim {

namespace {

const QString SettingPrefix = QStringLiteral("CC12");
const QString GroupPrefix = QStringLiteral("CC16");
constexpr int Groups = 8;

// A switch fresh from the factory, as a new installation expects it: 256 extension ports,
// 128 accounts, 16 trunks, four-digit numbers, operator 8000 on port 0. Values are kept in the
// form of their setting; parameters without one in the form of their field.
QString factoryValue(const SysParaDef& def) {
    static const QHash<int, QString> values = {
        {0, "120815"}, {1, "0100"},    {2, "0080"},    {3, "0010"},    {4, "01"},  {5, "04"},  {6, "FC"},
        {7, "F0"},     {8, "00"},      {11, "0A"},     {12, "05"},     {13, "1E"}, {14, "1E"}, {15, "14"},
        {18, "03"},    {19, "0F"},     {22, "05"},     {23, "2D"},     {25, "03"}, {26, "08"}, {28, "0A"},
        {31, "0000"},  {41, "01"},     {46, "06"},     {47, "03"},     {48, "04"}, {49, "3C"}, {50, "0A"},
        {51, "08"},    {52, "01"},     {53, "01"},     {54, "01"},     {55, "01"}, {56, "01"}, {57, "01"},
        {58, "01"},    {59, "01"},     {60, "01"},     {61, "01"},     {62, "01"}, {64, "01"}, {66, "01"},
        {67, "01"},    {69, "FFFFF9"}, {70, "FFFFC8"}, {71, "FFFFC9"},
    };
    // A csIndex listed in the table wins. Otherwise the default follows the setting kind, or the
    // group kind when the parameter has no setting kind; a parameter with neither gets an empty
    // value.
    if (const auto found = values.constFind(def.csIndex); found != values.constEnd())
        return *found;
    switch (def.kind == SysKind::None ? def.groupKind : def.kind) {
    case SysKind::D6:
        return QStringLiteral("FFFFFF");
    case SysKind::P4:
        return QStringLiteral("FFFF");
    case SysKind::B2:
        return QStringLiteral("FF");
    case SysKind::None:
        return {};
    default:
        return QStringLiteral("00");
    }
}

// The field of a group line for a value kept in the form of its setting.
QString groupField(const SysParaDef& def, const QString& value) {
    const int width = sysFieldWidth(def.groupKind, true);
    // For this pair of kinds, the value is parsed as hexadecimal and written back as two digits,
    // and a value that does not parse becomes 0. Other values keep their last width characters,
    // left-padded with '0': with width 2, "0100" gives "00" and "5" gives "05".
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
    // The parameter code is the two decimal digits after "CC12", and the value is the rest of the
    // line.
    const SysParaDef* def = sysParaByCode(line.mid(4, 2).toInt());
    const QString value = line.mid(6);
    // Unknown codes, parameters without a setting kind and values of the wrong width are not
    // stored, but the line is echoed anyway.
    if (def && def->kind != SysKind::None && value.size() == sysFieldWidth(def->kind, false))
        values_[def->csIndex] = value;
    return {line};
}

QString SimSystemParameters::groupLine(int group) const {
    // Each line starts with "CC16F" and the group digit, so group 3 starts with "CC16F3".
    QString line = GroupPrefix + QStringLiteral("F") + QString::number(group);
    for (const SysParaDef& def : sysParaDefs()) {
        if (def.group != group)
            continue;
        const QString field = groupField(def, values_[def.csIndex]);
        // position counts from 1. The line is padded with '0' up to the end of the field before
        // the field overwrites its place, so gaps between fields read as zeros.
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
