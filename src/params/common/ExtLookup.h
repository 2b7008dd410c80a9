#pragma once

#include "core/Databases.h"
#include "link/PeerCommand.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace pabx {

// The two results a caller may choose for a blank number.
namespace BlankPort {
inline constexpr int Dialog = 255; // dialogs of the parameter views
inline constexpr int Wire = 65535; // forwarding link, system parameters
} // namespace BlankPort

// Sends one command line and waits for the switch to echo it; false when it never did.
using ConfirmedSend = std::function<bool(const QString& line)>;

// The port of an extension number, or -1 and the message that says why there is none.
struct ExtPortLookup {
    int port = -1;
    QString problem;
};

// The port of an extension number. A blank number gives blankResult. A number no extension has
// gives -1 with "弹性号码不存在，请核对！"; a number on a port at or beyond ExtPortCount gives -1
// with "弹性号码超出系统可用端口，请核对！端口是：" and the port. The number is matched exactly, as
// typed (it is never read as a pattern). Shows nothing.
ExtPortLookup FindExtPort(const QString& number, int blankResult, const QSqlDatabase& db = switchDb());
// FindExtPort, showing its message (information icon) when there is no port.
int LookupExtPort(const QString& number, int blankResult, const QSqlDatabase& db = switchDb());

// Sets dialling grade A of the extension with the number ("CC2203" + port + grade as two
// digits). A number no extension has is reported with "弹性号码不存在，请核对！" and nothing is
// sent. False when nothing was sent.
bool SetGradeByNumber(const QString& number, const QString& grade, const ConfirmedSend& send,
                      const QSqlDatabase& db = switchDb());

// A command from the ticket-forwarding peer that names an extension by number ("CC22" + item 03,
// 18 or 28 + the number right-filled with F to 8 + the value) rewritten to name its port
// ("CC22" + item + Hex4(port) + the value); a number filled with F only names port FFFF. No
// command for any other line, and none with the lookup's message for a number it does not
// resolve. It runs inside the receive tick, so it shows nothing: the caller reports the problem.
PeerCommand NumberToPortCommand(const QString& line, const QSqlDatabase& db = switchDb());

} // namespace pabx
