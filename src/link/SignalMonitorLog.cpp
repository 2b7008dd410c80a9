/*
 * Table model behind the signal monitor, newest row first. Each added line becomes row 0, with the
 * unused direction's column left empty. Then at most one row is cut against that direction's grid
 * limit. data() strips CRs for display and tooltips but gives the exact text for editing, and the
 * headers come from LinkTexts.
 */
#include "link/SignalMonitorLog.h"

#include "link/LinkTexts.h"

namespace pabx {

void SignalMonitorLog::addReceived(const QString& timeStamp, const QString& line) {
    insertNewest({timeStamp, line, QString()});
    // Only one row is cut per call. With 4999 body rows, a new received line makes 5000 body rows,
    // which is 5001 grid rows, and body row 4999 goes.
    trimGridRow(ReceivedGridLimit);
}

void SignalMonitorLog::addSent(const QString& timeStamp, const QString& text) {
    insertNewest({timeStamp, QString(), text});
    // The sent limit is lower. With 999 body rows, a sent line makes 1000 body and 1001 grid rows,
    // so body row 999 is removed, whether that row held a sent or a received line.
    trimGridRow(SentGridLimit);
}

void SignalMonitorLog::insertNewest(Row row) {
    // Rows are always inserted at 0, inside begin/endInsertRows, so that attached views shift
    // their existing rows down.
    beginInsertRows({}, 0, 0);
    rows_.prepend(std::move(row));
    endInsertRows();
}

void SignalMonitorLog::trimGridRow(int limit) {
    // Grid rows = body rows + the header; grid row `limit` is body row `limit - 1`.
    if (rows_.size() + 1 <= limit)
        return;
    // For limit 1000, grid row 1000 is body row 999, counting from 0 under the header.
    const int bodyRow = limit - 1;
    beginRemoveRows({}, bodyRow, bodyRow);
    rows_.removeAt(bodyRow);
    endRemoveRows();
}

void SignalMonitorLog::clear() {
    // A full reset tells views to drop everything at once instead of row by row.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

QString SignalMonitorLog::cellText(int row, int column) const {
    // A row outside the list or an unknown column gives an empty string rather than failing.
    if (row < 0 || row >= rows_.size())
        return {};
    switch (column) {
    case TimeColumn:
        return rows_[row].time;
    case ReceivedColumn:
        return rows_[row].received;
    case SentColumn:
        return rows_[row].sent;
    default:
        return {};
    }
}

int SignalMonitorLog::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int SignalMonitorLog::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SignalMonitorLog::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) { // the tip shows a long ticket line whole
        QString text = cellText(index.row(), index.column());
        // The line ends of sent lines are kept in the row but not drawn.
        text.remove(QLatin1Char('\r'));
        return text;
    }
    if (role == Qt::EditRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return index.column() == TimeColumn ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant SignalMonitorLog::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers carry nothing, so rows show no numbers from the model.
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TimeColumn:
        return LinkText::MonitorTimeHeader;
    case ReceivedColumn:
        return LinkText::MonitorReceivedHeader;
    case SentColumn:
        return LinkText::MonitorSentHeader;
    default:
        return {};
    }
}

} // namespace pabx
