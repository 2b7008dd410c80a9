/*
 * Deposit balance dialog for an extension port. It offers setting or adding an amount and has
 * depositRemainLine check the amount and build the command. It then sends the command, runs the
 * caller's callback and closes.
 */
#include "params/accounts/frmDepositRemain.h"

#include "link/CommandSink.h"
#include "params/accounts/AccountDialogLayout.h"
#include "params/accounts/AccountRules.h"
#include "params/accounts/AccountTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

frmDepositRemain::frmDepositRemain(int port, CommandSink& sink, std::function<void()> sent, QWidget* parent)
    : QDialog(parent), port_(port), sink_(sink), sent_(std::move(sent)) {
    makeAccountToolWindow(*this, QStringLiteral("frmDepositRemain"), AccountText::RemainTitle);
    auto* frame = new QGroupBox(AccountText::RemainFrame);
    optSet = new QRadioButton(AccountText::RemainSet);
    optAdd = new QRadioButton(AccountText::RemainAdd);
    auto* options = new QHBoxLayout(frame);
    options->addWidget(optSet);
    options->addWidget(optAdd);
    // Adding is the safe choice: the default amount 0.00 confirmed by mistake changes nothing.
    optAdd->setChecked(true);

    txtMoney = new QLineEdit(AccountText::RemainDefault);
    // The default amount starts selected, so the first keystroke replaces it.
    txtMoney->selectAll();
    auto* amount = new QHBoxLayout();
    amount->addWidget(new QLabel(AccountText::RemainAmount));
    amount->addWidget(txtMoney);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(amount);
    layout->addWidget(new QLabel(AccountText::RemainNote));
    addConfirmRow(*this, *layout, [this] { confirm(); });
}

void frmDepositRemain::confirm() {
    const std::optional<QString> line = depositRemainLine(
        port_, optSet->isChecked() ? DepositChoice::Set : DepositChoice::Add, txtMoney->text());
    // A rejected amount keeps the dialog open with the text selected for retyping.
    if (!line) {
        txtMoney->selectAll();
        txtMoney->setFocus();
        return;
    }
    sink_.SendCommand(*line);
    // An empty callback is skipped; a set one runs after the command has gone out and before the
    // dialog closes.
    if (sent_)
        sent_();
    accept();
}

} // namespace pabx
