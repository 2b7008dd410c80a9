#pragma once

#include "params/discounts/DiscountFields.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariantList>

// The discount periods PabxTimes of Switch.Mdb: one delivered record per period (CsIndex 0-11);
// the console writes the values of its fields and never adds or removes records.
namespace pabx {

struct DiscountRow {
    int period = 0;
    QVariantList values; // the stored value of each field, in code order (values[0]: code 1)
    QString info;        // CsInfo, shown only
};

QList<DiscountRow> loadDiscounts(const QSqlDatabase& db);
// Sets one field of a period; false when there is no such period.
bool storeDiscountValue(const QSqlDatabase& db, int period, const DiscountField& field,
                        const QVariant& value);

} // namespace pabx
