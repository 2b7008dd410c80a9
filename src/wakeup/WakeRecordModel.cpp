/*
 * Shows the WakeRecord log as a table by holding every row id in arrival order and reading rows in
 * pages of 256 ids only when they are asked for. At most 64 pages are kept; when that limit is
 * reached, the whole cache is dropped. ReadWakeupRecord is the only method that changes the id
 * list: it either appends new ids or resets the model. record maps a grid row to its page and
 * finds the row by id, and data builds both the cell text and the pink background on that.
 */
#include "wakeup/WakeRecordModel.h"

#include "wakeup/WakeTexts.h"

#include <QColor>
#include <algorithm>

namespace pabx {

namespace {
const QColor FailedColour(255, 200, 200);
} // namespace

WakeRecordModel::WakeRecordModel(QSqlDatabase db, QObject* parent)
    : QAbstractTableModel(parent), db_(std::move(db)) {}

void WakeRecordModel::ReadWakeupRecord() {
    // Only ids after the last known one are fetched. With an empty list, every id above 0 is
    // fetched.
    const QVector<qint64> added = wakeRecordIds(db_, ids_.isEmpty() ? 0 : ids_.last());
    // The count must equal the known ids plus the new ones, or the grid is rebuilt from scratch.
    // For example, 10 known, 3 new and a count of 13 keeps the grid; after a clear, a count of 0
    // against 10 known forces a reset.
    if (wakeRecordCount(db_) != ids_.size() + added.size()) {
        beginResetModel();
        ids_ = wakeRecordIds(db_);
        pages_.clear();
        endResetModel();
        return;
    }
    if (added.isEmpty())
        return;
    // For example, with 300 ids known, first is 300 and page 1 (rows 256 to 299) is dropped, so it
    // is read again together with the new rows.
    const int first = int(ids_.size());
    // The last page read may have been cut short by the end of the log.
    pages_.remove(first / PageRows);
    beginInsertRows({}, first, first + int(added.size()) - 1);
    ids_ += added;
    endInsertRows();
}

int WakeRecordModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(ids_.size());
}

int WakeRecordModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

const QVector<WakeRecordRow>& WakeRecordModel::page(int number) const {
    if (const auto kept = pages_.constFind(number); kept != pages_.constEnd())
        return *kept;
    // The cache is emptied all at once instead of losing a single page, so memory stays bounded at
    // 64 pages.
    if (pages_.size() >= KeptPages)
        pages_.clear();
    // Page 2, for example, covers rows 512 to 767, or stops at the last id when the log is
    // shorter. The page is then read by the rowid range between the first and last ids.
    const int first = number * PageRows;
    const int last = std::min<int>(first + PageRows, int(ids_.size())) - 1;
    return pages_[number] = wakeRecordRows(db_, ids_[first], ids_[last]);
}

const WakeRecordRow* WakeRecordModel::record(int row) const {
    if (row < 0 || row >= ids_.size())
        return nullptr;
    const QVector<WakeRecordRow>& rows = page(row / PageRows);
    // A row removed behind the model's back is missing from its page: nothing to show there.
    const auto found =
        std::lower_bound(rows.begin(), rows.end(), ids_[row],
                         [](const WakeRecordRow& record, qint64 id) { return record.id < id; });
    return found != rows.end() && found->id == ids_[row] ? &*found : nullptr;
}

QVariant WakeRecordModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Alignment is answered before the lookup, so it never causes a database read.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::BackgroundRole)
        return {};
    const WakeRecordRow* row = record(index.row());
    if (!row)
        return {};
    // Only failed rows get a background; every other row keeps the view's default.
    if (role == Qt::BackgroundRole)
        return row->failed() ? QVariant(FailedColour) : QVariant();
    switch (index.column()) {
    case 0:
        return WakeResultText(row->code);
    case 1:
        return row->time;
    case 2:
        return row->port;
    case 3:
        return row->number;
    case 4:
        return row->wakeTime;
    default:
        return {};
    }
}

QVariant WakeRecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return WakeText::LogHeaders[section];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

} // namespace pabx
