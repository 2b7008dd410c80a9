/*
 * Maps a query row, selected as TicketRowColumns, to a TicketRow and renders each of its cells as
 * the text shared by the grid and the exports.
 */
#include "tickets/TicketRow.h"

#include "core/ClassNames.h"
#include "link/Codecs.h"
#include "tickets/TicketLine.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

// Reads by position, so the indexes must follow TicketRowColumns; reordering that list shifts
// every field. NULL values become 0 or empty text through the QVariant conversions.
TicketRow ticketRowFrom(const QSqlQuery& query) {
    TicketRow row;
    row.id = query.value(0).toLongLong();
    row.caller = query.value(1).toString();
    row.account = query.value(2).toString();
    row.recver = query.value(3).toString();
    row.destination = query.value(4).toString();
    row.ticketClass = query.value(5).toInt();
    row.startTime = query.value(6).toString();
    row.timeLen = query.value(7).toLongLong();
    row.rate = query.value(8).toDouble();
    row.total = query.value(9).toDouble();
    return row;
}

// Built on first use. The order follows the TicketColumn indexes.
const QStringList& TicketGridHeaders() {
    static const QStringList headers = {
        QStringLiteral("流水号"),   QStringLiteral("主叫"),     QStringLiteral("帐号"),
        QStringLiteral("被叫"),     QStringLiteral("被叫地址"), QStringLiteral("类型"),
        QStringLiteral("通话时间"), QStringLiteral("时长"),     QStringLiteral("费率"),
        QStringLiteral("话费"),
    };
    return headers;
}

// Duration is rendered from seconds through SecondsToHms, and rate and charge through FormatMoney.
// A column outside 0..9 gives empty text.
QString ticketCellText(const TicketRow& row, int column) {
    switch (column) {
    case TicketColumn::Id:
        return QString::number(row.id);
    case TicketColumn::Caller:
        return row.caller;
    case TicketColumn::Account:
        return row.account;
    case TicketColumn::Called:
        return row.recver;
    case TicketColumn::Destination:
        return row.destination;
    case TicketColumn::Class:
        return TicketClassName(row.ticketClass);
    case TicketColumn::StartTime:
        return row.startTime;
    case TicketColumn::Duration:
        return SecondsToHms(row.timeLen);
    case TicketColumn::Rate:
        return FormatMoney(row.rate);
    case TicketColumn::Charge:
        return FormatMoney(row.total);
    default:
        return {};
    }
}

} // namespace pabx
