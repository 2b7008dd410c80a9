#pragma once

#include <QString>

// Trunk parameters on the wire, for every part of the console that writes or reads trunks (the
// trunk view and its batch, the verification at start):
//  - a setting and its single reply (type 42): "CC42" + item + trunk (Hex4) + value;
//  - a block read (type 40): "CC40" + item + Hex4(first) + Hex4(last), answered by type-41 lines.
namespace pabx {

inline const QString TrunkItemPrefix = QStringLiteral("CC42");
inline const QString TrunkBlockPrefix = QStringLiteral("CC41");
inline const QString TrunkReadPrefix = QStringLiteral("CC40");

// The value part of a type-42 command for a stored TrkPara text or a batch dialog's value of an
// item: decimal numbers (items 09, 26, 33, 34) as Hex2, extension ports (11, 12) as four
// hexadecimal digits, dial digits (08, 21, 27) right-filled with "F" to their width, the group
// call ports (13) as 32 characters filled with "F", anything else left-padded with "0" to two.
QString cnvTrkColumnFormatToSend(int item, const QString& value);

QString trunkItemLine(int item, int trunk, const QString& value);
QString trunkReadLine(int item, int first, int last);

} // namespace pabx
