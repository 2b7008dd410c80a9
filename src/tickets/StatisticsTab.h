#pragma once

#include "tickets/SqlCondition.h"
#include "tickets/TicketStatistics.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QPushButton;
class QSqlError;
class QTableWidget;

namespace pabx {

// The tab "话单统计": totals per calling number (msgCallerSummary), per class of all selected
// tickets (msgSummary 0) and per class of the calling number selected in the first grid
// (msgSummary 1), each class grid closed by a total row.
class StatisticsTab final : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsTab(QWidget* parent = nullptr);

    // Rebuilds the three grids from the tickets of the condition; the third stays empty until a
    // calling number is selected. False when the database refused, with its error.
    bool showStatistics(const QSqlDatabase& db, const SqlCondition& condition, QSqlError* error);
    // Empties the three grids to their header rows.
    void clearGrids();
    // The caller grid as shown, its header row first (for the export).
    QVector<QStringList> callerGridRows() const;

    QTableWidget* msgCallerSummary = nullptr;
    QTableWidget* msgSummary[2] = {nullptr, nullptr};
    QPushButton* btnPrintSummary = nullptr;
    QPushButton* btnTicketSummaryExportExcelFile = nullptr;

    // Fills msgSummary 1 with the classes of the calling number in the given row of the caller
    // grid. False when the database refused, with its error.
    bool showCallerClasses(int row, QSqlError* error);

    // SummaryBusy: set while the grids are rebuilt.
    bool summaryBusy() const { return summaryBusy_; }

signals:
    // The current cell of the caller grid moved (also while the grids are rebuilt).
    void callerCellChanged(int row, int column);

private:
    void fillClassGrid(QTableWidget* grid, const QVector<ClassTotals>& rows);

    QSqlDatabase db_;
    SqlCondition condition_;
    bool summaryBusy_ = false; // SummaryBusy
};

} // namespace pabx
