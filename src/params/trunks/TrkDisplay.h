#pragma once

#include <QString>

// How the trunk view shows trunk values: the stored TrkPara texts when the view is built, and the
// values the switch reports in its replies.
namespace pabx {

class ExtDirectory;

// The cell text of a stored value in a column, keyed by the value's last character: flags as
// "√"/"-", choices by name ("错误" for a character without one; the trunk class and the dialling
// show their second name for anything but "0"), the outgoing mode as "直局" or "间局-" + prefix,
// the group call as "√" when any slot is set, the service extensions by their number; anything
// else as stored.
QString trunkCellText(int column, const QString& stored, const ExtDirectory& directory);

// The cell text of a value received for an item (the value as the switch sends it).
QString TrunkValueText(int item, const QString& value, const ExtDirectory& directory);

// The cell text of a group call value: "√" when it holds any character other than "F" and blanks.
QString groupCallText(const QString& value);

} // namespace pabx
