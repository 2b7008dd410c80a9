/*
 * Deposit dialog for one account. On confirm it reads the account's cumulative deposit and balance
 * from the table and lets accountDepositChange work out the new cumulative value and the line for
 * the switch. It then stores the cumulative value locally and sends the line.
 */
#include "params/accounts/frmAccountDeposit.h"

#include "link/CommandSink.h"
#include "params/accounts/AccountDialogLayout.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/AccountRules.h"
#include "params/accounts/AccountTexts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

frmAccountDeposit::frmAccountDeposit(int nAccountAddr, AccountParameters& table, CommandSink& sink,
                                     QWidget* parent)
    : QDialog(parent), nAccountAddr_(nAccountAddr), table_(table), sink_(sink) {
    makeAccountToolWindow(*this, QStringLiteral("frmAccountDeposit"), AccountText::DepositTitle);
    optSetDeposit = new QRadioButton(AccountText::SetDeposit);
    optAddDeposit = new QRadioButton(AccountText::AddDeposit);
    txtInput = new QLineEdit();
    auto* options = new QGridLayout();
    keepBesideChosenOption(*options, *txtInput, {optSetDeposit, optAddDeposit});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    addConfirmRow(*this, *layout, [this] { confirm(); });
    // Adding keeps what the guest has paid so far: a setting by mistake would lose it.
    optAddDeposit->setChecked(true);
}

void frmAccountDeposit::confirm() {
    const std::optional<QString> cumulative = table_.field(nAccountAddr_, AccountCumulativeField);
    const std::optional<QString> balance = table_.field(nAccountAddr_, AccountBalanceField);
    // Both fields are needed for the calculation; if either is missing, the dialog ends without
    // any change.
    if (!cumulative || !balance) {
        reject(); // an account without a row has nothing to set
        return;
    }
    const std::optional<AccountDepositChange> change = accountDepositChange(
        nAccountAddr_, optSetDeposit->isChecked() ? DepositChoice::Set : DepositChoice::Add, txtInput->text(),
        *cumulative, *balance);
    // An amount that accountDepositChange rejects keeps the dialog open with the text selected,
    // ready to be typed over.
    if (!change) {
        txtInput->selectAll();
        txtInput->setFocus();
        return;
    }
    // The cumulative value is written locally before sending; the balance cell waits for the
    // switch's answer.
    table_.setLocal(nAccountAddr_, AccountColumn::Cumulative, AccountCumulativeField, change->cumulative);
    sink_.SendCommand(change->line);
    accept();
}

} // namespace pabx
