/*
 * Reads and writes InsideExt rows by port: an existence check, a single field, batched updates in
 * one transaction, and a range of rows as text. Field names are placed in the SQL text while ports
 * and values are bound.
 */
#include "params/extensions/ExtStore.h"

#include <QSqlQuery>

namespace pabx {

bool extRowExists(const QSqlDatabase& db, int port) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM InsideExt WHERE CsIndex = ?"));
    query.addBindValue(port);
    // A failed query and a missing row both give false.
    return query.exec() && query.next();
}

std::optional<QString> extFieldValue(const QSqlDatabase& db, int port, const QString& field) {
    QSqlQuery query(db);
    // The field name becomes part of the statement text, so it must be a column of InsideExt.
    query.prepare(QStringLiteral("SELECT %1 FROM InsideExt WHERE CsIndex = ?").arg(field));
    query.addBindValue(port);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

void storeExtFields(const QSqlDatabase& db, const QList<ExtRowUpdate>& updates) {
    // A copy, because transaction() and commit() are not const on QSqlDatabase.
    QSqlDatabase connection = db;
    // Without a transaction the updates still run, and no commit follows.
    const bool transaction = connection.transaction();
    for (const ExtRowUpdate& update : updates) {
        if (update.fields.isEmpty())
            continue;
        QStringList assignments;
        for (const ExtFieldValue& value : update.fields)
            assignments.append(value.field + QStringLiteral(" = ?"));
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("UPDATE InsideExt SET %1 WHERE CsIndex = ?").arg(assignments.join(", ")));
        for (const ExtFieldValue& value : update.fields)
            query.addBindValue(value.value);
        query.addBindValue(update.port);
        // The result is not checked; a port with no row simply updates nothing.
        query.exec();
    }
    if (transaction)
        connection.commit();
}

QList<QStringList> extRows(const QSqlDatabase& db, const QStringList& fields, int first, int last) {
    QList<QStringList> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM InsideExt WHERE CsIndex >= ? AND CsIndex <= ? ORDER BY CsIndex")
            .arg((QStringList{QStringLiteral("CsIndex")} + fields).join(", ")));
    query.addBindValue(first);
    query.addBindValue(last);
    if (!query.exec())
        return rows;
    // Each row holds CsIndex first, then the fields in the order given.
    const int count = int(fields.size()) + 1;
    while (query.next()) {
        QStringList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(query.value(i).toString());
        rows.append(row);
    }
    return rows;
}

} // namespace pabx
