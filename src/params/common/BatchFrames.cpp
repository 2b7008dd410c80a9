/*
 * Builds the two frames that head every batch dialog and translates between their options and the
 * BatchMode strings. The constructor creates the three mode options with Read ticked and the start
 * and end boxes, then lays both frames into one row that the dialog takes through row(). mode()
 * reads the ticked option and setMode() ticks one. onModeChanged hooks a callback to the options,
 * so a setMode() call that changes the choice also runs it.
 */
#include "params/common/BatchFrames.h"

#include "params/common/BatchEngine.h"
#include "params/common/BatchTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace pabx {

BatchFrames::BatchFrames(const QString& rangeCaption, const QString& start, const QString& end) {
    auto* modes = new QGroupBox(BatchText::ModeFrame);
    optRead = new QRadioButton(BatchText::ModeRead);
    optReplace = new QRadioButton(BatchText::ModeReplace);
    optUnified = new QRadioButton(BatchText::ModeUnified);
    auto* modeLayout = new QHBoxLayout(modes);
    for (QRadioButton* option : {optRead, optReplace, optUnified})
        modeLayout->addWidget(option);
    // Read is ticked before any onModeChanged hook exists, so no callback fires for this default.
    optRead->setChecked(true);

    auto* range = new QGroupBox(rangeCaption);
    txtStart = new QLineEdit(start);
    txtEnd = new QLineEdit(end);
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->addWidget(new QLabel(BatchText::From));
    rangeLayout->addWidget(txtStart);
    rangeLayout->addWidget(new QLabel(BatchText::To));
    rangeLayout->addWidget(txtEnd);

    row_ = new QHBoxLayout();
    // Stretch factors 2 and 1 give the mode frame two thirds of the row's spare width.
    row_->addWidget(modes, 2);
    row_->addWidget(range, 1);
}

void BatchFrames::onModeChanged(QObject* context, const std::function<void()>& changed) {
    for (QRadioButton* option : {optRead, optReplace, optUnified})
        QObject::connect(option, &QRadioButton::toggled, context, [changed](bool on) {
            // toggled fires both for the option being left and for the one being chosen; acting
            // only on the true edge runs changed once per choice.
            if (on)
                changed();
        });
}

QString BatchFrames::mode() const {
    if (optReplace->isChecked())
        return BatchMode::Replace;
    // With neither Replace nor Unified ticked, the mode reads as Read.
    return optUnified->isChecked() ? BatchMode::Unified : BatchMode::Read;
}

void BatchFrames::setMode(const QString& sMode) {
    // Any unknown mode string falls back to Read, which matches the default that mode() reports.
    if (sMode == BatchMode::Replace)
        optReplace->setChecked(true);
    else if (sMode == BatchMode::Unified)
        optUnified->setChecked(true);
    else
        optRead->setChecked(true);
}

} // namespace pabx
