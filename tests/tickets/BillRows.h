/*
 * Writes Bill rows directly with SQL and counts table rows, so ticket tests can prepare and check
 * the Bill table. BillRow's defaults make a complete row.
 */
#pragma once

#include "link/Codecs.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace pabx::test {

// A row of Bill written directly, for tests that read tickets.
struct BillRow {
    QString caller = QStringLiteral("8001");
    QString recver = QStringLiteral("01065529988");
    QString startTime = QStringLiteral("2024-03-10 12:00:00");
    int ticketClass = 1;
    qint64 timeLen = 60;
    double total = 1.5;
    bool paid = false;
    QString account;
    QString destination = QStringLiteral("北京");
    double rate = 0.5;
};

// Inserts the row and gives its ID (0 when the insert failed).
inline qint64 addBillRow(const QSqlDatabase& db, const BillRow& row) {
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("INSERT INTO Bill (Caller, Acc, Recver, Dest, TShCls, StartTime, TimeLen, Feeratio, "
                       "Total, Inf, Paid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Values are bound by position, in the column order of the INSERT. Inf is derived from timeLen
    // through SecondsToHms, so it always matches TimeLen, and paid is stored as 1 or 0.
    for (const QVariant& value :
         {QVariant(row.caller), QVariant(row.account), QVariant(row.recver), QVariant(row.destination),
          QVariant(row.ticketClass), QVariant(row.startTime), QVariant(row.timeLen), QVariant(row.rate),
          QVariant(row.total), QVariant(SecondsToHms(row.timeLen)), QVariant(row.paid ? 1 : 0)})
        query.addBindValue(value);
    // The ID comes from the driver's lastInsertId after a successful exec.
    return query.exec() ? query.lastInsertId().toLongLong() : 0;
}

inline qint64 countRows(const QSqlDatabase& db, const QString& table) {
    QSqlQuery query(db);
    // Gives -1 when the query fails or returns no row, for example for a missing table. The table
    // name is joined into the SQL text as given.
    return query.exec(QStringLiteral("SELECT count(*) FROM ") + table) && query.next()
               ? query.value(0).toLongLong()
               : -1;
}

} // namespace pabx::test
