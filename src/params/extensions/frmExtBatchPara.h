#pragma once

#include "params/common/BatchDialog.h"
#include "params/common/ExtensionPorts.h"
#include "params/extensions/ExtBatch.h"

namespace pabx {

// "分机参数批处理": the batch mode, the port range and the items (with their values in "Unified"
// mode) of an extension batch. The cumulative deposit can be chosen in "Unified" mode only; the
// wake-up time and count are ticked together.
class frmExtBatchPara final : public BatchDialog {
    Q_OBJECT
public:
    frmExtBatchPara(int extPortCount, ExtensionPorts ports, QWidget* parent = nullptr);

protected:
    void modeChanged() override;
    std::optional<BatchRequest> buildRequest(const BatchForm& form) const override;

private:
    void pairWakeUp(int index, bool checked);

    int extPortCount_;
    ExtensionPorts ports_;
};

} // namespace pabx
