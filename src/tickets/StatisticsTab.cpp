/*
 * Builds the statistics tab's three grids and fills them from the totals queries. showStatistics
 * stores the database and the condition, runs the caller totals and then the class totals, and
 * fills the caller grid and the all-class grid. showCallerClasses later reuses the stored pair,
 * narrowing it to the caller of a chosen row to fill the third grid. Each grid has four value
 * columns plus an empty filler column that stretches, and each class grid ends with a total row.
 * While a rebuild runs, summaryBusy is set, and moving the caller grid's current cell fires
 * callerCellChanged.
 */
#include "tickets/StatisticsTab.h"

#include "core/ClassNames.h"
#include "link/Twips.h"
#include "tickets/GridLook.h"
#include "tickets/TicketFilter.h"
#include "tickets/TicketLine.h"
#include "tickets/TicketTexts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>

namespace pabx {

namespace {

constexpr int GridColumns = 5;
constexpr int ValueColumnTwips = 1500;

QTableWidget* makeGrid(const QStringList& headers, const QString& tip) {
    auto* grid = new QTableWidget(0, GridColumns);
    // The fifth header is left empty because it belongs to the filler column.
    grid->setHorizontalHeaderLabels(headers + QStringList{QString()});
    grid->setToolTip(tip);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    useCompactRows(grid);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    // The empty filler column takes the room left.
    grid->horizontalHeader()->setSectionResizeMode(GridColumns - 1, QHeaderView::Stretch);
    for (int c = 0; c < GridColumns - 1; ++c)
        grid->setColumnWidth(c, twipsToPixelsX(ValueColumnTwips, grid));
    return grid;
}

QStringList classHeaders() {
    return {QStringLiteral("话单类型"), QStringLiteral("话单条数"), QStringLiteral("合计时长"),
            QStringLiteral("合计金额")};
}

QStringList totalsCells(const QString& first, const Totals& totals) {
    // Count, duration as hours, minutes and seconds, and money fill the value columns; the fifth
    // cell stays empty for the filler.
    return {first, QString::number(totals.count), SecondsToHms(totals.seconds), FormatMoney(totals.money),
            QString()};
}

void appendRow(QTableWidget* grid, const QStringList& cells, const QColor& background) {
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < GridColumns; ++c) {
        // cells.value gives an empty string past the end of the list, so every row gets all five
        // items.
        auto* item = new QTableWidgetItem(cells.value(c));
        // The first cell (a caller or a class name) is centred; the value cells are right-aligned.
        item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        item->setBackground(background);
        grid->setItem(row, c, item);
    }
}

// Filling with drawing off, as a single repaint at the end.
class NoRedraw {
public:
    // Turns drawing off for as long as this object lives.
    explicit NoRedraw(QWidget* widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
    // The destructor turns drawing back on when the scope ends, on any way out, so the grid
    // repaints once after it is filled.
    ~NoRedraw() { widget_->setUpdatesEnabled(true); }

private:
    QWidget* widget_;
};

} // namespace

StatisticsTab::StatisticsTab(QWidget* parent) : QWidget(parent) {
    msgCallerSummary = makeGrid({QStringLiteral("主叫"), QStringLiteral("话单条数"),
                                 QStringLiteral("合计时长"), QStringLiteral("合计金额")},
                                TicketText::CallerSummaryTip);
    msgSummary[0] = makeGrid(classHeaders(), TicketText::AllClassSummaryTip);
    msgSummary[1] = makeGrid(classHeaders(), TicketText::CallerClassSummaryTip);
    btnPrintSummary = new QPushButton(TicketText::PrintButton);
    btnTicketSummaryExportExcelFile = new QPushButton(TicketText::ExportButton);

    auto* layout = new QGridLayout(this);
    msgCallerSummary->setFixedWidth(twipsToPixelsX(6700, this));
    layout->addWidget(msgCallerSummary, 0, 0, 2, 1);
    // Room for the header, the ten classes and the total row.
    msgSummary[0]->setFixedHeight(
        msgSummary[0]->horizontalHeader()->sizeHint().height() +
        (TicketClassCount + 1) * msgSummary[0]->verticalHeader()->defaultSectionSize() +
        2 * msgSummary[0]->frameWidth() + msgSummary[0]->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(msgSummary[0], 0, 1);
    layout->addWidget(msgSummary[1], 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrintSummary);
    buttons->addWidget(btnTicketSummaryExportExcelFile);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);

    // The lambda forwards only the new row and column and drops the previous-cell arguments of the
    // Qt signal.
    connect(msgCallerSummary, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { emit callerCellChanged(row, column); });
}

void StatisticsTab::clearGrids() {
    msgCallerSummary->setRowCount(0);
    msgSummary[0]->setRowCount(0);
    msgSummary[1]->setRowCount(0);
}

bool StatisticsTab::showStatistics(const QSqlDatabase& db, const SqlCondition& condition, QSqlError* error) {
    summaryBusy_ = true;
    db_ = db;
    condition_ = condition;
    // The caller query runs before the grids are cleared. The grids are emptied whether or not it
    // succeeds, so a failed rebuild leaves them empty.
    const std::optional<QVector<CallerTotals>> callers = callerTotals(db, condition, error);
    clearGrids();
    std::optional<QVector<ClassTotals>> classes;
    // The class totals are queried only when there are callers. With no matching tickets, all
    // grids stay empty and the call returns true.
    if (callers && !callers->isEmpty())
        classes = classTotals(db, condition, error);
    // The grids are filled only when both queries succeeded. If the class query fails, the caller
    // grid stays empty as well.
    if (classes) {
        {
            NoRedraw noRedraw(msgCallerSummary);
            for (qsizetype r = 0; r < callers->size(); ++r)
                appendRow(msgCallerSummary, totalsCells((*callers)[r].caller, (*callers)[r].totals),
                          bandColour(r));
            // Setting the current cell here, while summaryBusy_ is still true, emits
            // callerCellChanged. Listeners can tell this move from a user's click by checking
            // summaryBusy.
            msgCallerSummary->setCurrentCell(0, 1);
        }
        fillClassGrid(msgSummary[0], *classes);
    }
    summaryBusy_ = false;
    // The result is true when the callers were read and either there were none or the class totals
    // were also read. It is false when either query failed, and error then holds the database's
    // error.
    return callers && (callers->isEmpty() || classes);
}

bool StatisticsTab::showCallerClasses(int row, QSqlError* error) {
    // item is null for a row that has no cell, for example -1 after the grid was emptied. In that
    // case the third grid is left empty and the call returns true.
    const QTableWidgetItem* caller = msgCallerSummary->item(row, 0);
    msgSummary[1]->setRowCount(0);
    if (!caller)
        return true;
    const std::optional<QVector<ClassTotals>> classes =
        classTotals(db_, withCaller(condition_, caller->text()), error);
    if (!classes)
        return false;
    // An empty class list leaves the grid with no rows at all, not even a total row.
    if (!classes->isEmpty())
        fillClassGrid(msgSummary[1], *classes);
    return true;
}

void StatisticsTab::fillClassGrid(QTableWidget* grid, const QVector<ClassTotals>& rows) {
    NoRedraw noRedraw(grid);
    for (qsizetype r = 0; r < rows.size(); ++r)
        appendRow(grid, totalsCells(TicketClassName(rows[r].ticketClass), rows[r].totals), bandColour(r));
    // The total row sums the rows shown, using sumOf. Its tooltip-coloured background sets it
    // apart from the banded rows.
    appendRow(grid, totalsCells(TicketText::GrandTotal, sumOf(rows)),
              QToolTip::palette().color(QPalette::ToolTipBase));
    grid->setCurrentCell(0, 0);
}

QVector<QStringList> StatisticsTab::callerGridRows() const {
    QVector<QStringList> rows;
    QStringList header;
    // A header item that is missing gives an empty text, so every exported row, the header
    // included, has five cells.
    for (int c = 0; c < GridColumns; ++c)
        header.append(msgCallerSummary->horizontalHeaderItem(c)
                          ? msgCallerSummary->horizontalHeaderItem(c)->text()
                          : QString());
    rows.append(header);
    for (int r = 0; r < msgCallerSummary->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < GridColumns; ++c)
            cells.append(msgCallerSummary->item(r, c) ? msgCallerSummary->item(r, c)->text() : QString());
        rows.append(cells);
    }
    return rows;
}

} // namespace pabx
