#pragma once

#include "params/common/BatchEngine.h"

#include <QString>
#include <optional>

namespace pabx {

// The windows the account view opens. The console's are the real dialogs (AccountWindows); the
// view's tests put their own in place.
class AccountViewDialogs {
public:
    virtual ~AccountViewDialogs() = default;
    // frmAccountBatchPara (modal); the batch to run, nothing when cancelled. A cumulative deposit
    // chosen there is already stored when it returns.
    virtual std::optional<BatchRequest> batch() = 0;
    // frmAccountDeposit for an account, not modal.
    virtual void deposit(int account) = 0;
    // frmRoamRangeSetup for an account and the roaming cell's text, not modal.
    virtual void roam(int account, const QString& cellText) = 0;
};

} // namespace pabx
