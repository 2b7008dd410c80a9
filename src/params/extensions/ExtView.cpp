/*
 * Drives the extension parameter view. build fills the panel's tool bar and FlexGrid from the
 * stored extension rows. beginEdit and commit turn a chosen cell action or an edited text into
 * command lines that go to the switch through the CommandSink, and toolbarClicked runs the batch,
 * save, find, numbering and export steps. Switch values never reach the grid from here: the
 * constructor installs showCell as the table's cell listener, so ExtensionParameters writes them
 * when replies arrive. Only the information text and the cumulative deposit are stored and shown
 * at once, through setLocal.
 */
#include "params/extensions/ExtView.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "core/Prompter.h"
#include "core/StatusNotice.h"
#include "link/Codecs.h"
#include "link/CommandSink.h"
#include "link/Validation.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtColumns.h"
#include "params/extensions/ExtExport.h"
#include "params/extensions/ExtItems.h"
#include "params/extensions/ExtRules.h"
#include "params/extensions/ExtTexts.h"
#include "params/extensions/ExtViewDialogs.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"

#include <limits>

namespace pabx {

namespace {
constexpr int HeaderHeightTwips = 1800;
const QString InfoField = QStringLiteral("CsInfo");
const QString CumulativeField = QStringLiteral("CsIniFore");
} // namespace

ExtView::ExtView(ParameterPanel& panel, ExtensionParameters& table, CommandSink& sink, BatchLink& batchLink,
                 ExtViewDialogs& dialogs)
    : panel_(panel), table_(table), sink_(sink), batchLink_(batchLink), dialogs_(dialogs) {
    // The listener captures this, which is why the destructor clears it: otherwise a later reply
    // would call into a destroyed view.
    table_.setCellListener(
        [this](int port, int column, const QString& text) { showCell(port, column, text); });
}

ExtView::~ExtView() {
    table_.setCellListener({});
}

int ExtView::viewCode() const {
    return View::Extensions;
}

void ExtView::build() {
    panel_.clearToolbar();
    panel_.addButton(ExtText::BatchButton, ExtText::BatchButtonTip);
    panel_.addButton(ParamText::SaveParameters, ParamText::SaveParametersTip);
    panel_.addButton(ExtText::FindButton, ExtText::FindButtonTip);
    panel_.addButton(ExtText::NumberingButton, ExtText::NumberingButtonTip);
    panel_.addSeparator();
    panel_.addButton(ExtText::ExportButton, QString());

    FlexGrid& grid = panel_.grid();
    // Repainting is held off while the columns and all rows are filled, and it is turned back on
    // once the rows are banded.
    grid.setUpdatesEnabled(false);
    const QList<ExtColumnDef>& columns = extColumns();
    // The single starting row is the header; data rows are appended below it, so port p sits in
    // grid row p + 1, the offset that showCell, find and the pending marks all use.
    grid.reset(int(columns.size()), 1);
    grid.setHeaderHeightTwips(HeaderHeightTwips);
    for (int c = 0; c < columns.size(); ++c) {
        grid.setHeaderText(c, columns[c].header);
        grid.setColWidthTwips(c, columns[c].widthTwips);
        grid.setColAlignment(c, Qt::AlignCenter);
    }
    QList<QStringList> rows;
    // The lowest possible int as the lower bound takes every stored port up to the last one; with
    // ExtPortCount 64 that means ports up to 63.
    for (const QStringList& row : extRows(table_.database(), extColumnFields(),
                                          std::numeric_limits<int>::min(), appState().ExtPortCount - 1))
        rows.append(extCellTexts(row, table_.directory()));
    grid.appendRows(rows);
    BandGridRows(grid);
    grid.setUpdatesEnabled(true);
}

void ExtView::beginEdit(const GridCell& cell) {
    const int port = cell.dataIndex();
    // A negative data index means the cell belongs to no port, for example a header cell, so there
    // is nothing to edit.
    if (port < 0)
        return;
    switch (extColumnAction(cell.column)) {
    case ExtAction::None:
        return;
    case ExtAction::Editor:
        panel_.ShowCellEditor();
        return;
    case ExtAction::Toggle:
        // extToggleLine gives nothing when the click produces no command, and then nothing is
        // sent.
        if (const std::optional<QString> line = extToggleLine(port, cell.column, cell.text))
            send(*line);
        return;
    case ExtAction::Attribute:
        // popup gives the index of the chosen menu entry; closing the menu without a choice sends
        // nothing.
        if (const std::optional<int> entry = dialogs_.popup(ExtText::AttributeMenu))
            send(attributeLine(port, *entry));
        return;
    case ExtAction::NoDisturb:
        if (const std::optional<int> entry = dialogs_.popup(ExtText::NoDisturbMenu))
            send(noDisturbLine(port, *entry));
        return;
    case ExtAction::TalkLimit:
        dialogs_.talkLimit(port);
        return;
    case ExtAction::Password:
        if (askDestructive(ExtText::ClearPasswordQuestion, MsgButtons::YesNo, ExtText::ClearPasswordTitle) ==
            MsgAnswer::Yes)
            send(clearPasswordLine(port));
        return;
    case ExtAction::Wake:
        askWakeUp(port);
        return;
    case ExtAction::Hotline:
        dialogs_.hotline(port);
        return;
    case ExtAction::DepositMode:
        toggleDepositMode(cell);
        return;
    case ExtAction::Balance:
        panel_.setSuppressRowAdvance(true);
        dialogs_.depositBalance(port);
        return;
    }
}

// A cancelled prompt changes nothing; an empty answer clears the wake-up.
void ExtView::askWakeUp(int port) {
    const std::optional<QString> answer = askText(ExtText::WakeTitle, ExtText::WakePrompt);
    if (!answer)
        return;
    if (const std::optional<QString> line = wakeUpLine(port, answer->trimmed()))
        send(*line);
}

void ExtView::toggleDepositMode(const GridCell& cell) {
    const int port = cell.dataIndex();
    // Only leaving deposit mode, recognised by the cell currently showing the deposit text, asks
    // for confirmation; entering it sends its lines at once.
    const bool leaving = cell.text == ExtText::Deposit;
    if (leaving && askDestructive(ExtText::CancelDepositQuestion, MsgButtons::YesNo,
                                  ExtText::CancelDepositTitle) != MsgAnswer::Yes)
        return;
    for (const QString& line : depositModeLines(port, leaving))
        send(line);
    // The cumulative deposit lives on the computer, so it is reset to 0 locally, both stored and
    // shown at once.
    if (leaving)
        setLocal(port, ExtColumn::CumulativeDeposit, CumulativeField, QStringLiteral("0"));
}

void ExtView::commit(const GridCell& cell, const QString& text) {
    const int port = cell.dataIndex();
    if (port < 0)
        return;
    switch (cell.column) {
    case ExtColumn::Info:
        // Text outside 0 to 12 characters is dropped with nothing stored. Accepted text is written
        // to the stored row and also to the directory.
        if (CheckLength(text, 0, 12)) {
            setLocal(port, ExtColumn::Info, InfoField, text);
            table_.directory().setInfo(port, text);
        }
        return;
    case ExtColumn::CumulativeDeposit:
        // Only the leading number of the typed text is kept, and it is stored in money format.
        setLocal(port, ExtColumn::CumulativeDeposit, CumulativeField, FormatMoney(LeadingNumber(text)));
        return;
    default:
        // For every other column the cell keeps its old text until the switch's reply passes
        // through the cell listener.
        if (const std::optional<QString> line = extCommitLine(port, cell.column, text))
            send(*line);
        return;
    }
}

void ExtView::toolbarClicked(int index) {
    // The indexes follow the Button values; index 5 and any other value fall to the default and do
    // nothing.
    switch (index) {
    case BatchButton:
        runBatch();
        break;
    case SaveButton:
        send(ParamText::SaveCommand);
        break;
    case FindButton:
        find();
        break;
    case NumberingButton:
        numberPorts();
        break;
    case ExportButton:
        exportCsv();
        break;
    default:
        break;
    }
}

ColumnTip ExtView::columnTip(int column) const {
    return extColumnTip(column);
}

// The grid and the batch button rest while the dialog is open and the batch runs: the batch waits
// for the switch's echoes with the window working, and a second batch must not start inside it.
void ExtView::runBatch() {
    if (batchRunning_)
        return;
    batchRunning_ = true;
    FlexGrid& grid = panel_.grid();
    grid.setEnabled(false);
    panel_.setButtonEnabled(BatchButton, false);
    const std::optional<ExtBatchRequest> request = dialogs_.batch();
    // A cancelled dialog, or a request with no column content, runs no batch, but the grid and the
    // button are still re-enabled below.
    if (request && !request->colContent.isEmpty())
        RunExtBatch(*request, batchLink_, batchGrid(), table_.database());
    grid.setEnabled(true);
    batchRunning_ = false;
    // The operator may have opened another view meanwhile; its buttons stay as they are.
    if (appState().CurrentView == viewCode())
        panel_.setButtonEnabled(BatchButton, true);
}

ExtBatchGrid ExtView::batchGrid() {
    ExtBatchGrid hooks;
    // Before a batch sends, the affected cells show the pending text. Ports first..last map to
    // rows first + 1..last + 1, clamped to rows 1 through rows() - 1; for example ports 0 to 7
    // mark rows 1 to 8. Nothing is marked while another view is shown.
    hooks.showPending = [this](const QList<int>& columns, int first, int last) {
        if (appState().CurrentView != viewCode())
            return;
        FlexGrid& grid = panel_.grid();
        grid.setUpdatesEnabled(false);
        for (int row = std::max(first + 1, 1); row <= last + 1 && row < grid.rows(); ++row)
            for (int column : columns)
                grid.setText(row, column, ExtText::Pending);
        grid.setUpdatesEnabled(true);
    };
    // Batch replies take the same route as switch replies, so the panel writes them only while
    // this view is shown.
    hooks.setCell = [this](int port, int column, const QString& text) {
        showCell(port, column, text);
    };
    return hooks;
}

void ExtView::find() {
    const std::optional<QString> answer = askText(ExtText::FindTitle, ExtText::FindPrompt);
    // A cancelled or empty search does nothing.
    if (!answer || answer->isEmpty())
        return;
    FlexGrid& grid = panel_.grid();
    // The first row whose code text equals the answer exactly is scrolled to the top, and its
    // cells from the code column to the last column are selected.
    for (int row = 1; row < grid.rows(); ++row) {
        if (grid.text(row, ExtColumn::Code) == *answer) {
            grid.setTopRow(row);
            grid.selectColumns(row, ExtColumn::Code, ExtColumn::Count - 1);
            return;
        }
    }
    showMessage(ExtText::FindNotFound, MsgIcon::Information);
}

void ExtView::numberPorts() {
    // The dialog has already stored the numbers, so here they are only shown in the code column.
    for (const auto& [port, number] : dialogs_.batchNumbers())
        showCell(port, ExtColumn::Code, number);
}

void ExtView::exportCsv() {
    // The proposed file name is built from today's date; an empty path means the save dialog was
    // cancelled.
    const QString path = dialogs_.saveFileName(extExportFileName(clock().currentDateTime().date()));
    if (path.isEmpty())
        return;
    const FlexGrid& grid = panel_.grid();
    QList<QStringList> rows;
    // Row 0 is the header and is skipped. Every column is exported as it is currently shown,
    // pending marks included.
    for (int row = 1; row < grid.rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.cols(); ++column)
            cells.append(grid.text(row, column));
        rows.append(cells);
    }
    const ExtExportResult result = writeExtCsv(path, rows);
    // Only a locked file or a written file gives feedback; any other result ends silently.
    if (result == ExtExportResult::Locked)
        showMessage(ExtText::ExportLocked, MsgIcon::Information);
    else if (result == ExtExportResult::Written)
        showStatusNotice(ExtText::Exported(groupedNumber(rows.size()), path));
}

void ExtView::send(const QString& line) {
    sink_.SendCommand(line);
}

void ExtView::showCell(int port, int column, const QString& text) {
    // The grid row is the port plus one, which skips the header row.
    panel_.writeShownCell(viewCode(), port + 1, column, text);
}

void ExtView::setLocal(int port, int column, const QString& field, const QString& value) {
    // The value is stored first and shown afterwards, so the grid never shows a value the database
    // lacks.
    storeExtFields(table_.database(), {{port, {{field, value}}}});
    showCell(port, column, value);
}

} // namespace pabx
