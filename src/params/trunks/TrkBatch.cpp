/*
 * Plugs the trunk tables into the shared batch runner. RunTrunkBatch fills a BatchTable with the
 * trunk item lookup, the read and write line builders and a stored-row reader, then hands it to
 * RunBatch.
 */
#include "params/trunks/TrkBatch.h"

#include "params/common/IndexedRows.h"
#include "params/common/TrunkWire.h"
#include "params/trunks/TrkItems.h"

namespace pabx {

namespace {
// An unknown item number yields nothing. Each known item maps to one grid column and one database
// field, and the value argument is ignored.
std::optional<BatchItem> trunkBatchItem(int number, const QString&) {
    const TrkItemDef* def = trkItem(number);
    if (!def)
        return std::nullopt;
    BatchItem item;
    item.columns = {def->column};
    item.fields = {def->field};
    return item;
}
} // namespace

void RunTrunkBatch(const BatchRequest& request, BatchLink& link, const BatchPending& showPending,
                   const QSqlDatabase& db) {
    BatchTable table;
    table.item = trunkBatchItem;
    table.readLine = trunkReadLine;
    table.writeLine = [](int item, int trunk, const QString& value) {
        // The value is converted to its send format before the line is built.
        return trunkItemLine(item, trunk, cnvTrkColumnFormatToSend(item, value));
    };
    // db is captured by reference, so this table must not be used after RunTrunkBatch returns.
    table.storedRows = [&db](const QStringList& fields, int first, int last) {
        return indexedRows(db, TrunkTable, fields, first, last);
    };
    RunBatch(request, table, link, showPending);
}

} // namespace pabx
