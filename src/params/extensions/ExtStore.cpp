#include "params/extensions/ExtStore.h"

#include "params/common/PortRows.h"

#include <QSqlQuery>

namespace pabx {

bool extRowExists(const QSqlDatabase& db, int port) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM InsideExt WHERE CsIndex = ?"));
    query.addBindValue(port);
    return query.exec() && query.next();
}

std::optional<QString> extFieldValue(const QSqlDatabase& db, int port, const QString& field) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT %1 FROM InsideExt WHERE CsIndex = ?").arg(field));
    query.addBindValue(port);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

void storeExtFields(const QSqlDatabase& db, const QList<ExtRowUpdate>& updates) {
    QSqlDatabase connection = db;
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
        query.exec();
    }
    if (transaction)
        connection.commit();
}

QList<QStringList> extRows(const QSqlDatabase& db, const QStringList& fields, int first, int last) {
    return portRows(db, QStringLiteral("InsideExt"), fields, first, last);
}

} // namespace pabx
