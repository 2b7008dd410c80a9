/*
 * Wraps QTableWidget so callers address the header as row 0 and data rows from 1, and translates
 * every call to the widget's zero-based rows. Cells are created on first write and take their
 * column's stored alignment and, in fixed columns, the fixed shade. The header height is the
 * larger of the view's request and what each column's wrapped header text needs. It is measured
 * again whenever a header's text or its column's width changes. Event overrides turn Enter and
 * double clicks into editRequested and report presses, hovered columns and scrolling as signals.
 */
#include "params/grid/FlexGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace pabx {

int twipsToPixels(int twips, const QWidget* widget) {
    // With no widget, 96 dpi is assumed. At 1440 twips per inch, 600 twips at 96 dpi come to 40
    // pixels.
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return int(std::lround(double(twips) * dpi / 1440.0));
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    // Headers wrap: a narrow column's Chinese header stands one character per line.
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // Columns as narrow as the views ask for (a switch column is 350 twips).
    horizontalHeader()->setMinimumSectionSize(0);
    // Tab leaves the grid instead of walking its cells: the cursor stays where the edit cycle put
    // it when the floating editor hides and hands the focus back.
    setTabKeyNavigation(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
}

void FlexGrid::reset(int cols, int fixedCols) {
    // clear() also drops the header items, so empty ones are put back at the end for setHeaderText
    // to fill.
    clear();
    setRowCount(0);
    setColumnCount(cols);
    // The count is clamped: 3 fixed columns in a 2-column grid become 2, and a negative count
    // becomes 0.
    fixedCols_ = std::clamp(fixedCols, 0, cols);
    alignments_ = QList<Qt::Alignment>(cols, Qt::AlignLeft | Qt::AlignVCenter);
    headerNeeds_ = QList<int>(cols, 0);
    for (int c = 0; c < cols; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem());
}

int FlexGrid::row() const {
    // Widget row r is grid row r + 1; with no current cell the result is 0, the header.
    return currentRow() < 0 ? 0 : currentRow() + 1;
}

int FlexGrid::col() const {
    return std::max(currentColumn(), 0);
}

void FlexGrid::setCursor(int row, int col) {
    // The header row and any out-of-range position are ignored, and the cursor stays where it was.
    if (row >= 1 && row < rows() && col >= 0 && col < cols())
        setCurrentCell(row - 1, col);
}

void FlexGrid::advanceRow() {
    if (!isLastRow())
        setCursor(row() + 1, col());
}

void FlexGrid::setTopRow(int row) {
    // The scroll uses the cursor's column, so the horizontal position follows the cursor.
    if (row >= 1 && row < rows())
        scrollTo(model()->index(row - 1, std::max(col(), 0)), QAbstractItemView::PositionAtTop);
}

void FlexGrid::selectColumns(int row, int first, int last) {
    if (row < 1 || row >= rows())
        return;
    setCursor(row, first);
    clearSelection();
    // last is capped at the final column, so a large value selects to the end of the row.
    setRangeSelected(QTableWidgetSelectionRange(row - 1, first, row - 1, std::min(last, cols() - 1)), true);
}

QString FlexGrid::text(int row, int col) const {
    if (col < 0 || col >= cols())
        return {};
    // Row 0 reads the header item. A data cell never written reads as an empty string, and no item
    // is created for it.
    if (row == 0)
        return horizontalHeaderItem(col) ? horizontalHeaderItem(col)->text() : QString();
    const QTableWidgetItem* it = row >= 1 && row < rows() ? item(row - 1, col) : nullptr;
    return it ? it->text() : QString();
}

QTableWidgetItem* FlexGrid::cell(int row, int col) {
    // Returns nullptr for the header and for out-of-range positions, so setText and
    // setCellBackground skip them.
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return nullptr;
    QTableWidgetItem* it = item(row - 1, col);
    if (!it) {
        it = new QTableWidgetItem();
        it->setTextAlignment(alignments_.value(col, Qt::AlignLeft | Qt::AlignVCenter));
        // The fixed shade is applied only when the item is created; a later setCellBackground
        // overwrites it.
        if (col < fixedCols_)
            it->setBackground(FixedCellColour);
        setItem(row - 1, col, it);
    }
    return it;
}

void FlexGrid::setText(int row, int col, const QString& text) {
    // Header text goes through setHeaderText so that the header height is measured again.
    if (row == 0) {
        setHeaderText(col, text);
        return;
    }
    if (QTableWidgetItem* it = cell(row, col))
        it->setText(text);
}

void FlexGrid::appendRow(const QStringList& texts) {
    // The new row is rows() - 1 after the grow. Missing texts still create items, with empty text.
    setRowCount(rowCount() + 1);
    const int row = rows() - 1;
    for (int c = 0; c < cols(); ++c)
        setText(row, c, texts.value(c));
}

void FlexGrid::appendRows(const QList<QStringList>& rows) {
    const int first = this->rows();
    // The row count is set once for the whole list, and then each cell is filled.
    setRowCount(rowCount() + int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < cols(); ++c)
            setText(first + r, c, rows[r].value(c));
}

QColor FlexGrid::cellBackground(int row, int col) const {
    // An unwritten cell gives an invalid QColor and does not create an item.
    const QTableWidgetItem* it = row >= 1 && row < rows() ? item(row - 1, col) : nullptr;
    return it ? it->background().color() : QColor();
}

void FlexGrid::setCellBackground(int row, int col, const QColor& colour) {
    if (QTableWidgetItem* it = cell(row, col))
        it->setBackground(colour);
}

void FlexGrid::setHeaderText(int col, const QString& text) {
    if (QTableWidgetItem* it = horizontalHeaderItem(col)) {
        it->setText(text);
        measureHeader(col);
    }
}

void FlexGrid::setHeaderHeightTwips(int twips) {
    headerHeight_ = twipsToPixels(twips, this);
    applyHeaderHeight();
}

void FlexGrid::setColWidthTwips(int col, int twips) {
    setColumnWidth(col, twipsToPixels(twips, this));
    measureHeader(col);
}

void FlexGrid::measureHeader(int col) {
    const QTableWidgetItem* it = horizontalHeaderItem(col);
    if (col < 0 || col >= headerNeeds_.size() || !it)
        return;
    // The padding is taken off the width for wrapping and added back to the height. A 40-pixel
    // column wraps at 32 pixels; if that takes 45 pixels of lines, the column needs 53.
    constexpr int Padding = 8;
    const int width = columnWidth(col) - Padding;
    const QFontMetrics metrics(horizontalHeader()->font());
    // A narrow column (width 8 pixels or less) or an empty header needs nothing. The 1 << 20
    // height leaves only the width to limit the wrap.
    headerNeeds_[col] = width <= 0 || it->text().isEmpty()
                            ? 0
                            : metrics.boundingRect(QRect(0, 0, width, 1 << 20),
                                                   Qt::AlignCenter | Qt::TextWordWrap, it->text())
                                      .height() +
                                  Padding;
    applyHeaderHeight();
}

void FlexGrid::applyHeaderHeight() {
    // With no requested height (0), Qt sizes the header itself and the measured needs are ignored.
    if (headerHeight_ <= 0)
        return;
    int height = headerHeight_;
    for (const int need : std::as_const(headerNeeds_))
        height = std::max(height, need);
    horizontalHeader()->setFixedHeight(height);
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols())
        return;
    // AlignVCenter is always added. Existing items are realigned here, and items made later take
    // the new alignment in cell().
    alignments_[col] = alignment | Qt::AlignVCenter;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col))
            it->setTextAlignment(alignments_[col]);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // Enter is consumed here rather than passed to the base class, and becomes an edit request.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit editRequested();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler is skipped. A double click outside every cell asks for nothing.
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit editRequested();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    // Emitted before the base handler moves the cursor, so listeners react to the press first.
    emit pressed();
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    const int column = columnAt(event->position().toPoint().x());
    if (column >= 0)
        emit mouseOverColumn(column);
    QTableWidget::mouseMoveEvent(event);
}

namespace {
// Shades from the first non-fixed column through lastCol, with updates off meanwhile so the grid
// repaints once. Odd rows, starting with row 1, get the odd colour.
void band(FlexGrid& grid, int lastCol) {
    grid.setUpdatesEnabled(false);
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = grid.fixedCols(); c <= lastCol; ++c)
            grid.setCellBackground(r, c, r % 2 ? BandOddColour : BandEvenColour);
    grid.setUpdatesEnabled(true);
}
} // namespace

void BandGridRows(FlexGrid& grid) {
    band(grid, grid.cols() - 1);
    if (grid.rows() >= 2)
        grid.setCursor(1, 1);
}

void BandGridRowsKeepCursor(FlexGrid& grid, int row, int col) {
    // The last column is cols() - fixedCols(), capped at cols() - 1. With 5 columns and 1 fixed,
    // columns 1 to 4 are shaded; with none fixed, columns 0 to 4.
    band(grid, std::min(grid.cols() - grid.fixedCols(), grid.cols() - 1));
    grid.setCursor(row, col);
}

} // namespace pabx
