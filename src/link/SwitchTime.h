#pragma once

#include <QDateTime>
#include <QStringList>

namespace pabx {

class CommandSink;

// The two lines that set the switch's clock: "CC1201" + YYMMDDWW (weekday Monday "01" to
// Sunday "07") and "CC1202" + hhmmss, all in decimal digits.
QStringList TimeSettingLines(const QDateTime& localTime);

// Sends the computer's local date and time to the switch: the date line, then the time line;
// gives the time sent.
QDateTime SyncSwitchTime(CommandSink& sink);
// The operator's "同步时间": the same, and the status bar says what time was sent.
void SyncSwitchTimeAndSay(CommandSink& sink);

} // namespace pabx
