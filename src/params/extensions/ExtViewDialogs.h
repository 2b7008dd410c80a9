#pragma once

#include "params/extensions/ExtBatch.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace pabx {

// The windows the extension view opens. The console's are the real dialogs (ExtWindows); the
// view's tests put their own in place.
class ExtViewDialogs {
public:
    virtual ~ExtViewDialogs() = default;
    // frmExtBatchPara; nothing when cancelled or stopped by an input error.
    virtual std::optional<ExtBatchRequest> batch() = 0;
    // frmBatchNumber; the ports and the numbers it wrote to InsideExt.
    virtual QList<QPair<int, QString>> batchNumbers() = 0;
    // frmTalkLimit for a port.
    virtual void talkLimit(int port) = 0;
    // frmHotTypeSetup for a port.
    virtual void hotline(int port) = 0;
    // frmDepositRemain for a port (the deposit balance dialog of the account dialogs).
    virtual void depositBalance(int port) = 0;
    // A pop-up menu at the pointer; the chosen entry's index, nothing when none was chosen.
    virtual std::optional<int> popup(const QStringList& entries) = 0;
    // The save dialog of the export; empty when cancelled.
    virtual QString saveFileName(const QString& proposed) = 0;
};

} // namespace pabx
