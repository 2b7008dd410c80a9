#pragma once

#include "params/common/BatchEngine.h"

#include <functional>
#include <optional>

namespace pabx {

class ParameterPanel;

// The batch button of a port table's view: the grid and the button rest while the batch dialog is
// open and the batch runs (the batch waits for the switch's echoes with the window working, and a
// second batch must not start inside it); a dialog that leaves items runs the batch.
class ViewBatch {
public:
    ViewBatch(ParameterPanel& panel, int viewCode, int button)
        : panel_(panel), viewCode_(viewCode), button_(button) {}

    void run(const std::function<std::optional<BatchRequest>()>& askDialog,
             const std::function<void(const BatchRequest&)>& runBatch);
    // Marks the cells of the columns in the rows of the ports first..last with "…" while the view
    // is shown.
    void showPending(const QList<int>& columns, int first, int last);

private:
    ParameterPanel& panel_;
    int viewCode_;
    int button_;
    bool running_ = false;
};

} // namespace pabx
