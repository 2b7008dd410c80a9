#pragma once

#include <QAbstractTableModel>
#include <QList>

namespace pabx {

// The rows of the signal monitor, newest first: a time stamp and either a received line or a
// sent line. Both directions cap the rows the way the operators know it: a received line keeps
// at most 5000 grid rows (header included), a sent line removes grid row 1000 once the grid
// holds more than 1000 rows.
class SignalMonitorLog final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn = 0, ReceivedColumn = 1, SentColumn = 2, ColumnCount = 3 };
    // Grid row limits, counting the header row as the grid does.
    static constexpr int ReceivedGridLimit = 5000;
    static constexpr int SentGridLimit = 1000;

    using QAbstractTableModel::QAbstractTableModel;

    void addReceived(const QString& timeStamp, const QString& line);
    void addSent(const QString& timeStamp, const QString& text);
    void clear();

    // The exact text of a cell (a sent line with its CR).
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        QString time;
        QString received;
        QString sent;
    };
    void insertNewest(Row row);
    // Removes grid row n (1-based under the header) when the grid holds more than `limit` rows.
    void trimGridRow(int limit);

    QList<Row> rows_;
};

} // namespace pabx
