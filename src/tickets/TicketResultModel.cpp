/*
 * Serves a query result to the grid lazily. rowCount comes from the count passed to showResult,
 * and data() fetches the 256-row page holding a row on first demand. Up to 64 pages are cached,
 * and the least recently used one is evicted. The last key of each page read is remembered
 * separately and kept until the next reset, so a later page can seek past the nearest earlier key
 * instead of using a large OFFSET. The condition must describe a fixed set of tickets, or pages
 * read at different times could overlap or skip rows.
 */
#include "tickets/TicketResultModel.h"

#include "tickets/GridLook.h"

namespace pabx {

namespace {

constexpr Qt::Alignment Centre = Qt::AlignCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

struct ResultColumn {
    int twips; // 0: the view's default width
    Qt::Alignment alignment;
};

// One entry per TicketColumn index, in that order. data() and columnTwips index this array without
// a range check.
const ResultColumn Columns[TicketColumn::Count] = {
    {0, Centre},    {0, Centre},    {0, Centre}, {2500, Left}, {1800, Left},
    {1500, Centre}, {2500, Centre}, {0, Centre}, {0, Right},   {0, Right},
};

} // namespace

TicketResultModel::TicketResultModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset brackets the swap so views drop every index they hold. Cached pages and end keys
// belong to the old condition.
void TicketResultModel::showResult(const QSqlDatabase& db, const SqlCondition& condition, qint64 count) {
    beginResetModel();
    db_ = db;
    condition_ = condition;
    count_ = count;
    pages_.clear();
    recentPages_.clear();
    pageEndKeys_.clear();
    endResetModel();
}

// Keeps the database handle. With a count of 0, rowAt never reaches page() with the empty
// condition.
void TicketResultModel::clear() {
    showResult(db_, {}, 0);
}

int TicketResultModel::rowCount(const QModelIndex& parent) const {
    // Clamped because Qt models count rows in int, so tickets past INT_MAX are not shown.
    return parent.isValid() ? 0 : int(std::min<qint64>(count_, std::numeric_limits<int>::max()));
}

int TicketResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TicketColumn::Count;
}

QVariant TicketResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // A null row, from a short or empty page, gives an empty cell.
        if (const TicketRow* row = rowAt(index.row()))
            return ticketCellText(*row, index.column());
        return {};
    case Qt::TextAlignmentRole:
        return int(Columns[index.column()].alignment);
    case Qt::BackgroundRole:
        return bandColour(index.row());
    default:
        return {};
    }
}

QVariant TicketResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= TicketColumn::Count)
        return {};
    if (role == Qt::DisplayRole)
        return TicketGridHeaders()[section];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

int TicketResultModel::columnTwips(int column) {
    return Columns[column].twips;
}

// Row 1000 lies on page 3 (1000 / 256) at offset 232 (1000 − 768).
const TicketRow* TicketResultModel::rowAt(qint64 row) const {
    if (row < 0 || row >= count_)
        return nullptr;
    const QVector<TicketRow>& rows = page(row / PageRows);
    const qint64 offset = row % PageRows;
    return offset < rows.size() ? &rows[offset] : nullptr;
}

const QVector<TicketRow>& TicketResultModel::page(qint64 number) const {
    // A hit moves the page to the end of the recency list. removeOne scans at most KeptPages
    // entries.
    const auto kept = pages_.constFind(number);
    if (kept != pages_.constEnd()) {
        recentPages_.removeOne(number);
        recentPages_.append(number);
        return kept.value();
    }

    // Start after the end of the nearest page read before this one, skipping the pages between;
    // scrolling on reads each page straight from its predecessor's end.
    std::optional<TicketKey> after;
    // lowerBound finds the first known page at or after `number`, so stepping back gives the
    // nearest earlier page with a known end. With ends known for pages 0 and 5, page 9 starts
    // after page 5's last key and skips 3 × 256 = 768 rows. With no earlier key, it skips number ×
    // 256 rows from the start.
    qint64 skipPages = number;
    auto nearest = pageEndKeys_.lowerBound(number);
    if (nearest != pageEndKeys_.begin()) {
        --nearest;
        after = nearest.value();
        skipPages = number - nearest.key() - 1;
    }
    QVector<TicketRow> rows =
        readTicketPage(db_, condition_, after, skipPages * PageRows, PageRows).value_or(QVector<TicketRow>{});
    if (!rows.isEmpty())
        pageEndKeys_.insert(number, TicketKey{rows.back().startTime, rows.back().id});

    // Evicting before inserting keeps pages_ at no more than KeptPages.
    if (recentPages_.size() >= KeptPages)
        pages_.remove(recentPages_.takeFirst());
    recentPages_.append(number);
    // The returned reference points into pages_. A later insert can rehash the hash or evict the
    // page, so rowAt's pointer must be used before another page is read.
    return pages_.insert(number, std::move(rows)).value();
}

} // namespace pabx
