/*
 * Shared base of the port tables' batch dialogs. It builds the mode frame, the range boxes from
 * the given Frame, one check box and value box per BatchBox in three columns, and the select-all,
 * select-none, OK and Cancel buttons. Mode changes go to the virtual modeChanged. confirm gathers
 * the form and leaves the request to the table's buildRequest, accepting only when that returns
 * one.
 */
#include "params/common/BatchDialog.h"

#include "core/DialogButtons.h"
#include "params/common/BatchTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int ItemColumns = 3; // the items stand in three columns of check box and value box
constexpr int ValueBoxWidth = 110;
} // namespace

BatchDialog::BatchDialog(const Frame& frame, const QList<BatchBox>& boxes, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(frame.objectName);
    setWindowTitle(frame.title);
    setModal(true);

    auto* modes = new QGroupBox(BatchText::ModeFrame);
    optRead = new QRadioButton(BatchText::ModeRead);
    optReplace = new QRadioButton(BatchText::ModeReplace);
    optUnified = new QRadioButton(BatchText::ModeUnified);
    auto* modeLayout = new QHBoxLayout(modes);
    for (QRadioButton* option : {optRead, optReplace, optUnified}) {
        modeLayout->addWidget(option);
        // Only the button switched on reacts, so each mode change calls modeChanged once.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                modeChanged();
        });
    }

    auto* range = new QGroupBox(frame.rangeCaption);
    txtStart = new QLineEdit(frame.start);
    txtEnd = new QLineEdit(frame.end);
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->addWidget(new QLabel(BatchText::From));
    rangeLayout->addWidget(txtStart);
    rangeLayout->addWidget(new QLabel(BatchText::To));
    rangeLayout->addWidget(txtEnd);

    auto* items = new QGroupBox(BatchText::ItemsFrame);
    buildItems(items, boxes);

    auto* buttons = new QHBoxLayout();
    auto* all = new QPushButton(BatchText::SelectAll);
    auto* none = new QPushButton(BatchText::SelectNone);
    connect(all, &QPushButton::clicked, this, [this] { selectAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { selectAll(false); });
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch(1);
    addConfirmButtons(buttons, this, BatchText::Ok, BatchText::Cancel, [this] { confirm(); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    top->addWidget(modes, 2);
    top->addWidget(range, 1);
    layout->addLayout(top);
    layout->addWidget(items);
    layout->addLayout(buttons);
    // No mode is checked here: the derived dialog's own setMode call is what first fires
    // modeChanged, so that call reaches its override rather than only this base version.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BatchDialog::buildItems(QWidget* frame, const QList<BatchBox>& boxes) {
    auto* grid = new QGridLayout(frame);
    // Rounds up: seven boxes give three rows per column, so box 4 sits in row 1 with its check box
    // in grid column 2 and its value box in column 3.
    const int perColumn = int((boxes.size() + ItemColumns - 1) / ItemColumns);
    for (int index = 0; index < boxes.size(); ++index) {
        const BatchBox& def = boxes[index];
        auto* check = new QCheckBox(def.caption);
        auto* box = new QComboBox();
        // A box is editable when it has no choices or its BatchBox asks for it, so some lists also
        // take typed values.
        box->setEditable(def.choices.isEmpty() || def.editable);
        box->addItems(def.choices);
        if (def.choices.isEmpty())
            box->setEditText(def.initial);
        else
            box->setCurrentText(def.initial);
        box->setToolTip(def.tip);
        box->setFixedWidth(ValueBoxWidth);
        const int row = index % perColumn;
        const int column = index / perColumn * 2;
        grid->addWidget(check, row, column);
        grid->addWidget(box, row, column + 1);
        chkItem.append(check);
        cboContent.append(box);
    }
}

void BatchDialog::setMode(const QString& sMode) {
    if (sMode == BatchMode::Replace)
        optReplace->setChecked(true);
    else if (sMode == BatchMode::Unified)
        optUnified->setChecked(true);
    else
        optRead->setChecked(true);
}

QString BatchDialog::mode() const {
    if (optReplace->isChecked())
        return BatchMode::Replace;
    return optUnified->isChecked() ? BatchMode::Unified : BatchMode::Read;
}

void BatchDialog::modeChanged() {
    const bool unified = optUnified->isChecked();
    for (QComboBox* box : std::as_const(cboContent))
        box->setVisible(unified);
}

void BatchDialog::selectAll(bool checked) {
    for (QCheckBox* check : std::as_const(chkItem))
        if (check->isEnabled())
            check->setChecked(checked);
}

void BatchDialog::confirm() {
    request_.reset();
    // Checked states and value texts are gathered in item order, so index i of each list belongs
    // to BatchBox i.
    BatchForm form{mode(), txtStart->text(), txtEnd->text(), {}, {}};
    for (int index = 0; index < chkItem.size(); ++index) {
        form.checked.append(chkItem[index]->isChecked());
        form.values.append(cboContent[index]->currentText());
    }
    // buildRequest shows its own message on bad input and returns nothing; the dialog then stays
    // open and request() stays empty.
    request_ = buildRequest(form);
    if (request_)
        accept();
}

} // namespace pabx
