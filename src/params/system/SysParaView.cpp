/*
 * Grid view of the system parameters. build() fills the toolbar and adds one row per SysPara
 * record. beginEdit decides per definition whether a double-click sends a line at once, opens the
 * cell editor, or does nothing. commit turns edited text into a setting line through the codec,
 * and lines go out through SystemParameters. The value listener, installed in the constructor and
 * cleared in the destructor, writes each decoded reply back into the value column.
 */
#include "params/system/SysParaView.h"

#include "core/AppState.h"
#include "core/Databases.h"
#include "link/CommandSink.h"
#include "params/grid/FlexGrid.h"
#include "params/system/Maintenance.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/system/SysParaStore.h"
#include "params/system/SystemParameters.h"

namespace pabx {

namespace {

// Background colour given to every row's define column.
const QColor DefineColour(252, 255, 233);

struct Column {
    QString header;
    int widthTwips;
    Qt::Alignment alignment;
};

// How a stored value is shown in the value column.
QString shownValue(QString value) {
    // Stored 'A' is shown as '0' and 'C' as '#'. For example, stored "1A2C" shows as "102#".
    return value.replace(QLatin1Char('A'), QLatin1Char('0')).replace(QLatin1Char('C'), QLatin1Char('#'));
}

} // namespace

SysParaView::SysParaView(ParameterPanel& panel, SystemParameters& parameters, CommandSink& sink,
                         UploadPacing& pacing, std::function<void()> syncSwitchTime)
    : panel_(panel), parameters_(parameters), sink_(sink), pacing_(pacing),
      syncSwitchTime_(std::move(syncSwitchTime)) {
    // The listener captures this. The destructor installs an empty one so SystemParameters never
    // calls a destroyed view.
    parameters_.setValueListener([this](const SysParaValue& value) { showValue(value); });
}

SysParaView::~SysParaView() {
    parameters_.setValueListener({});
}

int SysParaView::viewCode() const {
    return View::SystemParameters;
}

void SysParaView::build() {
    panel_.clearToolbar();
    panel_.addMenuButton(rememberedMaintenanceCaption(), ParamText::MaintenanceTip, maintenanceCaptions());
    panel_.addSeparator();
    panel_.addButton(ParamText::ReadAll, ParamText::ReadAllTip);
    panel_.addButton(ParamText::UploadAll, ParamText::UploadAllTip);
    panel_.addButton(ParamText::SaveParameters, ParamText::SaveParametersTip);
    panel_.addSeparator();
    panel_.addButton(ParamText::SyncTime, ParamText::SyncTimeTip);
    // When the view is rebuilt during a download, the upload button stays disabled.
    panel_.setButtonEnabled(UploadButton, !uploading_);

    FlexGrid& grid = panel_.grid();
    // Repaints are suspended while the rows are filled and resumed once the grid is complete.
    grid.setUpdatesEnabled(false);
    const Column columns[] = {
        {ParamText::SysParaHeaderIndex, 500, Qt::AlignCenter},
        {ParamText::SysParaHeaderName, 2500, Qt::AlignCenter},
        {ParamText::SysParaHeaderValue, 3000, Qt::AlignCenter},
        {ParamText::SysParaHeaderDefine, 8000, Qt::AlignLeft},
    };
    grid.reset(4, 2);
    grid.setHeaderHeightTwips(600);
    for (int c = 0; c < 4; ++c) {
        grid.setHeaderText(c, columns[c].header);
        grid.setColWidthTwips(c, columns[c].widthTwips);
        grid.setColAlignment(c, columns[c].alignment);
    }
    // Rows follow the table's CsIndex order. Elsewhere the view treats grid row n as CsIndex n-1,
    // so SysPara must hold one record per index from 0 upward.
    for (const SysParaRecord& record : loadSysPara(switchDb())) {
        grid.appendRow(
            {QString::number(record.csIndex), record.info, shownValue(record.value), record.define});
        // rows()-1 is the row just appended, and column 3 is the define column.
        grid.setCellBackground(grid.rows() - 1, 3, DefineColour);
    }
    grid.setUpdatesEnabled(true);
    // The cursor starts on the first parameter's value cell.
    grid.setCursor(1, ValueColumn);
}

bool SysParaView::acceptsEdit(const GridCell& cell, int) const {
    // Only the value column is editable. The row count argument is not used.
    return cell.column == ValueColumn;
}

void SysParaView::beginEdit(const GridCell& cell) {
    const SysParaDef* def = sysParaByGridRow(cell.row);
    // Rows outside 1-90 have no definition and are ignored.
    if (!def)
        return;
    switch (def->edit) {
    case SysEdit::ReadOnly:
        return;
    case SysEdit::Toggle:
    case SysEdit::ModeCycle:
        // Toggles and the service mode send straight from the shown text without an editor. When
        // the codec gives no line, nothing is sent.
        if (const std::optional<QString> line = SysParaClickLine(cell.row, cell.text))
            parameters_.send(*line);
        return;
    case SysEdit::Number:
    case SysEdit::Digits2:
    case SysEdit::DialString:
    case SysEdit::Extension:
        // Text from these editors is checked in commit, not here.
        panel_.ShowCellEditor();
        return;
    }
}

void SysParaView::commit(const GridCell& cell, const QString& text) {
    // SysParaCommitLine has already shown any rule message, so rejected text simply sends nothing.
    if (const std::optional<QString> line = SysParaCommitLine(cell.row, text, parameters_.ports()))
        parameters_.send(*line);
}

void SysParaView::toolbarClicked(int index) {
    switch (index) {
    case MaintenanceButton:
        // A click runs the command of the button's current caption. menuChosen changes that
        // caption.
        RunMaintenanceCommand(panel_.buttonCaption(MaintenanceButton), sink_);
        break;
    case ReadAllButton:
        readAll();
        break;
    case UploadButton:
        upload();
        break;
    case SaveButton:
        sink_.SendCommand(ParamText::SaveCommand);
        break;
    case SyncTimeButton:
        if (syncSwitchTime_)
            syncSwitchTime_();
        break;
    default:
        break;
    }
}

void SysParaView::menuChosen(int index, const QString& entry) {
    if (index != MaintenanceButton)
        return;
    // The remembered caption is what build() shows on the maintenance button next time.
    rememberMaintenanceCaption(entry);
    RunMaintenanceCommand(entry, sink_);
}

void SysParaView::readAll() {
    FlexGrid& grid = panel_.grid();
    for (const SysParaDef& def : sysParaDefs())
        if (def.pending)
            grid.setText(def.gridRow(), ValueColumn, ParamText::Pending);
    parameters_.requestAll();
}

void SysParaView::upload() {
    if (uploading_)
        return;
    uploading_ = true;
    panel_.setButtonEnabled(UploadButton, false);
    // This call returns only after every bulk parameter has been handled.
    parameters_.UploadSysParameter(pacing_);
    uploading_ = false;
    // The operator may have opened another view while the download ran; its buttons stay as they are.
    if (appState().CurrentView == viewCode())
        panel_.setButtonEnabled(UploadButton, true);
}

void SysParaView::showValue(const SysParaValue& value) {
    // CsIndex 0 goes to grid row 1, matching the row order of build().
    panel_.writeShownCell(viewCode(), value.csIndex + 1, ValueColumn, value.cellText);
}

} // namespace pabx
