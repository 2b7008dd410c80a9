/*
 * Dialog for a new account in a slot the caller has chosen: three fields laid out by
 * buildConfirmForm, whose confirm button runs confirm(). All checks and writes happen in
 * addAccount. The dialog closes as accepted only when that succeeds, and stays open after any
 * refusal.
 */
#include "operators/frmAddOperator.h"

#include "operators/ConfirmForm.h"
#include "operators/OperatorAccounts.h"
#include "operators/OperatorTexts.h"

#include <QFormLayout>
#include <QLineEdit>

namespace pabx {

frmAddOperator::frmAddOperator(UserRightTable& table, int slot, QStringList existingNames, QWidget* parent)
    : QDialog(parent), table_(table), slot_(slot), existingNames_(std::move(existingNames)),
      txtOperatorName_(new QLineEdit(this)), txtPassword_(new QLineEdit(this)),
      txtVerifyPassword_(new QLineEdit(this)) {
    setWindowTitle(OperatorText::AddTitle);
    // Both password fields hide what is typed; addAccount compares their texts exactly.
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtVerifyPassword_->setEchoMode(QLineEdit::Password);
    txtOperatorName_->setMinimumWidth(200);

    QFormLayout* form = buildConfirmForm(this, [this] { confirm(); });
    form->addRow(QStringLiteral("帐号名称："), txtOperatorName_);
    form->addRow(QStringLiteral("密    码："), txtPassword_);
    form->addRow(QStringLiteral("确认密码："), txtVerifyPassword_);
}

void frmAddOperator::confirm() {
    // existingNames_ was captured when the dialog was built, so names added elsewhere since then
    // are not checked here.
    if (addAccount(table_, slot_, txtOperatorName_->text(), txtPassword_->text(), txtVerifyPassword_->text(),
                   existingNames_))
        accept();
}

} // namespace pabx
