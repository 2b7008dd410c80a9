/*
 * A modal dialog that builds an ExtBatchRequest from a mode (read, replace or unified), a port
 * range, and a check box with a value box for each batch item. The chosen mode decides whether the
 * value boxes are visible and whether the cumulative deposit item can be checked. The wake time
 * and wake count boxes are always checked together. confirm collects the form, passes it to
 * buildExtBatchRequest, and accepts only when that returns a request, which the caller then reads.
 */
#include "params/extensions/frmExtBatchPara.h"

#include "core/DialogButtons.h"
#include "params/extensions/ExtBatchItems.h"
#include "params/extensions/ExtTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int ItemColumns = 3; // the 53 items stand in three columns of check box and value box
constexpr int ValueBoxWidth = 110;
} // namespace

frmExtBatchPara::frmExtBatchPara(int extPortCount, ExtensionPorts ports, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), extPortCount_(extPortCount),
      ports_(std::move(ports)) {
    setObjectName(QStringLiteral("frmExtBatchPara"));
    setWindowTitle(ExtText::BatchTitle);
    setModal(true);

    auto* modes = new QGroupBox(ExtText::BatchModeFrame);
    optRead = new QRadioButton(ExtText::BatchModeRead);
    optReplace = new QRadioButton(ExtText::BatchModeReplace);
    optUnified = new QRadioButton(ExtText::BatchModeUnified);
    auto* modeLayout = new QHBoxLayout(modes);
    for (QRadioButton* option : {optRead, optReplace, optUnified}) {
        modeLayout->addWidget(option);
        // toggled fires both for the option being cleared and for the one being set; reacting only
        // to on runs modeChanged once per switch.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                modeChanged();
        });
    }

    auto* range = new QGroupBox(ExtText::BatchRangeFrame);
    txtStart = new QLineEdit(QStringLiteral("0"));
    txtEnd = new QLineEdit(QString::number(extPortCount - 1));
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->addWidget(new QLabel(ExtText::BatchFrom));
    rangeLayout->addWidget(txtStart);
    rangeLayout->addWidget(new QLabel(ExtText::BatchTo));
    rangeLayout->addWidget(txtEnd);

    auto* items = new QGroupBox(ExtText::BatchItemsFrame);
    buildItems(items);

    auto* buttons = new QHBoxLayout();
    auto* all = new QPushButton(ExtText::SelectAll);
    auto* none = new QPushButton(ExtText::SelectNone);
    connect(all, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { selectAll(false); });
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch(1);
    addConfirmButtons(buttons, this, ExtText::Ok, ExtText::Cancel, [this] { confirm(); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addWidget(modes, 2);
    top->addWidget(range, 1);
    layout->addLayout(top);
    layout->addWidget(items);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Read is the starting mode, so the value boxes start hidden and the cumulative deposit item
    // starts unchecked and disabled.
    optRead->setChecked(true);
    modeChanged();
}

void frmExtBatchPara::buildItems(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    const QList<ExtBatchItemDef>& defs = extBatchItems();
    // Items fill the columns top to bottom. With 53 items, perColumn is (53 + 2) / 3 = 18, so item
    // 20 lands in row 2 of the second pair, grid columns 2 and 3, and the last pair holds 17
    // items.
    const int perColumn = int((defs.size() + ItemColumns - 1) / ItemColumns);
    for (int index = 0; index < defs.size(); ++index) {
        const ExtBatchItemDef& def = defs[index];
        auto* check = new QCheckBox(def.caption);
        auto* box = new QComboBox();
        // A box with no choices takes free text; a box with choices is editable only when its
        // definition allows it.
        box->setEditable(def.choices.isEmpty() || def.editable);
        box->addItems(def.choices);
        // Free text boxes show the initial value as typed text; list boxes select the matching
        // entry instead.
        if (def.choices.isEmpty())
            box->setEditText(def.initial);
        else
            box->setCurrentText(def.initial);
        box->setFixedWidth(ValueBoxWidth);
        const int row = index % perColumn;
        const int column = index / perColumn * 2;
        grid->addWidget(check, row, column);
        grid->addWidget(box, row, column + 1);
        // The captured index is the item's position, which pairWakeUp compares with the wake
        // indexes.
        connect(check, &QCheckBox::toggled, this, [this, index](bool on) { pairWakeUp(index, on); });
        // chkItem and cboContent grow in step with the definitions, and confirm relies on these
        // shared indexes.
        chkItem.append(check);
        cboContent.append(box);
    }
}

void frmExtBatchPara::setMode(const QString& sMode) {
    // Any unknown mode string selects read.
    if (sMode == ExtBatchMode::Replace)
        optReplace->setChecked(true);
    else if (sMode == ExtBatchMode::Unified)
        optUnified->setChecked(true);
    else
        optRead->setChecked(true);
}

QString frmExtBatchPara::mode() const {
    if (optReplace->isChecked())
        return ExtBatchMode::Replace;
    return optUnified->isChecked() ? ExtBatchMode::Unified : ExtBatchMode::Read;
}

// Values are chosen only for "Unified"; the cumulative deposit is kept on the computer, so there is
// nothing of it to read from or replace on the switch.
void frmExtBatchPara::modeChanged() {
    const bool unified = optUnified->isChecked();
    for (QComboBox* box : std::as_const(cboContent))
        box->setVisible(unified);
    QCheckBox* cumulative = chkItem[CumulativeIndex];
    // Outside unified mode the cumulative deposit item is unchecked as well as disabled, so it can
    // never be sent with another mode.
    if (!unified)
        cumulative->setChecked(false);
    cumulative->setEnabled(unified);
}

void frmExtBatchPara::pairWakeUp(int index, bool checked) {
    if (index != WakeTimeIndex && index != WakeCountIndex)
        return;
    QCheckBox* other = chkItem[index == WakeTimeIndex ? WakeCountIndex : WakeTimeIndex];
    // Blocking the partner's signals keeps its own toggled handler from running pairWakeUp back
    // into this box.
    const QSignalBlocker blocker(other);
    other->setChecked(checked);
}

void frmExtBatchPara::selectAll(bool checked) {
    // Disabled boxes, such as the cumulative deposit item outside unified mode, keep their state.
    for (QCheckBox* check : std::as_const(chkItem))
        if (check->isEnabled())
            check->setChecked(checked);
}

void frmExtBatchPara::confirm() {
    // The old request is cleared first, so a failed confirm leaves no request behind.
    request_.reset();
    ExtBatchForm form{mode(), txtStart->text(), txtEnd->text(), {}, {}};
    for (int index = 0; index < chkItem.size(); ++index) {
        form.checked.append(chkItem[index]->isChecked());
        // Values are collected even while the boxes are hidden; buildExtBatchRequest receives the
        // mode along with them.
        form.values.append(cboContent[index]->currentText());
    }
    request_ = buildExtBatchRequest(form, extPortCount_, ports_);
    // When buildExtBatchRequest gives nothing, the dialog stays open for correction.
    if (request_)
        accept();
}

} // namespace pabx
