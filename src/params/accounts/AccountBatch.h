#pragma once

#include "params/common/BatchEngine.h"

#include <QSqlDatabase>

// The account batch: the batch engine driven by the account item table. "Replace" sends the
// stored hold time (kept in decimal) as two hexadecimal digits; an amount that is not a number or
// does not fit the wire is left out instead of being sent.
namespace pabx {

class BatchLink;

void RunAccountBatch(const BatchRequest& request, BatchLink& link, const QSqlDatabase& db,
                     const BatchPending& showPending);

} // namespace pabx
