/*
 * A modal dialog that takes a port range, a number range, seven per-position skip boxes and four
 * one-character removal boxes. When confirm runs, it trims the fields and passes them to
 * batchNumbers to be checked and turned into numbers. On success it writes them with
 * assignBatchNumbers and accepts; on failure the dialog stays open with the focus on the first
 * port. The caller reads assigned() after exec.
 */
#include "params/extensions/frmBatchNumber.h"

#include "core/DialogButtons.h"
#include "params/extensions/BatchNumbering.h"
#include "params/extensions/ExtTexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pabx {

namespace {
// One skip check box per position, captioned with its position from 1 to 7; confirm stores them at
// indexes 0 to 6.
constexpr int Positions = 7;
// Each removal box holds at most one character.
constexpr int RemovalBoxes = 4;
constexpr int NoteWidth = 420;
} // namespace

frmBatchNumber::frmBatchNumber(int extPortCount, QSqlDatabase db, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), db_(std::move(db)) {
    setObjectName(QStringLiteral("frmBatchNumber"));
    setWindowTitle(ExtText::NumberingTitle);
    setModal(true);
    txtBeginAddr = new QLineEdit(QStringLiteral("0"));
    // The default range covers every port, for example 0 to 63 with 64 ports, with the numbers
    // 8000 to 8999.
    txtEndAddr = new QLineEdit(QString::number(extPortCount - 1));
    txtBeginNumber = new QLineEdit(QStringLiteral("8000"));
    txtEndNumber = new QLineEdit(QStringLiteral("8999"));

    auto* fields = new QGridLayout();
    fields->addWidget(new QLabel(ExtText::NumberingFrom), 0, 0);
    fields->addWidget(txtBeginAddr, 0, 1);
    fields->addWidget(new QLabel(ExtText::NumberingTo), 0, 2);
    fields->addWidget(txtEndAddr, 0, 3);
    fields->addWidget(new QLabel(ExtText::NumberingBegin), 1, 0);
    fields->addWidget(txtBeginNumber, 1, 1);
    fields->addWidget(new QLabel(ExtText::NumberingEnd), 1, 2);
    fields->addWidget(txtEndNumber, 1, 3);

    auto* checks = new QVBoxLayout();
    for (int k = 1; k <= Positions; ++k) {
        Check1.append(new QCheckBox(ExtText::NumberingSkip(k)));
        checks->addWidget(Check1.last());
    }
    auto* removal = new QHBoxLayout();
    for (int k = 0; k < RemovalBoxes; ++k) {
        auto* box = new QLineEdit();
        box->setMaxLength(1);
        box->setFixedWidth(30);
        box->setAlignment(Qt::AlignCenter);
        txtRemoteNumber.append(box);
        removal->addWidget(box);
    }
    removal->addStretch(1);
    checks->addLayout(removal);

    auto* note = new QLabel(ExtText::NumberingNote);
    note->setWordWrap(true);
    note->setFixedWidth(NoteWidth);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    addConfirmButtons(buttons, this, ExtText::Confirm, ExtText::Cancel, [this] { confirm(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(checks);
    layout->addWidget(note);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmBatchNumber::confirm() {
    // The trimmed text is written back, so what the boxes show is what gets validated.
    for (QLineEdit* box : {txtBeginAddr, txtEndAddr, txtBeginNumber, txtEndNumber})
        box->setText(box->text().trimmed());
    for (QLineEdit* box : std::as_const(txtRemoteNumber))
        box->setText(box->text().trimmed());
    BatchNumberingInput input{
        txtBeginAddr->text(), txtEndAddr->text(), txtBeginNumber->text(), txtEndNumber->text(), {}, {}};
    for (int k = 0; k < Positions; ++k)
        input.skipAt[k] = Check1[k]->isChecked();
    for (int k = 0; k < RemovalBoxes; ++k)
        input.removed[k] = txtRemoteNumber[k]->text();
    const std::optional<QStringList> numbers = batchNumbers(input);
    // batchNumbers gives nothing for input it rejects; nothing is written and the dialog does not
    // close.
    if (!numbers) {
        txtBeginAddr->setFocus();
        return;
    }
    // The numbers go to the database handed in, and the written pairs are kept for assigned().
    assigned_ = assignBatchNumbers(db_, input.beginPort.toInt(), input.endPort.toInt(), *numbers);
    accept();
}

} // namespace pabx
