#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The extension batch: reads a range of ports from the switch, writes the database copy back to
// it, or writes one value to every port of the range.
namespace pabx {

class BatchLink;

namespace ExtBatchMode {
inline const QString Read = QStringLiteral("Read");
inline const QString Replace = QStringLiteral("Replace");
inline const QString Unified = QStringLiteral("Unified");
} // namespace ExtBatchMode

// What the batch dialog hands to the engine: the mode, the item strings (two-digit item, then in
// "Unified" mode the value) and the first and last port.
struct ExtBatchRequest {
    QString sMode = ExtBatchMode::Read;
    QStringList colContent;
    int nStart = 0;
    int nEnd = 0;
};

// The extension view's part in a batch.
struct ExtBatchGrid {
    // Marks the cells of the columns in the rows of the ports first..last as waiting for the switch.
    std::function<void(const QList<int>& columns, int first, int last)> showPending;
    // A cell that the batch sets itself (the local cumulative deposit).
    std::function<void(int port, int column, const QString& text)> setCell;
};

// The eight talk limit lines of a port, each confirmed.
void SendTalkLimits(BatchLink& link, int port, const QString& limits);

// The columns whose cells wait for the switch while a batch over these items runs.
QList<int> extBatchColumns(const QString& sMode, const QStringList& colContent);

void RunExtBatch(const ExtBatchRequest& request, BatchLink& link, const ExtBatchGrid& grid,
                 const QSqlDatabase& db);

} // namespace pabx
