/*
 * Prepares a statement and binds the values in list order, matching the "?" placeholders of an
 * SqlCondition's text.
 */
#include "tickets/SqlCondition.h"

#include <QSqlQuery>

namespace pabx {

bool prepareWithCondition(QSqlQuery& query, const QString& statement, const QVariantList& values) {
    if (!query.prepare(statement))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return true;
}

} // namespace pabx
