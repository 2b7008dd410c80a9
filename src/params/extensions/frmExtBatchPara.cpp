#include "params/extensions/frmExtBatchPara.h"

#include "params/extensions/ExtBatchItems.h"
#include "params/extensions/ExtTexts.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace pabx {

namespace {
QList<BatchBox> extBoxes() {
    QList<BatchBox> boxes;
    for (const ExtBatchItemDef& def : extBatchItems())
        boxes.append({def.caption, def.choices, def.initial, def.editable, {}});
    return boxes;
}
} // namespace

frmExtBatchPara::frmExtBatchPara(int extPortCount, ExtensionPorts ports, QWidget* parent)
    : BatchDialog({QStringLiteral("frmExtBatchPara"), ExtText::BatchTitle, ExtText::BatchRangeFrame,
                   QStringLiteral("0"), QString::number(extPortCount - 1)},
                  extBoxes(), parent),
      extPortCount_(extPortCount), ports_(std::move(ports)) {
    for (int index : {WakeTimeIndex, WakeCountIndex})
        connect(&item(index), &QCheckBox::toggled, this, [this, index](bool on) { pairWakeUp(index, on); });
    setMode(BatchMode::Read);
}

// The cumulative deposit is kept on the computer, so there is nothing of it to read from or
// replace on the switch.
void frmExtBatchPara::modeChanged() {
    BatchDialog::modeChanged();
    const bool unified = mode() == BatchMode::Unified;
    QCheckBox& cumulative = item(CumulativeIndex);
    if (!unified)
        cumulative.setChecked(false);
    cumulative.setEnabled(unified);
}

void frmExtBatchPara::pairWakeUp(int index, bool checked) {
    QCheckBox& other = item(index == WakeTimeIndex ? WakeCountIndex : WakeTimeIndex);
    const QSignalBlocker blocker(other);
    other.setChecked(checked);
}

std::optional<BatchRequest> frmExtBatchPara::buildRequest(const BatchForm& form) const {
    return buildExtBatchRequest(form, extPortCount_, ports_);
}

} // namespace pabx
