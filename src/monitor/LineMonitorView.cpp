/*
 * Draws LineState into three fixed-size grids and a legend. Trunks are on the left, the extension
 * grid with its 256-port page and indicator column is in the middle, the call overview is on the
 * right, and the live ticket grid sits below and fills the rest. Each LineState change signal
 * repaints at most one cell, reading text and colour back from LineState. The page tab changes
 * which 256 ports the extension grid shows and redraws all of them. placeControls recomputes the
 * layout on construction, on resize and when a ticket grid is handed in.
 */
#include "monitor/LineMonitorView.h"

#include "monitor/LineColors.h"
#include "monitor/LineState.h"
#include "monitor/MonitorTexts.h"
#include "monitor/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>

namespace pabx {

namespace {
constexpr int GridRows = 16;
constexpr int PagePorts = 256;
constexpr int IndicatorColumn = 16;
constexpr int OverviewRows = 11;
constexpr int OverviewColumns = 3;

// Layout of the view, in twips.
constexpr int Margin = 120;
constexpr int Gap = 120;
constexpr int RightMargin = 100;
constexpr int BottomMargin = 100;
constexpr int TrunkColumnWidth = 530;
constexpr int ExtColumnWidth = 665;
constexpr int IndicatorColumnWidth = 300;
constexpr int ExtRowHeight = 220;
constexpr int OverviewColumnWidth = 5250;
constexpr int OverviewRowHeight = 322;

// Creates an item for every cell up front, because the draw and alignment helpers write to item(r,
// c) without checking for null.
QTableWidget* makeGrid(int rows, int columns, const QString& tip, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setToolTip(tip);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    // A minimum section size of 1 lets the twips-derived rows and columns be smaller than the
    // style's default minimum.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            grid->setItem(r, c, new QTableWidgetItem);
    }
    return grid;
}

void setAlignment(QTableWidget* grid, Qt::Alignment alignment) {
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->item(r, c)->setTextAlignment(alignment);
    }
}

void paintCell(QTableWidgetItem* item, const QString& text, const std::optional<QColor>& color) {
    item->setText(text);
    // Without a colour the cell gets an empty brush, which returns it to the grid's own
    // background.
    item->setBackground(color ? QBrush(*color) : QBrush());
}

// Size of a grid showing all its cells, frame included.
QSize gridExtent(const QTableWidget* grid) {
    // Counts the frame on both sides; with headers hidden and scroll bars off, this size shows
    // every cell exactly.
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r)
        height += grid->rowHeight(r);
    return {width, height};
}
} // namespace

LineMonitorView::LineMonitorView(LineState& state, QWidget* parent)
    : QWidget(parent), state_(state), trunkGrid_(makeGrid(GridRows, 2, MonitorText::TrunkGridTip, this)),
      tabUserDisplaySwitch_(new QTabBar(this)),
      extGrid_(makeGrid(GridRows, IndicatorColumn + 1, MonitorText::ExtGridTip, this)),
      overviewGrid_(makeGrid(OverviewRows, OverviewColumns, MonitorText::OverviewTip, this)),
      legend_(buildLegend()) {
    trunkGrid_->setObjectName(QStringLiteral("MSFlexGrid1_0"));
    extGrid_->setObjectName(QStringLiteral("MSFlexGrid1_1"));
    overviewGrid_->setObjectName(QStringLiteral("MSFlexGrid1_2"));
    tabUserDisplaySwitch_->setObjectName(QStringLiteral("tabUserDisplaySwitch"));
    buildTrunkGrid();
    buildExtGrid();
    buildOverviewGrid();

    tabUserDisplaySwitch_->addTab(MonitorText::FirstPage);
    tabUserDisplaySwitch_->setTabToolTip(0, MonitorText::FirstPageTip);
    tabUserDisplaySwitch_->addTab(MonitorText::SecondPage);
    tabUserDisplaySwitch_->setTabToolTip(1, MonitorText::SecondPageTip);
    tabUserDisplaySwitch_->setDrawBase(false);
    tabUserDisplaySwitch_->setExpanding(false);
    connect(tabUserDisplaySwitch_, &QTabBar::currentChanged, this, &LineMonitorView::showPage);

    connect(&state_, &LineState::extCellChanged, this, &LineMonitorView::drawExtCell);
    connect(&state_, &LineState::trunkCellChanged, this, &LineMonitorView::drawTrunkCell);
    connect(&state_, &LineState::indicatorChanged, this, &LineMonitorView::drawIndicator);
    connect(&state_, &LineState::overviewChanged, this, &LineMonitorView::drawOverview);
    placeControls();
}

void LineMonitorView::buildTrunkGrid() {
    for (int c = 0; c < trunkGrid_->columnCount(); ++c)
        trunkGrid_->setColumnWidth(c, twipsToPixels(TrunkColumnWidth, this));
    for (int r = 0; r < GridRows; ++r)
        trunkGrid_->setRowHeight(r, twipsToPixelsY(ExtRowHeight, this));
    setAlignment(trunkGrid_, Qt::AlignCenter);
    // Fixed to the sum of its cells, so the grid neither scrolls nor leaves blank space; at 96 DPI
    // each column is 35 pixels wide and each row 15 pixels high.
    trunkGrid_->setFixedSize(gridExtent(trunkGrid_));
}

void LineMonitorView::buildExtGrid() {
    QFont small = extGrid_->font();
    // The trunk grid takes the same smaller font; its sizes were already fixed from twips, not
    // from its font.
    small.setPointSizeF(7.8);
    extGrid_->setFont(small);
    trunkGrid_->setFont(small);
    for (int c = 0; c < IndicatorColumn; ++c)
        extGrid_->setColumnWidth(c, twipsToPixels(ExtColumnWidth, this));
    extGrid_->setColumnWidth(IndicatorColumn, twipsToPixels(IndicatorColumnWidth, this));
    for (int r = 0; r < GridRows; ++r) {
        extGrid_->setRowHeight(r, twipsToPixelsY(ExtRowHeight, this));
        extGrid_->item(r, IndicatorColumn)->setBackground(LineColor::IndicatorOff);
        extGrid_->item(r, IndicatorColumn)->setForeground(Qt::black);
    }
    setAlignment(extGrid_, Qt::AlignCenter);
    extGrid_->setFixedSize(gridExtent(extGrid_));
}

void LineMonitorView::buildOverviewGrid() {
    for (int c = 0; c < OverviewColumns; ++c)
        overviewGrid_->setColumnWidth(c, twipsToPixels(OverviewColumnWidth, this));
    for (int r = 0; r < OverviewRows; ++r)
        overviewGrid_->setRowHeight(r, twipsToPixelsY(OverviewRowHeight, this));
    setAlignment(overviewGrid_, Qt::AlignLeft | Qt::AlignVCenter);
    // Only the height is fixed here; placeControls sets the width from the room left on the right.
    overviewGrid_->setFixedHeight(gridExtent(overviewGrid_).height());
}

QWidget* LineMonitorView::buildLegend() {
    auto* legend = new QWidget(this);
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    // Pairs each state name with the LineColor that LineState uses for it, so the legend matches
    // the grids.
    const std::pair<QString, QColor> entries[] = {{MonitorText::Idle, LineColor::Idle},
                                                  {MonitorText::OffHook, LineColor::OffHook},
                                                  {MonitorText::Ringing, LineColor::Ringing},
                                                  {MonitorText::Talking, LineColor::Talking}};
    for (const auto& [label, color] : entries) {
        auto* box = new QLabel(legend);
        box->setFixedSize(14, 14);
        box->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid #505050;").arg(color.name()));
        layout->addWidget(box);
        layout->addWidget(new QLabel(label, legend));
        layout->addSpacing(12);
    }
    layout->addStretch(1);
    return legend;
}

void LineMonitorView::setLiveTicketGrid(QWidget* grid) {
    // QPointer becomes null if the grid is deleted elsewhere, and placeControls then skips it;
    // passing null only re-lays out the other controls.
    liveTicketGrid_ = grid;
    if (grid) {
        grid->setParent(this);
        grid->show();
    }
    placeControls();
}

void LineMonitorView::placeControls() {
    const int margin = twipsToPixels(Margin, this);
    const int gap = twipsToPixels(Gap, this);
    const int tabHeight = tabUserDisplaySwitch_->sizeHint().height();
    // The grids start below the tab bar's height, so the tabs sit above the extension grid and the
    // trunk grid lines up with it.
    const int gridTop = margin + tabHeight;

    trunkGrid_->move(margin, gridTop);
    const int extLeft = trunkGrid_->geometry().right() + 1 + gap;
    tabUserDisplaySwitch_->setGeometry(extLeft, margin, extGrid_->width(), tabHeight);
    extGrid_->move(extLeft, gridTop);

    const int overviewLeft = extGrid_->geometry().right() + 1 + gap;
    // Clamped at 0, so a view narrower than the two left grids gives an empty overview rather than
    // a negative width.
    const int overviewWidth = std::max(0, width() - overviewLeft - twipsToPixels(RightMargin, this));
    overviewGrid_->setGeometry(overviewLeft, gridTop, overviewWidth, overviewGrid_->height());
    // All 33 calls stay in sight: on a narrow screen the columns give up width rather than scroll.
    const int columnRoom = (overviewWidth - 2 * overviewGrid_->frameWidth()) / OverviewColumns;
    for (int c = 0; c < OverviewColumns; ++c)
        overviewGrid_->setColumnWidth(
            c, std::max(1, std::min(twipsToPixels(OverviewColumnWidth, this), columnRoom)));

    const int legendTop =
        std::max(extGrid_->geometry().bottom(), overviewGrid_->geometry().bottom()) + 1 + gap / 2;
    legend_->setGeometry(margin, legendTop, legend_->sizeHint().width(), legend_->sizeHint().height());

    if (liveTicketGrid_) {
        const int top = legend_->geometry().bottom() + 1 + gap / 2;
        // Spans from the left margin to the right margin and down to the bottom margin, clamped so
        // that neither size goes negative.
        liveTicketGrid_->setGeometry(margin, top,
                                     std::max(0, width() - margin - twipsToPixels(RightMargin, this)),
                                     std::max(0, height() - top - twipsToPixelsY(BottomMargin, this)));
    }
}

void LineMonitorView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every resize recomputes the overview width and the ticket grid's area, since both depend on
    // width() and height().
    placeControls();
}

int LineMonitorView::pageStart() const {
    // Tab index 1 is the second page, ports 256 to 511; any other index, including -1 when there
    // are no tabs, gives the first page.
    return tabUserDisplaySwitch_->currentIndex() == 1 ? PagePorts : 0;
}

void LineMonitorView::drawExtCell(int port) {
    const int cell = port - pageStart();
    // Ports on the other page are not drawn now; showPage draws them when their tab is chosen.
    if (cell < 0 || cell >= PagePorts)
        return;
    const LineCell state = state_.extCell(port);
    // Cells fill column by column, 16 rows to a column: port 300 on the second page is cell 44,
    // which is row 12, column 2 (both counted from 0).
    paintCell(extGrid_->item(cell % GridRows, cell / GridRows), state.text, state.color);
}

void LineMonitorView::drawTrunkCell(int trunk) {
    const LineCell state = state_.trunkCell(trunk);
    // Uses the same column-wise order over 16 rows: trunk 20 is row 4 of the second column.
    paintCell(trunkGrid_->item(trunk % GridRows, trunk / GridRows), state.text, state.color);
}

void LineMonitorView::drawIndicator(int indicator) {
    const bool on = state_.indicatorOn(indicator);
    // The indicator's number is its row; when on, the cell shows that number counted from 1 on the
    // bright colour, and when off it is empty on the dark colour.
    paintCell(extGrid_->item(indicator, IndicatorColumn), on ? QString::number(indicator + 1) : QString(),
              on ? LineColor::IndicatorOn : LineColor::IndicatorOff);
}

void LineMonitorView::drawOverview(int slot) {
    // Only the text is drawn; slots fill 11 rows per column, so slot 12 is row 1, column 1 (both
    // counted from 0).
    overviewGrid_->item(slot % OverviewRows, slot / OverviewRows)->setText(state_.overview(slot).text);
}

void LineMonitorView::showPage() {
    // Repaints are held off while all 256 cells are redrawn, so the grid redraws once instead of
    // once per cell.
    extGrid_->setUpdatesEnabled(false);
    for (int cell = 0; cell < PagePorts; ++cell)
        drawExtCell(pageStart() + cell);
    extGrid_->setUpdatesEnabled(true);
}

} // namespace pabx
