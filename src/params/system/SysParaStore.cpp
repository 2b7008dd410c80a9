/*
 * Reads and writes the SysPara table through Qt SQL on the connection passed in. loadSysPara
 * returns every record in CsIndex order, sysParaValue fetches one CsValue, and storeSysParaValue
 * rewrites it.
 */
#include "params/system/SysParaStore.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

QList<SysParaRecord> loadSysPara(const QSqlDatabase& db) {
    QList<SysParaRecord> records;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed SELECT returns an empty list, so callers cannot tell a query error from an empty
    // table.
    if (!query.exec(
            QStringLiteral("SELECT CsIndex, CsInfo, CsValue, CsDefine FROM SysPara ORDER BY CsIndex")))
        return records;
    while (query.next())
        records.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString()});
    return records;
}

std::optional<QString> sysParaValue(const QSqlDatabase& db, int csIndex) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT CsValue FROM SysPara WHERE CsIndex = ?"));
    query.addBindValue(csIndex);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool storeSysParaValue(const QSqlDatabase& db, int csIndex, const QString& value) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE SysPara SET CsValue = ? WHERE CsIndex = ?"));
    query.addBindValue(value);
    query.addBindValue(csIndex);
    // The UPDATE never inserts. Zero affected rows means no record has this CsIndex, and that
    // gives false just like a failed exec.
    return query.exec() && query.numRowsAffected() > 0;
}

} // namespace pabx
