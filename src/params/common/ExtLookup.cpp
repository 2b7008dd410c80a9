/*
 * Resolves extension numbers to ports through the InsideExt table and builds switch commands from
 * the result. FindExtPort does the lookup and the ExtPortCount check without showing anything.
 * LookupExtPort and SetGradeByNumber show their messages themselves. NumberToPortCommand rewrites
 * a peer's command from number form to port form and hands any problem back to its caller.
 */
#include "params/common/ExtLookup.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "link/Codecs.h"
#include "params/common/ExtValueTexts.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace pabx {

namespace {
std::optional<int> portOfNumber(const QString& number, const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A bound parameter compares the number literally. When several rows share a number, the
    // lowest port wins.
    query.prepare(QStringLiteral("SELECT CsIndex FROM InsideExt WHERE CsCode = ? ORDER BY CsIndex LIMIT 1"));
    query.addBindValue(number);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}
} // namespace

ExtPortLookup FindExtPort(const QString& number, int blankResult, const QSqlDatabase& db) {
    const QString trimmed = number.trimmed();
    if (trimmed.isEmpty())
        return {blankResult, {}};
    const std::optional<int> port = portOfNumber(trimmed, db);
    if (!port)
        return {-1, ExtText::NumberUnknown};
    // A port that is in the table but at or beyond the switch's port count is refused, with the
    // port appended to the message.
    if (*port >= appState().ExtPortCount)
        return {-1, ExtText::NumberBeyondPorts + QString::number(*port)};
    return {*port, {}};
}

int LookupExtPort(const QString& number, int blankResult, const QSqlDatabase& db) {
    const ExtPortLookup found = FindExtPort(number, blankResult, db);
    if (!found.problem.isEmpty())
        showMessage(found.problem, MsgIcon::Information);
    return found.port;
}

bool SetGradeByNumber(const QString& number, const QString& grade, const ConfirmedSend& send,
                      const QSqlDatabase& db) {
    // Unlike FindExtPort, the number is used as given (not trimmed), and the port is not compared
    // with ExtPortCount.
    const std::optional<int> port = portOfNumber(number, db);
    if (!port) {
        showMessage(ExtText::NumberUnknown, MsgIcon::Information);
        return false;
    }
    // Port 18 with grade "3" gives "CC2203" + Hex4(18) + "03". The send's result is not used, so
    // true only means a line was sent.
    send(QStringLiteral("CC2203") + Hex4(*port) + PadLeft(grade, 2, QLatin1Char('0')));
    return true;
}

PeerCommand NumberToPortCommand(const QString& line, const QSqlDatabase& db) {
    static const QStringList byNumber = {QStringLiteral("03"), QStringLiteral("18"), QStringLiteral("28")};
    // The size check covers the eight-character number field at positions 6..13; a shorter line is
    // not rewritten.
    if (!line.startsWith(QLatin1String("CC22")) || !byNumber.contains(line.mid(4, 2)) || line.size() < 14)
        return {};
    // With the fill stripped, a field of F only is blank and resolves to BlankPort::Wire instead
    // of being looked up.
    const ExtPortLookup found = FindExtPort(StripFill(line.mid(6, 8)), BlankPort::Wire, db);
    if (found.port < 0)
        return {QString(), found.problem};
    // Keeps the six-character prefix and everything after the number, swapping only the
    // eight-character number for the four-digit port.
    return {line.left(6) + Hex4(found.port) + line.mid(14), QString()};
}

} // namespace pabx
