#pragma once

#include "params/common/BatchEngine.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The extension batch: the batch engine driven by the extension item table. Besides the plain
// items, "Unified" numbers the ports of the range consecutively (item 00), clears every talk
// limit (item 14) and sets the cumulative deposit on the computer only (item 44); "Replace"
// sends the eight talk limits of a port (item 14) and the wake-up time with its count (item 18).
namespace pabx {

class BatchLink;

namespace ExtBatchMode = BatchMode;
using ExtBatchRequest = BatchRequest;

// The extension view's part in a batch.
struct ExtBatchGrid {
    // Marks the cells of the columns in the rows of the ports first..last as waiting for the switch.
    BatchPending showPending;
    // A cell that the batch sets itself (the local cumulative deposit).
    std::function<void(int port, int column, const QString& text)> setCell;
};

// The eight talk limit lines of a port, each confirmed.
void SendTalkLimits(BatchLink& link, int port, const QString& limits);

void RunExtBatch(const ExtBatchRequest& request, BatchLink& link, const ExtBatchGrid& grid,
                 const QSqlDatabase& db);

} // namespace pabx
