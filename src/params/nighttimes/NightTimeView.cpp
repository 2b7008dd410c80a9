/*
 * The night-service view. build fills the grid from AutoTimes, beginEdit opens the editor on the
 * two time columns, commit turns the typed time into a set line, and the tool bar sends the
 * extract or save command. The listener registered on NightTimes routes each report into showTime,
 * which writes a cell only while this view is shown. The destructor clears that listener, so no
 * report reaches a destroyed view.
 */
#include "params/nighttimes/NightTimeView.h"

#include "core/AppState.h"
#include "link/Codecs.h"
#include "link/CommandSink.h"
#include "params/common/PeriodGrid.h"
#include "params/common/PeriodTimes.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/nighttimes/NightTimeStore.h"
#include "params/nighttimes/NightTimeTexts.h"
#include "params/nighttimes/NightTimes.h"

namespace pabx {

NightTimeView::NightTimeView(ParameterPanel& panel, NightTimes& times, CommandSink& sink)
    : panel_(panel), times_(times), sink_(sink) {
    // Registering here means reports update the grid whenever this view is current, with no later
    // setup.
    times_.setListener([this](const NightTimeReport& report) { showTime(report); });
}

NightTimeView::~NightTimeView() {
    times_.setListener({});
}

int NightTimeView::viewCode() const {
    return View::NightTimes;
}

void NightTimeView::build() {
    addPeriodButtons(panel_);
    FlexGrid& grid = panel_.grid();
    // Painting stays off while the grid is laid out and the rows are appended.
    grid.setUpdatesEnabled(false);
    // The header order matches the Column enum and the order of the values in each row.
    layoutPeriodGrid(grid, {{NightTimeText::HeaderIndex, 1000},
                            {NightTimeText::HeaderPeriod, 2000},
                            {NightTimeText::HeaderBegin, 2000},
                            {NightTimeText::HeaderEnd, 2000},
                            {NightTimeText::HeaderInfo, 4000}});
    QList<QStringList> rows;
    // Rows are positional: grid row n holds period n-1 only while the records run 0, 1, 2 and so
    // on without gaps, because commit and showTime address rows through dataIndex and period + 1.
    for (const NightTimeRow& row : loadNightTimes(times_.database()))
        rows.append({QString::number(row.period), periodLabel(row.period), StripFill(row.begin),
                     StripFill(row.end), row.info});
    grid.appendRows(rows);
    grid.setUpdatesEnabled(true);
    finishPeriodGrid(grid);
}

void NightTimeView::beginEdit(const GridCell& cell) {
    // Double-clicks on the index, period and info columns do nothing.
    if (cell.column == BeginColumn || cell.column == EndColumn)
        panel_.ShowCellEditor();
}

void NightTimeView::commit(const GridCell& cell, const QString& text) {
    if (cell.column != BeginColumn && cell.column != EndColumn)
        return;
    // An empty cell clears the time in the switch.
    const std::optional<ClockTime> time = text.isEmpty() ? std::nullopt : typedTime(text);
    // Non-empty text that typedTime rejects is dropped without sending anything, so the cell keeps
    // its old value.
    if (!text.isEmpty() && !time)
        return;
    // dataIndex is the period, since grid row 1 is period 0. The cell itself is not written here;
    // it changes only when the switch's report comes back through showTime.
    sink_.SendCommand(nightTimeLine(cell.dataIndex(), cell.column == BeginColumn, time));
}

void NightTimeView::toolbarClicked(int index) {
    switch (index) {
    case PeriodButton::Extract:
        // The two time columns are marked pending before the extract goes out.
        markPeriodsPending(panel_.grid(), BeginColumn, EndColumn);
        sink_.SendCommand(NightTimesExtract);
        break;
    case PeriodButton::Save:
        sink_.SendCommand(ParamText::SaveCommand);
        break;
    default:
        break;
    }
}

ColumnTip NightTimeView::columnTip(int column) const {
    switch (column) {
    case PeriodColumn:
        return {NightTimeText::HeaderPeriod, NightTimeText::PeriodTip};
    case BeginColumn:
        return {NightTimeText::HeaderBegin, NightTimeText::BeginTip};
    case EndColumn:
        // The end column gets only the confirm line; the index and info columns have no tip.
        return {NightTimeText::HeaderEnd, NightTimeText::ConfirmTip};
    default:
        return {};
    }
}

void NightTimeView::showTime(const NightTimeReport& report) {
    // The report for period n goes to grid row n+1; for example, the end time of period 0 goes to
    // row 1, column 3. writeShownCell ignores the write while another view is current.
    panel_.writeShownCell(viewCode(), report.period + 1, report.begin ? BeginColumn : EndColumn,
                          StripFill(report.time));
}

} // namespace pabx
