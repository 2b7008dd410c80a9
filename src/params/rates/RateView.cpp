/*
 * Shows PabxFee in the panel's grid and turns the operator's edits into staged changes in the
 * table. Record rows start at grid row 1, numbered by their position in loadRates' order, and the
 * first DefaultRows of them are the protected default prefixes. Typed values pass
 * rateInputProblem, are parsed by setRateField and stored with the record marked ToWrite; deletion
 * only marks ToDelete. The listener set in the constructor lets RateParameters update rows when
 * the switch replies, and the destructor clears it so that no reply calls into a destroyed view.
 */
#include "params/rates/RateView.h"

#include "core/AppState.h"
#include "core/ClassNames.h"
#include "core/Prompter.h"
#include "link/CommandSink.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/rates/RateCodec.h"
#include "params/rates/RateColumns.h"
#include "params/rates/RateParameters.h"
#include "params/rates/RateTexts.h"

#include <QComboBox>

namespace pabx {

namespace {

struct Column {
    QString header;
    int widthTwips;
};

} // namespace

RateView::RateView(ParameterPanel& panel, RateParameters& rates, CommandSink& sink, BatchLink& link)
    : panel_(panel), rates_(rates), sink_(sink), link_(link) {
    // Both callbacks capture this; the destructor replaces them with empty functions.
    rates_.setListener({[this](const RateRecord& record, bool added) { showEntry(record, added); },
                        [this](const QString& prefix) {
                            showRemoval(prefix);
                        }});
}

RateView::~RateView() {
    rates_.setListener({});
}

int RateView::viewCode() const {
    return View::RateTable;
}

void RateView::build() {
    QComboBox& list = panel_.cellList();
    list.clear();
    // The drop-down offered for the Class column; the chosen entry arrives in listChosen.
    list.addItems(RateClassNames());

    panel_.clearToolbar();
    panel_.addButton(RateText::AddButton, RateText::AddButton);
    panel_.addButton(RateText::DeleteButton, RateText::DeleteButton);
    panel_.addButton(RateText::SaveButton, ParamText::SaveParametersTip);
    panel_.addButton(RateText::DownloadButton, RateText::DownloadTip);
    panel_.addButton(RateText::ExtractButton, RateText::ExtractTip);
    // A rebuilt tool bar keeps the download button disabled while a download is still running.
    panel_.setButtonEnabled(DownloadButton, !downloading_);

    FlexGrid& grid = panel_.grid();
    grid.setUpdatesEnabled(false);
    const Column columns[RateColumn::Count] = {
        {RateText::HeaderIndex, 1000},        {RateText::HeaderPrefix, 1500},
        {RateText::HeaderName, 2000},         {RateText::HeaderClass, 1500},
        {RateText::HeaderFirstSeconds, 1500}, {RateText::HeaderFirstPrice, 1500},
        {RateText::HeaderNextSeconds, 1500},  {RateText::HeaderNextPrice, 1500},
        {RateText::HeaderHandFee, 1500},      {RateText::HeaderAddFee, 1500},
        {RateText::HeaderAddPercent, 1500},   {RateText::HeaderState, 1000},
    };
    grid.reset(RateColumn::Count, 1);
    grid.setHeaderHeightTwips(500);
    for (int c = 0; c < RateColumn::Count; ++c) {
        grid.setHeaderText(c, columns[c].header);
        grid.setColWidthTwips(c, columns[c].widthTwips);
        grid.setColAlignment(c, Qt::AlignCenter);
    }
    QList<QStringList> rows;
    for (const RateRecord& record : loadRates(rates_.database()))
        rows.append(rateRowTexts(record, int(rows.size()) + 1));
    grid.appendRows(rows);
    grid.setUpdatesEnabled(true);
    BandGridRows(grid);
}

void RateView::beginEdit(const GridCell& cell) {
    // Index, Prefix, Name and Class of a default row stay fixed; its times, prices and fees remain
    // editable.
    if (cell.dataIndex() < DefaultRows && cell.column <= RateColumn::Class) {
        showMessage(RateText::DefaultRowProtected, MsgIcon::Information);
        return;
    }
    switch (cell.column) {
    case RateColumn::Index:
    // Index and State take no typing; State changes only through storeChange, commitPrefix,
    // deleteRow and the switch's replies.
    case RateColumn::State:
        return;
    case RateColumn::Class:
        panel_.ShowCellList();
        return;
    default:
        panel_.ShowCellEditor();
        return;
    }
}

void RateView::commit(const GridCell& cell, const QString& text) {
    FlexGrid& grid = panel_.grid();
    // Read before the cell changes, so for the Prefix column this is the old prefix.
    const QString prefix = grid.text(cell.row, RateColumn::Prefix).trimmed();
    if (cell.column == RateColumn::Prefix) {
        commitPrefix(cell.row, prefix, text);
        return;
    }
    // Only Name and FirstSeconds through AddPercent reach the check; Class goes through
    // listChosen.
    if (cell.column < RateColumn::Name || cell.column == RateColumn::Class ||
        cell.column >= RateColumn::State)
        return;
    if (const std::optional<QString> problem = rateInputProblem(cell.column, text)) {
        showMessage(*problem, MsgIcon::Information);
        return;
    }
    // A row whose prefix was never entered keeps its values in its cells until it is stored.
    std::optional<RateRecord> record = prefix.isEmpty() ? std::nullopt : findRate(rates_.database(), prefix);
    RateRecord shown = record.value_or(RateRecord{});
    setRateField(shown, cell.column, text);
    grid.setText(cell.row, cell.column, rateCellText(shown, cell.column));
    if (record)
        storeChange(cell.row, prefix, shown, cell.column != RateColumn::Name);
}

void RateView::commitPrefix(int row, const QString& prefix, const QString& text) {
    if (const std::optional<QString> problem = rateInputProblem(RateColumn::Prefix, text)) {
        showMessage(*problem, MsgIcon::Information);
        return;
    }
    // Two records with one prefix could never be told apart again: a prefix is taken once.
    if (text != prefix && findRate(rates_.database(), text)) {
        showMessage(ParamText::PrefixExists, MsgIcon::Information);
        return;
    }
    FlexGrid& grid = panel_.grid();
    if (!prefix.isEmpty()) {
        std::optional<RateRecord> record = findRate(rates_.database(), prefix);
        if (!record)
            return;
        record->prefix = text;
        // The record is found under the old prefix and stored with the new one, marked to be
        // written.
        storeChange(row, prefix, *record, true);
    } else {
        RateRecord record;
        // Same parsing as commit, applied to the texts the new row's cells hold.
        for (int column = RateColumn::Name; column < RateColumn::State; ++column)
            setRateField(record, column, grid.text(row, column));
        record.prefix = text;
        record.state = RateState::ToWrite;
        // On failure the prefix cell stays empty, so the row remains a grid-only row.
        if (!insertRate(rates_.database(), record))
            return;
        grid.setText(row, RateColumn::State, ParamText::Flagged);
    }
    // Written only after the table accepted the prefix, so a rejected prefix leaves the old cell
    // text.
    grid.setText(row, RateColumn::Prefix, text);
}

void RateView::storeChange(int row, const QString& prefix, RateRecord record, bool mark) {
    if (mark)
        record.state = RateState::ToWrite;
    // The mark appears only when the record was both marked and stored.
    if (storeRate(rates_.database(), prefix, record) && mark)
        panel_.grid().setText(row, RateColumn::State, ParamText::Flagged);
}

void RateView::listChosen(const QString& entry) {
    FlexGrid& grid = panel_.grid();
    const int row = grid.row();
    if (row < 1)
        return;
    // For a row without a prefix the cell alone holds the class until commitPrefix reads it.
    grid.setText(row, grid.col(), entry);
    const QString prefix = grid.text(row, RateColumn::Prefix).trimmed();
    if (prefix.isEmpty())
        return;
    if (std::optional<RateRecord> record = findRate(rates_.database(), prefix)) {
        setRateField(*record, RateColumn::Class, entry);
        storeChange(row, prefix, *record, true);
    }
}

void RateView::toolbarClicked(int index) {
    switch (index) {
    case AddButton:
        addRow();
        break;
    case DeleteButton:
        deleteRow();
        break;
    case SaveButton:
        sink_.SendCommand(ParamText::SaveCommand);
        break;
    case DownloadButton:
        download();
        break;
    case ExtractButton:
        extract();
        break;
    default:
        break;
    }
}

void RateView::addRow() {
    FlexGrid& grid = panel_.grid();
    // grid.rows() before the append is the new row's index, which is also its number; with five
    // records, rows() is 6 and the new row is row 6, numbered 6.
    grid.appendRow(newRateRowTexts(grid.rows()));
    grid.setCursor(grid.rows() - 1, RateColumn::Prefix);
    panel_.beginEdit();
}

void RateView::deleteRow() {
    FlexGrid& grid = panel_.grid();
    const int row = grid.row();
    if (row < 1)
        return;
    // Rows 1 to DefaultRows hold the default prefixes.
    if (row <= DefaultRows) {
        showMessage(RateText::DefaultRowNoDelete, MsgIcon::Information);
        return;
    }
    const QString prefix = grid.text(row, RateColumn::Prefix).trimmed();
    // A row whose prefix was never entered exists only in the grid.
    if (prefix.isEmpty()) {
        grid.deleteRow(row);
        return;
    }
    const QString question =
        ParamText::ConfirmDeletePrefix(prefix) + QLatin1Char('\n') + RateText::DeleteAfterDownload;
    if (askDestructive(question, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return;
    std::optional<RateRecord> record = findRate(rates_.database(), prefix);
    if (!record)
        return;
    // The record stays in the table and the grid; after a download, the switch's type-74 reply
    // removes it through handleRemoval and showRemoval.
    record->state = RateState::ToDelete;
    if (storeRate(rates_.database(), prefix, *record))
        grid.setText(row, RateColumn::State, ParamText::Flagged);
}

void RateView::download() {
    if (downloading_)
        return;
    // Guards against a second download starting while rates_.download is still running.
    downloading_ = true;
    panel_.setButtonEnabled(DownloadButton, false);
    rates_.download(link_);
    downloading_ = false;
    // The operator may have opened another view while the download ran; its buttons stay as they are.
    if (appState().CurrentView == viewCode())
        panel_.setButtonEnabled(DownloadButton, true);
}

void RateView::extract() {
    FlexGrid& grid = panel_.grid();
    for (int row = 1; row < grid.rows(); ++row)
        paintRow(row, RateText::NotReportedColour);
    sink_.SendCommand(RateExtractCommand);
}

void RateView::paintRow(int row, const QColor& colour) {
    FlexGrid& grid = panel_.grid();
    // The Index column is left uncoloured.
    for (int column = RateColumn::Prefix; column < RateColumn::Count; ++column)
        grid.setCellForeground(row, column, colour);
}

void RateView::showEntry(const RateRecord& record, bool added) {
    // RateParameters has already stored the record; another view needs no grid change, and build
    // reloads the table later.
    if (appState().CurrentView != viewCode())
        return;
    FlexGrid& grid = panel_.grid();
    int row = added ? 0 : grid.findRow(RateColumn::Prefix, record.prefix);
    if (added) {
        grid.appendRow(rateRowTexts(record, grid.rows()));
        row = grid.rows() - 1;
    } else if (row > 0) {
        // Prefix, Name and Index are left alone: the prefix matched, and handleEntry kept the
        // stored name.
        for (int column = RateColumn::Class; column < RateColumn::Count; ++column)
            grid.setText(row, column, rateCellText(record, column));
    }
    // A default-constructed QColor undoes the grey painted by extract.
    paintRow(row, QColor());
}

void RateView::showRemoval(const QString& prefix) {
    if (appState().CurrentView == viewCode())
        panel_.grid().deleteRow(panel_.grid().findRow(RateColumn::Prefix, prefix));
}

} // namespace pabx
