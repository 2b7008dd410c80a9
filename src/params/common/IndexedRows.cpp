/*
 * Helpers for tables keyed by the CsIndex port column. They test whether a row exists, read one
 * field, update fields over several rows, and read chosen fields over a port range. Table and
 * field names are placed into the SQL text, while ports and values are bound as parameters.
 * Updates run inside one transaction when the connection can open one.
 */
#include "params/common/IndexedRows.h"

#include <QSqlQuery>

namespace pabx {

bool indexedRowExists(const QSqlDatabase& db, const QString& table, int port) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE CsIndex = ?").arg(table));
    query.addBindValue(port);
    // True only when the query runs and finds a row, so a query error reads the same as a missing
    // row.
    return query.exec() && query.next();
}

std::optional<QString> indexedField(const QSqlDatabase& db, const QString& table, int port,
                                    const QString& field) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE CsIndex = ?").arg(field, table));
    query.addBindValue(port);
    if (!query.exec() || !query.next())
        return std::nullopt;
    // A row whose field is null gives an empty string here, not nothing.
    return query.value(0).toString();
}

void storeIndexedFields(const QSqlDatabase& db, const QString& table, const QList<RowUpdate>& updates) {
    // transaction() and commit() are non-const, so they run on a copy of the handle, which refers
    // to the same connection.
    QSqlDatabase connection = db;
    const bool transaction = connection.transaction();
    for (const RowUpdate& update : updates) {
        // A row with no fields would build a SET clause with nothing to assign, so it is skipped.
        if (update.fields.isEmpty())
            continue;
        QStringList assignments;
        for (const FieldValue& value : update.fields)
            assignments.append(value.field + QStringLiteral(" = ?"));
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("UPDATE %1 SET %2 WHERE CsIndex = ?").arg(table, assignments.join(", ")));
        for (const FieldValue& value : update.fields)
            query.addBindValue(value.value);
        query.addBindValue(update.port);
        // A failed statement is not reported and does not stop the remaining updates.
        query.exec();
    }
    // Without a transaction, each UPDATE took effect on its own as it ran.
    if (transaction)
        connection.commit();
}

QList<QStringList> indexedRows(const QSqlDatabase& db, const QString& table, const QStringList& fields,
                               int first, int last) {
    QList<QStringList> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE CsIndex >= ? AND CsIndex <= ? ORDER BY CsIndex")
                      .arg((QStringList{QStringLiteral("CsIndex")} + fields).join(", "), table));
    query.addBindValue(first);
    query.addBindValue(last);
    // A failed query gives an empty list, the same as a range with no rows.
    if (!query.exec())
        return rows;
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
