#pragma once

#include <QString>
#include <QStringList>

class QSqlQuery;

namespace pabx {

// The columns of Bill that a ticket list shows, in the order the reading statements select them.
inline const QString TicketRowColumns =
    QStringLiteral("ID,Caller,Acc,Recver,Dest,TShCls,StartTime,TimeLen,Feeratio,Total");

// One ticket of a result list.
struct TicketRow {
    qint64 id = 0;
    QString caller;
    QString account;
    QString recver;
    QString destination;
    int ticketClass = 0;
    QString startTime; // "yyyy-MM-dd HH:mm:ss"
    qint64 timeLen = 0;
    double rate = 0;
    double total = 0;
};

// The row the query stands on, selected as TicketRowColumns.
TicketRow ticketRowFrom(const QSqlQuery& query);

// The result grid's columns.
namespace TicketColumn {
inline constexpr int Id = 0;
inline constexpr int Caller = 1;
inline constexpr int Account = 2;
inline constexpr int Called = 3;
inline constexpr int Destination = 4;
inline constexpr int Class = 5;
inline constexpr int StartTime = 6;
inline constexpr int Duration = 7;
inline constexpr int Rate = 8;
inline constexpr int Charge = 9;
inline constexpr int Count = 10;
} // namespace TicketColumn

const QStringList& TicketGridHeaders();
// The text of one cell of the result grid, as shown and as exported.
QString ticketCellText(const TicketRow& row, int column);

} // namespace pabx
