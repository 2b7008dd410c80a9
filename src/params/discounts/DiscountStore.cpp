/*
 * Reads and writes PabxTimes through Qt SQL. loadDiscounts builds its column list from the field
 * table, so each row's values come back in code order. storeDiscountValue updates one column of
 * one period's record.
 */
#include "params/discounts/DiscountStore.h"

#include <QSqlQuery>

namespace pabx {

QList<DiscountRow> loadDiscounts(const QSqlDatabase& db) {
    QStringList columns;
    for (const DiscountField& field : discountFields())
        columns.append(field.column);
    QList<DiscountRow> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed query returns an empty list, not an error.
    if (!query.exec(QStringLiteral("SELECT CsIndex, %1, CsInfo FROM PabxTimes ORDER BY CsIndex")
                        .arg(columns.join(QStringLiteral(", ")))))
        return rows;
    while (query.next()) {
        // Column 0 is CsIndex and columns 1 to 13 are the fields, so CsInfo sits at columns.size()
        // + 1, which is 14.
        DiscountRow row{query.value(0).toInt(), {}, query.value(int(columns.size()) + 1).toString()};
        for (int i = 1; i <= columns.size(); ++i)
            row.values.append(query.value(i));
        rows.append(row);
    }
    return rows;
}

bool storeDiscountValue(const QSqlDatabase& db, int period, const DiscountField& field,
                        const QVariant& value) {
    QSqlQuery query(db);
    // The column is a name of the field table, never outside text.
    query.prepare(QStringLiteral("UPDATE PabxTimes SET %1 = ? WHERE CsIndex = ?").arg(field.column));
    query.addBindValue(value);
    query.addBindValue(period);
    // No affected row means no record with that CsIndex; this gives false.
    return query.exec() && query.numRowsAffected() > 0;
}

} // namespace pabx
