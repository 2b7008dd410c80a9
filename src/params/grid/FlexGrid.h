#pragma once

#include <QColor>
#include <QTableWidget>

namespace pabx {

// Screen sizes of the parameter views are given in twips (1/1440 inch).
int twipsToPixels(int twips, const QWidget* widget);

// The parameter grid, addressed as the views know it: row 0 is the one fixed header row, data
// rows are 1 to rows() - 1, and the first fixedCols() columns are fixed (shaded like the header).
// A double-click on a cell, or Enter while the grid has the focus, asks for an edit.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Empties the grid down to its header row, with the given layout.
    void reset(int cols, int fixedCols);
    int rows() const { return rowCount() + 1; }
    int cols() const { return columnCount(); }
    int fixedCols() const { return fixedCols_; }

    // The cursor; row 0 when there is no data row.
    int row() const;
    int col() const;
    void setCursor(int row, int col);
    bool isLastRow() const { return row() >= rows() - 1; }
    // Moves the cursor one row down unless it is on the last row.
    void advanceRow();
    // Scrolls a row to the top of the visible area.
    void setTopRow(int row);
    // Selects the columns first..last of a row, with the cursor on its first column.
    void selectColumns(int row, int first, int last);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    void appendRow(const QStringList& texts);
    // Many rows at once (a whole table): the grid grows once, not row by row.
    void appendRows(const QList<QStringList>& rows);
    // Removes a data row; the rows below move up.
    void deleteRow(int row);
    // The first data row whose cell in the column shows the text; 0 when none does.
    int findRow(int col, const QString& text) const;
    QColor cellBackground(int row, int col) const;
    void setCellBackground(int row, int col, const QColor& colour);
    // The text colour of a cell; an invalid colour is the grid's normal text colour.
    QColor cellForeground(int row, int col) const;
    void setCellForeground(int row, int col, const QColor& colour);

    void setHeaderText(int col, const QString& text);
    // The header row is at least this high, and higher where a header needs more lines at its
    // column's width, so no header is ever clipped.
    void setHeaderHeightTwips(int twips);
    void setColWidthTwips(int col, int twips);
    // Alignment of the data cells of a column (headers are centred).
    void setColAlignment(int col, Qt::Alignment alignment);

signals:
    void editRequested();
    void mouseOverColumn(int column);
    void pressed();
    void scrolled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QTableWidgetItem* cell(int row, int col);
    void measureHeader(int col);
    void applyHeaderHeight();

    int fixedCols_ = 0;
    int headerHeight_ = 0;   // as the view asked, in pixels; 0: Qt's own
    QList<int> headerNeeds_; // per column, the height its wrapped header text needs
    QList<Qt::Alignment> alignments_;
};

// Shades the data rows alternately (odd rows white, even rows light blue) from the first
// non-fixed column to the last, then puts the cursor on row 1, column 1 when there is a data row.
void BandGridRows(FlexGrid& grid);
// The same shading, ending each row at column cols() - fixedCols(); the cursor goes to row, col.
void BandGridRowsKeepCursor(FlexGrid& grid, int row, int col);

// Lays a table view's grid out (one fixed column, every column centred, the columns' headers and
// widths in twips, the header row's height) and fills it with the rows, shaded by BandGridRows.
// Columns: a list of column definitions with `header` and `widthTwips`.
template <typename Columns>
void layOutTableGrid(FlexGrid& grid, const Columns& columns, int headerHeightTwips,
                     const QList<QStringList>& rows) {
    grid.setUpdatesEnabled(false);
    grid.reset(int(columns.size()), 1);
    grid.setHeaderHeightTwips(headerHeightTwips);
    for (int c = 0; c < int(columns.size()); ++c) {
        grid.setHeaderText(c, columns[c].header);
        grid.setColWidthTwips(c, columns[c].widthTwips);
        grid.setColAlignment(c, Qt::AlignCenter);
    }
    grid.appendRows(rows);
    BandGridRows(grid);
    grid.setUpdatesEnabled(true);
}

inline const QColor BandOddColour = QColor(255, 255, 255);
inline const QColor BandEvenColour = QColor(221, 235, 247);
inline const QColor FixedCellColour = QColor(240, 240, 240);

} // namespace pabx
