#pragma once

#include "params/common/BatchEngine.h"

#include <QString>
#include <optional>

namespace pabx {

// The windows the trunk view opens. The console's are the real dialogs (TrkWindows); the view's
// tests put their own in place.
class TrkViewDialogs {
public:
    virtual ~TrkViewDialogs() = default;
    // frmTrkBatchPara; nothing when cancelled or stopped by an input error.
    virtual std::optional<BatchRequest> batch() = 0;
    // frmGroupCall for a trunk.
    virtual void groupCall(int trunk) = 0;
    // The save dialog of the export; empty when cancelled.
    virtual QString saveFileName(const QString& proposed) = 0;
};

} // namespace pabx
