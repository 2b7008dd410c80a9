/*
 * Reads the port rows whose CsIndex lies in first..last, as plain text lists. Column 0 holds the
 * CsIndex and the requested fields follow in the order asked.
 */
#include "params/common/PortRows.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

QList<QStringList> portRows(const QSqlDatabase& db, const QString& table, const QStringList& fields,
                            int first, int last) {
    QList<QStringList> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE CsIndex >= ? AND CsIndex <= ? ORDER BY CsIndex")
                      .arg((QStringList{QStringLiteral("CsIndex")} + fields).join(", "), table));
    query.addBindValue(first);
    query.addBindValue(last);
    // A failed query gives the same empty list as a range with no rows.
    if (!query.exec())
        return rows;
    // Plus one for the CsIndex column that is put in front of the requested fields.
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
