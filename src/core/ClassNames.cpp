/*
 * Fixed Chinese names for ticket classes and rate classes. Each list is built once, on first use,
 * as a function-local static and is returned by reference. A class number is simply its index in
 * the list.
 */
#include "core/ClassNames.h"

namespace pabx {

const QStringList& TicketClassNames() {
    static const QStringList names = {
        QStringLiteral("国际长途"), QStringLiteral("国内长途"),   QStringLiteral("异地手机"),
        QStringLiteral("本地手机"), QStringLiteral("本地网电话"), QStringLiteral("市话"),
        QStringLiteral("特服电话"), QStringLiteral("呼入电话"),   QStringLiteral("港澳台"),
        QStringLiteral("本局电话"),
    };
    return names;
}

QString TicketClassName(int ticketClass) {
    const QStringList& names = TicketClassNames();
    // The range check keeps out-of-range numbers from indexing the list. For example, class 10 or
    // -1 falls outside the ten names and yields "错误！".
    return ticketClass >= 0 && ticketClass < names.size() ? names[ticketClass] : QStringLiteral("错误！");
}

const QStringList& RateClassNames() {
    static const QStringList names = {
        QStringLiteral("国际长途1"), QStringLiteral("国内长途1"), QStringLiteral("本地网1"),
        QStringLiteral("市话1"),     QStringLiteral("移动1"),     QStringLiteral("呼入"),
        QStringLiteral("内线"),      QStringLiteral("国际长途2"), QStringLiteral("国内长途2"),
        QStringLiteral("本地网2"),   QStringLiteral("市话2"),     QStringLiteral("移动2"),
    };
    return names;
}

} // namespace pabx
