#include "params/common/ExtLookup.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "link/Codecs.h"
#include "params/common/ExtValueTexts.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace pabx {

std::optional<int> extPortOfNumber(const QString& number, const QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT CsIndex FROM InsideExt WHERE CsCode = ? ORDER BY CsIndex LIMIT 1"));
    query.addBindValue(number);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

int LookupExtPort(const QString& number, int blankResult, const QSqlDatabase& db) {
    const QString trimmed = number.trimmed();
    if (trimmed.isEmpty())
        return blankResult;
    const std::optional<int> port = extPortOfNumber(trimmed, db);
    if (!port) {
        showMessage(ExtText::NumberUnknown, MsgIcon::Information);
        return -1;
    }
    if (*port >= appState().ExtPortCount) {
        showMessage(ExtText::NumberBeyondPorts + QString::number(*port), MsgIcon::Information);
        return -1;
    }
    return *port;
}

bool SetGradeByNumber(const QString& number, const QString& grade, const ConfirmedSend& send,
                      const QSqlDatabase& db) {
    const std::optional<int> port = extPortOfNumber(number, db);
    if (!port) {
        showMessage(ExtText::NumberUnknown, MsgIcon::Information);
        return false;
    }
    send(QStringLiteral("CC2203") + Hex4(*port) + PadLeft(grade, 2, QLatin1Char('0')));
    return true;
}

QString NumberToPortCommand(const QString& line, const QSqlDatabase& db) {
    static const QStringList byNumber = {QStringLiteral("03"), QStringLiteral("18"), QStringLiteral("28")};
    if (!line.startsWith(QLatin1String("CC22")) || !byNumber.contains(line.mid(4, 2)) || line.size() < 14)
        return {};
    const int port = LookupExtPort(StripFill(line.mid(6, 8)), BlankPort::Wire, db);
    if (port < 0)
        return {};
    return line.left(6) + Hex4(port) + line.mid(14);
}

} // namespace pabx
