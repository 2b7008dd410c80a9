#pragma once

#include "tickets/TicketSql.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QVector>

namespace pabx {

// The result grid of a ticket query (msgTicket). It knows the number of tickets from the query's
// summary and reads them from the database only as the view asks for them, a page at a time,
// keeping a bounded number of pages: a result of millions of tickets shows at once and costs
// little memory. Rows are banded white and light blue.
class TicketResultModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageRows = 256;
    static constexpr int KeptPages = 64;

    explicit TicketResultModel(QObject* parent = nullptr);

    // Shows the `count` tickets of the condition (of a frozen result, so the set cannot change).
    void showResult(const QSqlDatabase& db, const SqlCondition& condition, qint64 count);
    // Back to the header row only.
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Width of a column in twips; 0 for the view's default width.
    static int columnTwips(int column);

    // Pages read from the database and kept now (for tests and measurements).
    int keptPages() const { return int(pages_.size()); }

private:
    const TicketRow* rowAt(qint64 row) const;
    const QVector<TicketRow>& page(qint64 number) const;

    QSqlDatabase db_;
    SqlCondition condition_;
    qint64 count_ = 0;
    mutable QHash<qint64, QVector<TicketRow>> pages_;
    mutable QList<qint64> recentPages_;           // most recently used last
    mutable QMap<qint64, TicketKey> pageEndKeys_; // last ticket of every page read so far
};

} // namespace pabx
