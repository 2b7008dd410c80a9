#pragma once

#include <QList>
#include <QString>

// The screen the period tables share: their two tool-bar buttons, their grid (two fixed columns,
// every column centred, the description last on light yellow) and the marks of an extract.
namespace pabx {

class FlexGrid;
class ParameterPanel;

namespace PeriodButton {
inline constexpr int Extract = 1;
inline constexpr int Save = 2;
} // namespace PeriodButton

// "提取参数" and "保存参数".
void addPeriodButtons(ParameterPanel& panel);

struct PeriodColumn {
    QString header;
    int widthTwips;
};
// Empties the grid down to its header with the columns.
void layoutPeriodGrid(FlexGrid& grid, const QList<PeriodColumn>& columns);
// After the rows are in: banded, the last column light yellow, the cursor on row 1, column 2.
void finishPeriodGrid(FlexGrid& grid);
// "…" in the columns first..last of the period rows while an extract waits for the switch.
void markPeriodsPending(FlexGrid& grid, int first, int last);

} // namespace pabx
