#pragma once

#include "params/common/BatchDialog.h"
#include "params/common/ExtensionPorts.h"

namespace pabx {

// "中继参数批处理": the batch mode, the trunk range (counted from 1) and the items (with their
// values in "Unified" mode) of a trunk batch. The hunting main number ("连选主号") can be read but
// not written: it is cleared and disabled in the two writing modes.
class frmTrkBatchPara final : public BatchDialog {
    Q_OBJECT
public:
    // extensionNumbers: the numbers the two service extension boxes offer, in port order.
    frmTrkBatchPara(int trunkCount, const QStringList& extensionNumbers, ExtensionPorts ports,
                    QWidget* parent = nullptr);

protected:
    void modeChanged() override;
    std::optional<BatchRequest> buildRequest(const BatchForm& form) const override;

private:
    int trunkCount_;
    ExtensionPorts ports_;
};

} // namespace pabx
