#pragma once

#include <QString>

namespace pabx {

// The single argument with which the console starts the backup tool. The tool compares its
// argument with this text and ends at once on any difference, so it only runs when the console,
// which has just closed its databases, hands over to it.
inline const QString BackupToolLaunchToken = QStringLiteral("612061206120612061");

} // namespace pabx
