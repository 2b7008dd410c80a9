#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The trunk parameter items of the switch: every parameter that travels in the type-40/41/42
// lines has a two-digit item number. This table is the one place that says, per item, which
// TrkPara field holds it, which column of the trunk view shows it, how wide one value is in a
// block reply and how its value is read and stored.
namespace pabx {

inline const QString TrunkTable = QStringLiteral("TrkPara");

// How an item's value is carried and stored.
enum class TrkKind {
    Choice,    // a value chosen from a short list; a single reply's one character is stored
    Flag,      // on/off; a single reply's one character is stored
    Digits,    // dial digits right-filled with "F", stored without the fill
    Decimal,   // a number as Hex2, stored in decimal
    OutType,   // 10: exchange prefix digits right-filled with "F" ("FF": direct), stored as received
    Port,      // 11, 12: an extension port in four hexadecimal digits, stored in decimal
    GroupCall, // 13: eight extension ports of four hexadecimal digits, "FFFF" an empty slot
};

struct TrkItemDef {
    int item = 0;
    QString field;      // TrkPara column
    int column = 0;     // column of the trunk view
    int blockWidth = 2; // characters of one value in a block reply (and a single reply)
    TrkKind kind = TrkKind::Flag;
    bool lastCharInBlock = false; // a block value is stored as its last character only
    QStringList names;            // Choice: what the view shows for "0", "1", ...
};

// Columns of the trunk view that are not an item's own, and the columns the rules name.
namespace TrkColumn {
inline constexpr int Trunk = 0;
inline constexpr int Info = 3;
inline constexpr int GroupCall = 10;
inline constexpr int Count = 32;
} // namespace TrkColumn

// Every item, in item order.
const QList<TrkItemDef>& trkItems();
// nullptr for an item number that is not used.
const TrkItemDef* trkItem(int item);
// The item shown in a column; nullptr for columns 0 and 3.
const TrkItemDef* trkItemOfColumn(int column);

} // namespace pabx
