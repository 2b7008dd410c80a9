/*
 * Opens the account dialogs for the views. The batch dialog runs modally and hands back its
 * request. The deposit, roaming and deposit balance dialogs are created on the heap, shown without
 * blocking and owned by the parent's top-level window.
 */
#include "params/accounts/AccountWindows.h"

#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/frmAccountBatchPara.h"
#include "params/accounts/frmAccountDeposit.h"
#include "params/accounts/frmDepositRemain.h"
#include "params/accounts/frmRoamRangeSetup.h"

namespace pabx {

QWidget* AccountWindows::owner() const {
    // A parent that was never set, or one that has been destroyed (the QPointer then reads null),
    // leaves the dialogs without an owner.
    return parent_ ? parent_->window() : nullptr;
}

// Shown without waiting for it; the dialog goes when it closes.
void AccountWindows::open(QWidget* dialog) const {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

std::optional<BatchRequest> AccountWindows::batch() {
    frmAccountBatchPara dialog(links_.table, parent_);
    dialog.exec();
    return dialog.result() == QDialog::Accepted ? dialog.request() : std::nullopt;
}

void AccountWindows::deposit(int account) {
    open(new frmAccountDeposit(account, links_.table, links_.sink, owner()));
}

void AccountWindows::roam(int account, const QString& cellText) {
    const QString stored = links_.table.field(account, AccountRoamField).value_or(QString());
    open(new frmRoamRangeSetup(account, cellText, stored, links_.sink, links_.ports, owner()));
}

void AccountWindows::depositRemain(int port, std::function<void()> sent) {
    open(new frmDepositRemain(port, links_.sink, std::move(sent), owner()));
}

} // namespace pabx
