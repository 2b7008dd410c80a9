/*
 * Shows and edits Dest in a four-column grid. build fills the class list, the tool bar and the
 * rows from loadDest. beginEdit opens the list for the class column and the text editor for the
 * others. commit and listChosen write each change to Dest at once, keyed by the prefix in the
 * row's prefix cell. A row with an empty prefix is a new row not yet in Dest: typing its prefix
 * inserts a record carrying the row's place and class. Deleting removes the record and rebuilds
 * the whole view.
 */
#include "params/destinations/DestView.h"

#include "core/AppState.h"
#include "core/ClassNames.h"
#include "core/Databases.h"
#include "core/Prompter.h"
#include "params/destinations/DestTable.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"

#include <QComboBox>

namespace pabx {

DestView::DestView(ParameterPanel& panel) : panel_(panel) {}

int DestView::viewCode() const {
    return View::Destinations;
}

void DestView::build() {
    QComboBox& list = panel_.cellList();
    list.clear();
    // The list holds TicketClassNames in index order, so a chosen entry converts back to its
    // number through GetTicketHeadTypeToNum.
    list.addItems(TicketClassNames());

    panel_.clearToolbar();
    panel_.addButton(ParamText::FindPrefix, ParamText::FindPrefix);
    panel_.addButton(ParamText::FindPlace, ParamText::FindPlace);
    panel_.addButton(ParamText::AddPrefix, ParamText::AddPrefix);
    panel_.addButton(ParamText::DeletePrefix, ParamText::DeletePrefix);

    FlexGrid& grid = panel_.grid();
    grid.setUpdatesEnabled(false);
    // Four columns, of which the index column is fixed.
    grid.reset(4, 1);
    grid.setHeaderHeightTwips(500);
    const QString headers[] = {ParamText::DestHeaderIndex, ParamText::DestHeaderPrefix,
                               ParamText::DestHeaderPlace, ParamText::DestHeaderClass};
    const int widths[] = {1000, 1500, 2000, 1500};
    for (int c = 0; c < 4; ++c) {
        grid.setHeaderText(c, headers[c]);
        grid.setColWidthTwips(c, widths[c]);
    }
    // The index column is a 1-based position, not a stored value, and is renumbered on every
    // rebuild.
    int position = 0;
    for (const DestRecord& record : loadDest(switchDb()))
        grid.appendRow(
            {QString::number(++position), record.prefix, record.place, TicketClassName(record.type)});
    grid.setUpdatesEnabled(true);
    BandGridRows(grid);
}

void DestView::beginEdit(const GridCell& cell) {
    if (cell.column == ClassColumn)
        panel_.ShowCellList();
    else
        panel_.ShowCellEditor();
}

void DestView::commit(const GridCell& cell, const QString& text) {
    FlexGrid& grid = panel_.grid();
    // The prefix is read before the cell is changed, so it names the record as it is stored.
    const QString prefix = grid.text(cell.row, PrefixColumn).trimmed();
    switch (cell.column) {
    case PrefixColumn:
        commitPrefix(cell, prefix, text);
        break;
    case PlaceColumn:
        // A row without a prefix has no record yet. Its place stays only in the grid until the
        // prefix is typed, and the insert then carries it.
        if (!prefix.isEmpty())
            setDestPlace(switchDb(), prefix, text);
        grid.setText(cell.row, PlaceColumn, text);
        break;
    default:
        break;
    }
}

void DestView::commitPrefix(const GridCell& cell, const QString& prefix, const QString& text) {
    // The test uses the prefix already in the row, so the text of a default prefix can never be
    // replaced.
    if (isDefaultPrefix(prefix)) {
        showMessage(ParamText::DefaultPrefixNoEdit, MsgIcon::Information);
        return;
    }
    // A record without a prefix would never classify anything; Enter on an empty cell changes nothing.
    if (text.isEmpty())
        return;
    FlexGrid& grid = panel_.grid();
    if (!prefix.isEmpty()) {
        renameDestPrefix(switchDb(), prefix, text);
    } else {
        // A new row is refused when its prefix already has a record, since every lookup would
        // reach only the first one.
        if (destExists(switchDb(), text)) {
            showMessage(ParamText::PrefixExists, MsgIcon::Information);
            return;
        }
        const DestRecord record{text, grid.text(cell.row, PlaceColumn),
                                GetTicketHeadTypeToNum(grid.text(cell.row, ClassColumn)).toInt()};
        insertDest(switchDb(), record);
    }
    grid.setText(cell.row, PrefixColumn, text);
}

void DestView::listChosen(const QString& entry) {
    FlexGrid& grid = panel_.grid();
    const int row = grid.row();
    // Row 0 is the header, so a cursor there changes nothing.
    if (row < 1)
        return;
    grid.setText(row, grid.col(), entry);
    const QString prefix = grid.text(row, PrefixColumn).trimmed();
    // For a new row without a prefix, the class stays in the grid and is stored when the prefix is
    // typed.
    if (!prefix.isEmpty())
        setDestType(switchDb(), prefix, GetTicketHeadTypeToNum(entry).toInt());
}

void DestView::toolbarClicked(int index) {
    switch (index) {
    case FindPrefixButton:
        find(PrefixColumn, ParamText::FindPrefix, ParamText::FindPrefixPrompt, ParamText::PrefixNotFound);
        break;
    case FindPlaceButton:
        find(PlaceColumn, ParamText::FindPlace, ParamText::FindPlacePrompt, ParamText::PlaceNotFound);
        break;
    case AddButton:
        addRow();
        break;
    case DeleteButton:
        deleteRow();
        break;
    default:
        break;
    }
}

void DestView::find(int column, const QString& title, const QString& prompt, const QString& notFound) {
    const std::optional<QString> answer = askText(title, prompt);
    if (!answer || answer->isEmpty())
        return;
    FlexGrid& grid = panel_.grid();
    for (int r = 1; r < grid.rows(); ++r) {
        // Matching is exact and runs from the top. The first hit is scrolled to and selected from
        // the prefix column to the last column.
        if (grid.text(r, column) == *answer) {
            grid.setTopRow(r);
            grid.selectColumns(r, PrefixColumn, grid.cols() - 1);
            return;
        }
    }
    showMessage(notFound, MsgIcon::Information);
}

void DestView::addRow() {
    FlexGrid& grid = panel_.grid();
    // The header row makes the old row count equal the new row's 1-based position: with three
    // records, rows() is 4 and the new row shows "4".
    grid.appendRow({QString::number(grid.rows()), QString(), QString(), ParamText::NewRowClass});
    const int row = grid.rows() - 1;
    grid.setCursor(row, PrefixColumn);
    grid.setTopRow(row);
}

void DestView::deleteRow() {
    FlexGrid& grid = panel_.grid();
    const QString prefix = grid.text(grid.row(), PrefixColumn);
    if (isDefaultPrefix(prefix)) {
        showMessage(ParamText::DefaultPrefixNoDelete, MsgIcon::Information);
        return;
    }
    if (askDestructive(ParamText::ConfirmDeletePrefix(prefix), MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    deleteDest(switchDb(), prefix);
    // Reloading from Dest renumbers the index column. New rows that never got a prefix are not in
    // Dest, so they vanish.
    panel_.showView(viewCode());
}

} // namespace pabx
