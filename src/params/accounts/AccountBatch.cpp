/*
 * Runs the account batch by giving the generic batch engine a table of account callbacks. These
 * cover item lookup, type-30 read lines, type-32 write lines, stored rows from the account table,
 * and the special cases for values the wire cannot carry.
 */
#include "params/accounts/AccountBatch.h"

#include "link/Codecs.h"
#include "params/accounts/AccountCodec.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountParameters.h"
#include "params/common/IndexedRows.h"

namespace pabx {

namespace {

// Unknown item numbers give nothing; known ones map to their single column and database field.
std::optional<BatchItem> accountBatchItem(int number, const QString&) {
    const AccountItemDef* def = accountItem(number);
    if (!def)
        return std::nullopt;
    BatchItem item;
    item.columns = {def->column};
    item.fields = {def->field};
    return item;
}

// A value the codec cannot encode yields an empty value part.
QString writeLine(int item, int account, const QString& value) {
    return accountItemLine(item, account, cnvAccountColumnFormat(item, value).value_or(QString()));
}

// Nothing to send for a value the wire cannot carry; the plain line otherwise.
std::optional<QStringList> unlessUnusable(int item, const QString& value) {
    return cnvAccountColumnFormat(item, value) ? std::nullopt : std::optional(QStringList());
}

} // namespace

void RunAccountBatch(const BatchRequest& request, BatchLink& link, const QSqlDatabase& db,
                     const BatchPending& showPending) {
    BatchTable table;
    table.item = accountBatchItem;
    table.readLine = accountReadLine;
    table.writeLine = writeLine;
    table.storedRows = [&db](const QStringList& fields, int first, int last) {
        return indexedRows(db, AccountTable, fields, first, last);
    };
    table.unifiedSpecial = [](const BatchItem& item, int, int) {
        return unlessUnusable(item.item, item.value);
    };
    table.storedSpecial = [](const BatchItem& item, int account,
                             const QStringList& stored) -> std::optional<QStringList> {
        // Only hold time is converted: a stored 30 is trimmed, read as decimal and sent as
        // Hex2(30), the digits 1E. Other items fall back to the unified rule on the stored text,
        // whose first field is the item's only one.
        if (accountItem(item.item)->kind != AccountKind::HoldTime)
            return unlessUnusable(item.item, stored[0]);
        const std::optional<int> seconds = DecimalValue(stored[0].trimmed());
        if (!seconds)
            return QStringList();
        return QStringList{accountItemLine(item.item, account, Hex2(*seconds))};
    };
    RunBatch(request, table, link, showPending);
}

} // namespace pabx
