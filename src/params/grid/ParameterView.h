#pragma once

#include <QString>

namespace pabx {

class ParameterPanel;

// The cell a double-click, Enter or commit is about. Views 2-9 speak of their data index
// (row - 1, counted from 0); the system parameter view speaks of the grid row itself.
struct GridCell {
    int row = 0; // grid row, 1 = first data row
    int column = 0;
    QString text; // the cell's text when the edit began
    int dataIndex() const { return row - 1; }
};

// Title and body of the balloon tip over a grid column.
struct ColumnTip {
    QString title;
    QString text;
};

// What one switch table supplies to be shown and edited in the parameter panel. A table is
// plugged in by writing a view (this class), the reply handlers of its table (registered with
// the dispatcher at start, writing the database and then, through
// ParameterPanel::writeShownCell, the cell of the grid while the view is shown) and their tests.
//
// The cycle: a double-click or Enter on the grid calls beginEdit (when acceptsEdit agrees); the
// view either does nothing, sends a toggle at once, opens the text editor (ShowCellEditor), the
// list (ShowCellList), or a dialog (and sets SuppressRowAdvance). Enter in the editor calls
// commit with the trimmed text, which validates and sends one setting line: the database and
// the cell change only when the switch's reply arrives.
class ParameterView {
public:
    virtual ~ParameterView() = default;

    // CurrentView code (View::...); the command map names the group box's caption.
    virtual int viewCode() const = 0;
    // Clears and fills the tool bar, lays the grid out and loads the rows; the panel fits the
    // tool bar afterwards.
    virtual void build() = 0;
    // Whether a double-click or Enter on the cursor's cell reaches beginEdit; the row advance
    // after it applies either way.
    virtual bool acceptsEdit(const GridCell& cell, int rows) const { return true; }
    virtual void beginEdit(const GridCell& cell) = 0;
    // Enter in the text editor, with the text trimmed of blanks; runs for every Enter.
    virtual void commit(const GridCell& cell, const QString& text) = 0;
    // A click on tool-bar button index (1-based; separators count).
    virtual void toolbarClicked(int index) = 0;
    // An entry chosen from the drop-down menu of button index; the panel has already hidden the
    // editor, made the entry the button's caption and fitted the tool bar.
    virtual void menuChosen(int index, const QString& entry) {}
    // An entry chosen in the floating list.
    virtual void listChosen(const QString& entry) {}
    // Balloon tip of a grid column; empty for views without column tips.
    virtual ColumnTip columnTip(int column) const { return {}; }
};

} // namespace pabx
