#pragma once

#include "params/common/BatchEngine.h"

#include <QSqlDatabase>

// The trunk batch: the batch engine driven by the trunk item table. Reads are "CC40" block reads,
// every write is "CC42" + item + Hex4(trunk) + cnvTrkColumnFormatToSend(item, value) with the item
// string's value ("Unified") or the stored field ("Replace"); no item has a way of its own. The
// "…" placeholders go into the item's own column.
namespace pabx {

class BatchLink;

void RunTrunkBatch(const BatchRequest& request, BatchLink& link, const BatchPending& showPending,
                   const QSqlDatabase& db);

} // namespace pabx
