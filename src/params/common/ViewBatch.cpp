/*
 * Guards a port view's batch button. run disables the grid and the button, asks for a request,
 * runs it and then restores them. showPending marks the waiting cells only while the owning view
 * is on screen.
 */
#include "params/common/ViewBatch.h"

#include "core/AppState.h"
#include "params/common/BatchTexts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"

namespace pabx {

void ViewBatch::run(const std::function<std::optional<BatchRequest>()>& askDialog,
                    const std::function<void(const BatchRequest&)>& runBatch) {
    // Both the dialog and the batch keep the event loop alive, so a second click could re-enter
    // here; running_ ignores it.
    if (running_)
        return;
    running_ = true;
    FlexGrid& grid = panel_.grid();
    grid.setEnabled(false);
    panel_.setButtonEnabled(button_, false);
    const std::optional<BatchRequest> request = askDialog();
    if (request && !request->colContent.isEmpty())
        runBatch(*request);
    grid.setEnabled(true);
    running_ = false;
    // The operator may have opened another view meanwhile; its buttons stay as they are.
    if (appState().CurrentView == viewCode_)
        panel_.setButtonEnabled(button_, true);
}

void ViewBatch::showPending(const QList<int>& columns, int first, int last) {
    if (appState().CurrentView != viewCode_)
        return;
    FlexGrid& grid = panel_.grid();
    grid.setUpdatesEnabled(false);
    // Port p sits on row p + 1 (row 0 is the header), and the rows are clipped to the grid. For
    // example, ports 0..3 mark rows 1..4.
    for (int row = std::max(first + 1, 1); row <= last + 1 && row < grid.rows(); ++row)
        for (int column : columns)
            grid.setText(row, column, BatchText::Pending);
    grid.setUpdatesEnabled(true);
}

} // namespace pabx
