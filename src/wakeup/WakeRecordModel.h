#pragma once

#include "wakeup/WakeRecordStore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QVector>

namespace pabx {

// The log grid of the quick wake-up window over WakeRecord, in the order of arrival. It keeps only
// the row ids and reads the rows a page at a time as the view shows them, so years of records
// open at once. Failed attempts are painted pink across the row.
class WakeRecordModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 5;
    static constexpr int TimeColumn = 1;
    static constexpr int TimeColumnTwips = 2000;
    static constexpr int PageRows = 256;
    static constexpr int KeptPages = 64;

    explicit WakeRecordModel(QSqlDatabase db, QObject* parent = nullptr);

    // ReadWakeupRecord: follows the table. Rows logged since the last call are appended; when
    // rows went away (the log was cleared) the grid is rebuilt.
    void ReadWakeupRecord();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row at a grid row; nullptr outside the log.
    const WakeRecordRow* record(int row) const;
    // Pages read from the database and kept now (for tests and measurements).
    int keptPages() const { return int(pages_.size()); }

private:
    const QVector<WakeRecordRow>& page(int number) const;

    QSqlDatabase db_;
    QVector<qint64> ids_;
    mutable QHash<int, QVector<WakeRecordRow>> pages_;
};

} // namespace pabx
