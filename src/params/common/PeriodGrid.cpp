/*
 * Sets up the screen shared by the period tables in three steps: layoutPeriodGrid runs before the
 * rows go in, finishPeriodGrid runs after them, and markPeriodsPending runs while an extract
 * waits. addPeriodButtons rebuilds the tool bar with the extract and save buttons.
 */
#include "params/common/PeriodGrid.h"

#include "params/common/PeriodTexts.h"
#include "params/common/PeriodTimes.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"

namespace pabx {

namespace {
constexpr int FixedColumns = 2;
constexpr int HeaderTwips = 500;
} // namespace

void addPeriodButtons(ParameterPanel& panel) {
    panel.clearToolbar();
    panel.addButton(PeriodText::Extract, PeriodText::ExtractTip);
    panel.addButton(ParamText::SaveParameters, ParamText::SaveParametersTip);
}

void layoutPeriodGrid(FlexGrid& grid, const QList<PeriodColumn>& columns) {
    grid.reset(int(columns.size()), FixedColumns);
    grid.setHeaderHeightTwips(HeaderTwips);
    for (int c = 0; c < columns.size(); ++c) {
        grid.setHeaderText(c, columns[c].header);
        grid.setColWidthTwips(c, columns[c].widthTwips);
        grid.setColAlignment(c, Qt::AlignCenter);
    }
}

void finishPeriodGrid(FlexGrid& grid) {
    BandGridRows(grid);
    for (int row = 1; row < grid.rows(); ++row)
        grid.setCellBackground(row, grid.cols() - 1, PeriodText::InfoColour);
    grid.setCursor(1, FixedColumns);
}

void markPeriodsPending(FlexGrid& grid, int first, int last) {
    // Period p sits on row p + 1, so rows 1 to PeriodCount cover all twelve periods.
    for (int row = 1; row <= PeriodCount; ++row)
        for (int column = first; column <= last; ++column)
            grid.setText(row, column, PeriodText::Pending);
}

} // namespace pabx
