/*
 * Shows one prefix list at a time in the parameter panel's grid and turns tool-bar clicks, menu
 * choices and cell edits into commands to the switch. The view never writes to the database. The
 * tables change only through PrefixLists, whose change listener redraws the grid while this view
 * is current. kind_ decides both the list shown and the list each command addresses, and build
 * resets it to kind 0.
 */
#include "params/prefixes/PrefixView.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "link/CommandSink.h"
#include "params/common/TypedChecks.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/prefixes/PrefixListCodec.h"
#include "params/prefixes/PrefixListStore.h"
#include "params/prefixes/PrefixLists.h"
#include "params/prefixes/PrefixTexts.h"

namespace pabx {

PrefixView::PrefixView(ParameterPanel& panel, PrefixLists& lists) : panel_(panel), lists_(lists) {
    // The listener captures this, so the destructor must replace it.
    lists_.setChangeListener([this] {
        // Reports that arrive while another view is shown update only the tables.
        if (appState().CurrentView == viewCode())
            showList();
    });
}

PrefixView::~PrefixView() {
    // After this, reports no longer call into a destroyed view.
    lists_.setChangeListener({});
}

int PrefixView::viewCode() const {
    return View::PrefixLists;
}

void PrefixView::build() {
    // Starts at kind 0 so that the grid matches the menu button's label, KindNames[0].
    kind_ = 0;
    panel_.clearToolbar();
    panel_.addMenuButton(PrefixText::KindNames[kind_], PrefixText::KindTip, PrefixText::KindNames);
    panel_.addSeparator();
    panel_.addButton(PrefixText::ExtractCurrent, PrefixText::ExtractCurrentTip);
    panel_.addButton(PrefixText::ExtractAll, PrefixText::ExtractAllTip);
    panel_.addButton(PrefixText::ClearCurrent, PrefixText::ClearCurrentTip);
    panel_.addButton(PrefixText::ClearAll, PrefixText::ClearAllTip);
    panel_.addButton(ParamText::SaveParameters, ParamText::SaveParametersTip);
    showList();
}

void PrefixView::showList() {
    FlexGrid& grid = panel_.grid();
    // The cell is saved before the reset so that a fixed list can return to it.
    const int row = grid.row();
    const int col = grid.col();
    // Repainting stays off while the grid is rebuilt, then resumes below.
    grid.setUpdatesEnabled(false);
    grid.reset(2, 1);
    grid.setHeaderHeightTwips(500);
    grid.setHeaderText(IndexColumn, PrefixText::HeaderIndex);
    grid.setHeaderText(NumberColumn, PrefixText::HeaderNumber);
    grid.setColWidthTwips(IndexColumn, 1000);
    grid.setColWidthTwips(NumberColumn, 2000);
    grid.setColAlignment(IndexColumn, Qt::AlignCenter);
    grid.setColAlignment(NumberColumn, Qt::AlignCenter);
    QList<QStringList> rows;
    if (isEntryKind(kind_)) {
        for (const PrefixEntry& entry : loadEntries(lists_.database(), kind_))
            rows.append({QString::number(entry.index), entry.number});
    } else {
        for (const QString& number : loadNumbers(lists_.database(), kind_))
            rows.append({QString::number(rows.size() + 1), number});
    }
    grid.appendRows(rows);
    grid.setUpdatesEnabled(true);
    // A fixed list keeps the cursor where the operator works through its entries.
    if (isEntryKind(kind_))
        BandGridRowsKeepCursor(grid, row, col);
    else
        BandGridRows(grid);
}

bool PrefixView::acceptsEdit(const GridCell&, int rows) const {
    // Accepts an edit whenever the grid has at least two rows, whatever the cell.
    return rows >= 2;
}

void PrefixView::beginEdit(const GridCell& cell) {
    // Only a fixed list's number cell opens the editor. Open lists change through the add button.
    if (cell.column == NumberColumn && isEntryKind(kind_))
        panel_.ShowCellEditor();
}

void PrefixView::commit(const GridCell& cell, const QString& text) {
    // Nothing is sent for other columns, for open lists, or for text that CheckDigits rejects for
    // lengths 0 to 16.
    if (cell.column != NumberColumn || !isEntryKind(kind_) || !CheckDigits(text, 0, MaxEntryLength))
        return;
    // The entry as numbered in its table; the switch counts its entries from 0.
    const int index = panel_.grid().text(cell.row, IndexColumn).toInt() - 1;
    // A row whose index text is not a number gives 0 - 1 = -1 and is skipped. A row showing 5
    // sends setEntryLine(kind_, 4, text).
    if (index >= 0)
        lists_.sink().SendCommand(setEntryLine(kind_, index, text));
}

void PrefixView::toolbarClicked(int index) {
    switch (index) {
    case KindButton:
        addNumber();
        break;
    case ExtractButton:
        // PrefixLists empties the local copy first only for open lists.
        lists_.extract(kind_);
        break;
    case ExtractAllButton:
        lists_.extract(PrefixKind::All);
        break;
    case ClearButton:
        // Only the switch is asked here. The local copy is emptied when its type-54 report
        // arrives.
        lists_.sink().SendCommand(clearLine(kind_));
        break;
    case ClearAllButton:
        lists_.sink().SendCommand(clearLine(PrefixKind::All));
        break;
    case SaveButton:
        lists_.sink().SendCommand(ParamText::SaveCommand);
        break;
    default:
        break;
    }
}

void PrefixView::menuChosen(int index, const QString& entry) {
    // Maps the chosen text back to its kind by position. For example, "黑名单" gives 7.
    const qsizetype kind = PrefixText::KindNames.indexOf(entry);
    // Choices from other buttons and texts that are not in KindNames are ignored.
    if (index != KindButton || kind < 0)
        return;
    kind_ = int(kind);
    showList();
}

void PrefixView::addNumber() {
    // Fixed lists take no new numbers. Their entries are only edited in the grid.
    if (kind_ == PrefixKind::Abbreviated) {
        showMessage(PrefixText::AbbreviatedEditInGrid, MsgIcon::Information);
        return;
    }
    if (kind_ == PrefixKind::Blacklist) {
        showMessage(PrefixText::BlacklistEditInGrid, MsgIcon::Information);
        return;
    }
    // A cancelled prompt gives an empty string through value_or. Surrounding blanks are removed.
    const QString number = askText(PrefixText::AddTitle, PrefixText::AddPrompt).value_or(QString()).trimmed();
    // Nothing is sent for empty text or for text that CheckDigits rejects for 1 to 15 digits.
    if (number.isEmpty() || !CheckDigits(number, 1, MaxAddedLength))
        return;
    // Only the local copy is checked, so a number the switch holds but has not reported yet
    // passes.
    if (numberListed(lists_.database(), kind_, number)) {
        showMessage(PrefixText::NumberListed, MsgIcon::Information);
        return;
    }
    // Stored and shown once the switch reports the number.
    lists_.sink().SendCommand(addNumberLine(kind_, number));
}

} // namespace pabx
