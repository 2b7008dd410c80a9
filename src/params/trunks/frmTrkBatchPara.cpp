/*
 * Builds the trunk batch dialog from the item definitions and offers the service extension numbers
 * as the choices of the extension items. It keeps the hunting main number read-only and hands
 * request building to buildTrkBatchRequest.
 */
#include "params/trunks/frmTrkBatchPara.h"

#include "params/trunks/TrkBatchItems.h"
#include "params/trunks/TrkTexts.h"

#include <QCheckBox>
#include <QComboBox>

namespace pabx {

namespace {
QList<BatchBox> trunkBoxes(const QStringList& extensionNumbers) {
    QList<BatchBox> boxes;
    for (const TrkBatchItemDef& def : trkBatchItems()) {
        const QStringList choices = def.value == TrkBatchValue::Extension ? extensionNumbers : def.choices;
        // An empty initial value falls back to the first choice, or to an empty text when there
        // are no choices.
        const QString initial = def.initial.isEmpty() ? choices.value(0) : def.initial;
        boxes.append({def.caption, choices, initial, def.editable, def.tip});
    }
    return boxes;
}
} // namespace

frmTrkBatchPara::frmTrkBatchPara(int trunkCount, const QStringList& extensionNumbers, ExtensionPorts ports,
                                 QWidget* parent)
    : BatchDialog({QStringLiteral("frmTrkBatchPara"), TrkText::BatchTitle, TrkText::BatchRangeFrame,
                   QStringLiteral("1"), QString::number(trunkCount)},
                  trunkBoxes(extensionNumbers), parent),
      trunkCount_(trunkCount), ports_(std::move(ports)) {
    // The dialog opens in read mode, where the hunting main number is enabled.
    setMode(BatchMode::Read);
}

void frmTrkBatchPara::modeChanged() {
    BatchDialog::modeChanged();
    const bool read = mode() == BatchMode::Read;
    QCheckBox& huntingMain = item(HuntingMainIndex);
    // The box is unchecked before it is disabled, so a writing batch never carries this item.
    if (!read)
        huntingMain.setChecked(false);
    huntingMain.setEnabled(read);
    value(HuntingMainIndex).setEnabled(read);
}

std::optional<BatchRequest> frmTrkBatchPara::buildRequest(const BatchForm& form) const {
    return buildTrkBatchRequest(form, trunkCount_, ports_);
}

} // namespace pabx
