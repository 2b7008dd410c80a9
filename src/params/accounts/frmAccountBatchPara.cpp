/*
 * Builds the account batch dialog: a mode frame, an account range and, for each account batch
 * item, a check box with a value box, laid out in two columns. Switching the mode shows the value
 * boxes only in Unified mode and locks the cumulative deposit item outside it. On confirm, the
 * form is gathered and checked by buildAccountBatchChoice. A cumulative deposit is written into
 * the table at once, the request is kept for the caller and the dialog accepts.
 */
#include "params/accounts/frmAccountBatchPara.h"

#include "core/DialogButtons.h"
#include "params/accounts/AccountBatchItems.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/AccountTexts.h"
#include "params/common/BatchTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int ValueBoxWidth = 110;
constexpr int ItemColumns = 2; // the eight items stand in two columns of check box and value box
} // namespace

frmAccountBatchPara::frmAccountBatchPara(AccountParameters& table, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), table_(table) {
    setObjectName(QStringLiteral("frmAccountBatchPara"));
    setWindowTitle(AccountText::BatchTitle);
    setModal(true);

    auto* modes = new QGroupBox(BatchText::ModeFrame);
    optRead = new QRadioButton(BatchText::ModeRead);
    optReplace = new QRadioButton(BatchText::ModeReplace);
    optUnified = new QRadioButton(BatchText::ModeUnified);
    auto* modeLayout = new QHBoxLayout(modes);
    for (QRadioButton* option : {optRead, optReplace, optUnified}) {
        modeLayout->addWidget(option);
        // Only the button being switched on reacts, so one mode change runs modeChanged once and
        // not again for the button switched off.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                modeChanged();
        });
    }

    auto* range = new QGroupBox(AccountText::BatchRangeFrame);
    txtStart = new QLineEdit(AccountText::BatchFirstDefault);
    txtEnd = new QLineEdit(AccountText::BatchLastDefault);
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->addWidget(new QLabel(BatchText::From));
    rangeLayout->addWidget(txtStart);
    rangeLayout->addWidget(new QLabel(BatchText::To));
    rangeLayout->addWidget(txtEnd);

    auto* items = new QGroupBox(BatchText::ItemsFrame);
    buildItems(items);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    addConfirmButtons(buttons, this, BatchText::Ok, BatchText::Cancel, [this] { confirm(); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addWidget(modes, 2);
    top->addWidget(range, 1);
    layout->addLayout(top);
    layout->addWidget(items);
    layout->addLayout(buttons);
    // The dialog takes the size its contents need and cannot be resized; with the space the hidden
    // value boxes keep, it has one size in every mode.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Checking Read fires toggled and so modeChanged, which hides the value boxes and disables the
    // cumulative item before the dialog is first shown.
    optRead->setChecked(true);
}

void frmAccountBatchPara::buildItems(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    const QList<AccountBatchItemDef>& defs = accountBatchItems();
    // Rounds up: eight items give four rows per column, so item 5 lands in row 1 with its check
    // box in grid column 2 and its value box in column 3.
    const int perColumn = int((defs.size() + ItemColumns - 1) / ItemColumns);
    for (int index = 0; index < defs.size(); ++index) {
        const AccountBatchItemDef& def = defs[index];
        auto* check = new QCheckBox(def.caption);
        auto* box = new QComboBox();
        // An item without choices takes free text; one with choices keeps to its list.
        box->setEditable(def.choices.isEmpty());
        box->addItems(def.choices);
        if (def.choices.isEmpty())
            box->setEditText(def.initial);
        else
            box->setCurrentText(def.initial);
        box->setFixedWidth(ValueBoxWidth);
        // The value boxes keep their room while hidden, so the dialog keeps its size.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        grid->addWidget(check, index % perColumn, index / perColumn * 2);
        grid->addWidget(box, index % perColumn, index / perColumn * 2 + 1);
        chkItem.append(check);
        cboContent.append(box);
    }
}

void frmAccountBatchPara::setMode(const QString& sMode) {
    if (sMode == BatchMode::Replace)
        optReplace->setChecked(true);
    else if (sMode == BatchMode::Unified)
        optUnified->setChecked(true);
    else
        optRead->setChecked(true);
}

QString frmAccountBatchPara::mode() const {
    if (optReplace->isChecked())
        return BatchMode::Replace;
    return optUnified->isChecked() ? BatchMode::Unified : BatchMode::Read;
}

// Values are chosen only for "Unified"; the cumulative deposit is kept on the computer, so there is
// nothing of it to read from or replace on the switch.
void frmAccountBatchPara::modeChanged() {
    const bool unified = optUnified->isChecked();
    for (QComboBox* box : std::as_const(cboContent))
        box->setVisible(unified);
    // Unchecking before disabling means a check made in Unified mode does not linger when the user
    // switches back to Read or Replace.
    QCheckBox* cumulative = chkItem[AccountCumulativeIndex];
    if (!unified)
        cumulative->setChecked(false);
    cumulative->setEnabled(unified);
}

void frmAccountBatchPara::confirm() {
    // Cleared first, so a confirm that stops at an input error leaves no request from an earlier
    // attempt.
    request_.reset();
    AccountBatchForm form{mode(), txtStart->text(), txtEnd->text(), {}, {}};
    for (int index = 0; index < chkItem.size(); ++index) {
        form.checked.append(chkItem[index]->isChecked());
        form.values.append(cboContent[index]->currentText());
    }
    const std::optional<AccountBatchChoice> choice = buildAccountBatchChoice(form);
    if (!choice)
        return;
    // The cumulative deposit goes into the table for the whole chosen range before the dialog
    // closes, so it is already stored when batch() returns.
    if (choice->cumulative)
        table_.setLocalRange(choice->request.nStart, choice->request.nEnd, AccountColumn::Cumulative,
                             AccountCumulativeField, *choice->cumulative);
    request_ = choice->request;
    accept();
}

} // namespace pabx
