#pragma once

#include "params/common/ExtensionPorts.h"
#include "params/system/SysParaTable.h"

#include <QList>
#include <QString>
#include <optional>

// Building and reading the switch's system parameter lines: "CC12" + code + value sets one
// parameter and is echoed back; "CC16FFFF" asks for all of them, answered by eight type-16 group
// lines. Commit rules show their messages through the prompter and give the line to send.
namespace pabx {

inline const QString ReadAllSysParaCommand = QStringLiteral("CC16FFFF");
// Blank result of the extension lookup for system parameters: a blank entry means port FFFF.
inline constexpr int NoExtensionPort = 65535;

// One decoded parameter: what SysPara stores and what the grid's value cell shows.
struct SysParaValue {
    int csIndex = 0;
    QString value;
    QString cellText;
    friend bool operator==(const SysParaValue&, const SysParaValue&) = default;
};

struct SysParaGroup {
    int group = 0; // 1-8; 0 when the line is ignored
    QList<SysParaValue> values;
};

// The value of one field as stored; nothing when the field is short or malformed.
std::optional<QString> decodeSysField(SysKind kind, const QString& field, const ExtensionPorts& ports);
// Characters a field of this kind takes in a type-12 value or a type-16 group line.
int sysFieldWidth(SysKind kind, bool groupLine);

// A type-12 reply; nothing for the clock echoes (codes 01, 02), unknown codes, parameters that
// carry no type-12 value, and values that are short or malformed.
std::optional<SysParaValue> decodeSysSetting(const QString& line, const ExtensionPorts& ports);
// A type-16 group line: every field of the group that is present and well formed.
SysParaGroup decodeSysGroup(const QString& line, const ExtensionPorts& ports);

// The setting line for text typed into the value cell of a grid row; nothing when the row is
// read-only or the text breaks the row's rule (its message has been shown).
std::optional<QString> SysParaCommitLine(int gridRow, const QString& text, const ExtensionPorts& ports);
// The line a double-click sends at once on a toggle or the service mode, from the shown text.
std::optional<QString> SysParaClickLine(int gridRow, const QString& cellText);
// The line the bulk download sends for a stored value; nothing when an extension number cannot
// be resolved (the lookup has shown its message).
std::optional<QString> SysParaUploadLine(const SysParaDef& def, const QString& storedValue,
                                         const ExtensionPorts& ports);

} // namespace pabx
