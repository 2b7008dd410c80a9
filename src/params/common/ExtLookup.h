#pragma once

#include "core/Databases.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

namespace pabx {

// The two results a caller may choose for a blank number.
namespace BlankPort {
inline constexpr int Dialog = 255; // dialogs of the parameter views
inline constexpr int Wire = 65535; // forwarding link, system parameters
} // namespace BlankPort

// Sends one command line and waits for the switch to echo it; false when it never did.
using ConfirmedSend = std::function<bool(const QString& line)>;

// The port of the first extension with exactly this number, whether or not the switch serves it;
// nothing when no extension has it. No message.
std::optional<int> extPortOfNumber(const QString& number, const QSqlDatabase& db = switchDb());

// The port of an extension number. A blank number gives blankResult without a message. A number
// no extension has gives -1 after "弹性号码不存在，请核对！"; a number on a port at or beyond
// ExtPortCount gives -1 after "弹性号码超出系统可用端口，请核对！端口是：" and the port.
// The number is matched exactly, as typed (it is never read as a pattern).
int LookupExtPort(const QString& number, int blankResult, const QSqlDatabase& db = switchDb());

// Sets dialling grade A of the extension with the number ("CC2203" + port + grade as two
// digits). A number no extension has is reported with "弹性号码不存在，请核对！" and nothing is
// sent. False when nothing was sent.
bool SetGradeByNumber(const QString& number, const QString& grade, const ConfirmedSend& send,
                      const QSqlDatabase& db = switchDb());

// A command from the ticket-forwarding peer that names an extension by number ("CC22" + item 03,
// 18 or 28 + the number right-filled with F to 8 + the value) rewritten to name its port
// ("CC22" + item + Hex4(port) + the value); a number filled with F only names port FFFF. Empty
// for any other line and for a number the lookup does not resolve (after its message).
QString NumberToPortCommand(const QString& line, const QSqlDatabase& db = switchDb());

} // namespace pabx
