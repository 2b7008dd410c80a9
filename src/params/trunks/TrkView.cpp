/*
 * Shows and edits the trunk table for the operator. build fills the tool bar and lays out one grid
 * row per trunk from the stored rows; beginEdit and commit turn a double click or typed text into
 * a single setting line for the CommandSink, or open the group call dialog. Sent values are not
 * written to the grid here: the cell listener installed on TrunkParameters shows them once the
 * switch replies. The trunk information column is the one column that is stored and shown locally.
 */
#include "params/trunks/TrkView.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "link/CommandSink.h"
#include "link/Validation.h"
#include "params/common/BatchTexts.h"
#include "params/common/GridExport.h"
#include "params/common/IndexedRows.h"
#include "params/common/ViewBatch.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/trunks/TrkBatch.h"
#include "params/trunks/TrkColumns.h"
#include "params/trunks/TrkItems.h"
#include "params/trunks/TrkRules.h"
#include "params/trunks/TrkTexts.h"
#include "params/trunks/TrkViewDialogs.h"
#include "params/trunks/TrunkParameters.h"

#include <limits>

namespace pabx {

namespace {
constexpr int HeaderHeightTwips = 1000;
const QString InfoField = QStringLiteral("CsTrkInfo");
} // namespace

TrkView::TrkView(ParameterPanel& panel, TrunkParameters& table, CommandSink& sink, BatchLink& batchLink,
                 TrkViewDialogs& dialogs, ExtensionPorts ports)
    : panel_(panel), table_(table), sink_(sink), batchLink_(batchLink), dialogs_(dialogs),
      ports_(std::move(ports)), batch_(panel, View::Trunks, BatchButton) {
    // Routes every decoded reply cell to the panel; the destructor empties the listener again, so
    // TrunkParameters never calls into a destroyed view.
    table_.setCellListener(
        [this](int trunk, int column, const QString& text) { showCell(trunk, column, text); });
}

TrkView::~TrkView() {
    table_.setCellListener({});
}

int TrkView::viewCode() const {
    return View::Trunks;
}

void TrkView::build() {
    panel_.clearToolbar();
    panel_.addButton(BatchText::Button, BatchText::ButtonTip);
    panel_.addButton(ParamText::SaveParameters, ParamText::SaveParametersTip);
    panel_.addSeparator();
    panel_.addButton(ExportButtonText, QString());

    QList<QStringList> rows;
    // The lower bound of int min leaves the rows unfiltered from below; with a TrunkCount of 16,
    // the rows with indices up to 15 are shown.
    for (const QStringList& row : indexedRows(table_.database(), TrunkTable, trkColumnFields(),
                                              std::numeric_limits<int>::min(), appState().TrunkCount - 1))
        rows.append(trkCellTexts(row, table_.directory()));
    layOutTableGrid(panel_.grid(), trkColumns(), HeaderHeightTwips, rows);
}

void TrkView::beginEdit(const GridCell& cell) {
    const int trunk = cell.dataIndex();
    // A negative data index is a cell without a trunk row, and the cell is ignored.
    if (trunk < 0)
        return;
    switch (trkColumnAction(cell.column)) {
    case TrkAction::None:
        return;
    case TrkAction::Editor:
        panel_.ShowCellEditor();
        return;
    case TrkAction::Toggle:
        // Nothing is sent when no line comes back for the cell text.
        if (const std::optional<QString> line = trkToggleLine(trunk, cell.column, cell.text))
            send(*line);
        return;
    case TrkAction::GroupCall:
        dialogs_.groupCall(trunk);
        return;
    }
}

void TrkView::commit(const GridCell& cell, const QString& text) {
    const int trunk = cell.dataIndex();
    if (trunk < 0)
        return;
    if (cell.column == TrkColumn::Info) {
        // The information is kept only in the local database: it must be 0 to 12 characters, and
        // it is stored and then shown at once, without waiting for a reply.
        if (!CheckLength(text, 0, 12))
            return;
        storeIndexedFields(table_.database(), TrunkTable, {{trunk, {{InfoField, text}}}});
        showCell(trunk, TrkColumn::Info, text);
        return;
    }
    // A failed check has already shown its message, and nothing is sent.
    if (const std::optional<QString> line = trkCommitLine(trunk, cell.column, text, ports_))
        send(*line);
}

void TrkView::toolbarClicked(int index) {
    switch (index) {
    case BatchButton:
        runBatch();
        break;
    case SaveButton:
        send(ParamText::SaveCommand);
        break;
    case ExportButton:
        exportCsv();
        break;
    default:
        break;
    }
}

ColumnTip TrkView::columnTip(int column) const {
    return trkColumnTip(column);
}

void TrkView::runBatch() {
    batch_.run([this] { return dialogs_.batch(); },
               [this](const BatchRequest& request) {
                   // The batch runs on batchLink_ and reports its columns and a first-to-last
                   // range through showPending.
                   RunTrunkBatch(
                       request, batchLink_,
                       [this](const QList<int>& columns, int first, int last) {
                           batch_.showPending(columns, first, last);
                       },
                       table_.database());
               });
}

void TrkView::exportCsv() {
    // The proposed file name joins the export stem with the current date.
    const QString stem = exportFileName(TrkText::ExportFileStem, clock().currentDateTime().date());
    exportGrid(dialogs_.saveFileName(stem), trkCsvHeader(), panel_.grid());
}

void TrkView::send(const QString& line) {
    sink_.SendCommand(line);
}

void TrkView::showCell(int trunk, int column, const QString& text) {
    // Grid rows are offset by one from trunks, so trunk 0 is written to row 1.
    panel_.writeShownCell(viewCode(), trunk + 1, column, text);
}

} // namespace pabx
