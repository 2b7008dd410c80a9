/*
 * Reads and updates the AutoTimes table through Qt SQL: loadNightTimes returns every record in
 * CsIndex order, and storeNightTime rewrites one time column of one record.
 */
#include "params/nighttimes/NightTimeStore.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

QList<NightTimeRow> loadNightTimes(const QSqlDatabase& db) {
    QList<NightTimeRow> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed query returns an empty list.
    if (!query.exec(
            QStringLiteral("SELECT CsIndex, TimeBegin, TimeEnd, CsInfo FROM AutoTimes ORDER BY CsIndex")))
        return rows;
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                     query.value(3).toString()});
    return rows;
}

bool storeNightTime(const QSqlDatabase& db, int period, bool begin, const QString& time) {
    QSqlQuery query(db);
    // Only the column name differs between the two statements; the time and the period are bound
    // in that order.
    query.prepare(begin ? QStringLiteral("UPDATE AutoTimes SET TimeBegin = ? WHERE CsIndex = ?")
                        : QStringLiteral("UPDATE AutoTimes SET TimeEnd = ? WHERE CsIndex = ?"));
    query.addBindValue(time);
    query.addBindValue(period);
    // Zero affected rows means no record has that CsIndex, and nothing is inserted.
    return query.exec() && query.numRowsAffected() > 0;
}

} // namespace pabx
