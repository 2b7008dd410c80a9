#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The extension parameter items of the switch: every parameter that travels in the type-20/21/22
// lines has a two-digit item number. This table is the one place that says, per item, which
// InsideExt field(s) hold it, which column of the extension view shows it, how wide one value is
// in a block reply and how its value is read and written.
namespace pabx {

// How an item's value is carried and shown.
enum class ExtKind {
    Code,         // 00: number right-filled with F to 8
    FlagOne,      // 01, 02: flag; a single reply shows "√" only for "1"
    Flag,         // switch "00"/"01"
    Grade,        // 03, 04: Hex2 of 1-8; "FF" in a block = not set
    PassGrade,    // 16: Hex2 of 1-8
    NightGrade,   // 58: Hex2 of 1-8, stored as a number
    Type,         // 05: extension attribute 0-4
    Decimal,      // Hex2 of a number, stored in decimal
    CallLimit,    // 14: one call class per line
    Password,     // 17: four characters, "FFFF" = none
    Wake,         // 18: hour, minute, count
    TransferMode, // 19: two- or three-party
    HotType,      // 22: "A" + port, "B000", "FFFF"
    NoDisturb,    // 28: 0-3
    Discard,      // 32: read in blocks and dropped
    DepositMode,  // 43: "00" deposit, "FF" none
    LocalMoney,   // 44: cumulative deposit, never on the wire
    Balance,      // 45: eight-character money
    DepositAdd,   // 46: money added to the deposit (single reply only)
    Digits,       // 54-56: dial digits right-filled with F
};

struct ExtItemDef {
    int item = 0;
    QStringList fields; // InsideExt columns; empty when nothing is stored
    int column = -1;    // column of the extension view; -1 when none
    int blockWidth = 2; // characters of one value in a block reply
    ExtKind kind = ExtKind::Flag;

    QString number() const { return QString::number(item).rightJustified(2, QLatin1Char('0')); }
    QString field() const { return fields.value(0); }
};

// Columns of the extension view that are not an item's own.
namespace ExtColumn {
inline constexpr int Port = 0;
inline constexpr int Code = 1;
inline constexpr int Info = 2;
inline constexpr int WakeTime = 21;
inline constexpr int WakeCount = 22;
inline constexpr int CumulativeDeposit = 46;
inline constexpr int Balance = 47;
inline constexpr int Count = 55;
} // namespace ExtColumn

// Every item, in item order (29, 35, 39, 40 and 51 are not used).
const QList<ExtItemDef>& extItems();
// nullptr for an item number that is not used.
const ExtItemDef* extItem(int item);
// The item shown in a column; nullptr for a column without an item of its own.
const ExtItemDef* extItemOfColumn(int column);

// A block reply (type 21) carries at most this many ports, within one group of eight (0-7, 8-15, ...).
inline constexpr int ExtBlockPorts = 8;

// The eight call classes of the talk limits, in wire order.
inline constexpr int CallClassCount = 8;
const QStringList& callClassNames();
// The stored form of "no limit on any class".
inline const QString NoCallLimits = QString(16, QLatin1Char('0'));

} // namespace pabx
