#pragma once

#include "params/common/ExtensionPorts.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the operator's actions on the extension view and its dialogs send: the rules of every
// column, checked before anything goes out. A failed check shows its message through the
// prompter and gives nothing to send.
namespace pabx {

// What double-click or Enter does on a column.
enum class ExtAction {
    None,
    Editor,      // free text, committed by extCommitLine or locally
    Toggle,      // a switch: sends the opposite of the shown state
    Attribute,   // pop-up menu of column 7
    NoDisturb,   // pop-up menu of column 36
    TalkLimit,   // frmTalkLimit
    Password,    // clearing question
    Wake,        // wake-up prompt
    Hotline,     // frmHotTypeSetup
    DepositMode, // question when leaving deposit mode
    Balance,     // frmDepositRemain
};
ExtAction extColumnAction(int column);

// The line a switch column (or the transfer mode, column 34) sends for the shown cell text.
std::optional<QString> extToggleLine(int port, int column, const QString& cellText);

// The check of typed text for a column (its message shown on failure).
bool checkExtColumnInput(int column, const QString& input);
// The setting line of typed text for a column that the switch holds; nothing when the check fails
// or the column is local.
std::optional<QString> extCommitLine(int port, int column, const QString& input);

// The wake-up value (hour, minute, count, two hexadecimal digits each) from decimal texts; nothing
// after a message when a part is not a number or out of range (hour 0-23, minute 0-59, count 0-255).
std::optional<QString> wakeValue(const QString& hour, const QString& minute, const QString& count);
// The wake-up prompt's answer ("HHMMT" to "HHMMTTT"; empty clears): its line.
std::optional<QString> wakeUpLine(int port, const QString& answer);

// Entry k of the pop-up menus.
QString attributeLine(int port, int entry);
QString noDisturbLine(int port, int entry);
QString clearPasswordLine(int port);
// Leaving deposit mode (the cell shows "押金") or entering it.
QStringList depositModeLines(int port, bool leavingDeposit);

// frmLimitTime: the limit of one call class in minutes (0-255).
std::optional<QString> limitTimeLine(int port, int callClass, const QString& minutes);

// frmHotTypeSetup.
enum class HotlineChoice { Inside, Outside, Clear };
// Nothing when the number does not name a usable port (the lookup has shown its message).
std::optional<QString> hotlineLine(int port, HotlineChoice choice, const QString& number,
                                   const ExtensionPorts& ports);

} // namespace pabx
