/*
 * Password-change dialog for one slot. The account name is shown as a fixed label, and the confirm
 * button hands the two typed passwords to changePassword. The dialog closes as accepted only after
 * the new password is stored; a wrong original keeps it open.
 */
#include "operators/frmChangePassword.h"

#include "operators/ConfirmForm.h"
#include "operators/OperatorAccounts.h"
#include "operators/OperatorTexts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace pabx {

frmChangePassword::frmChangePassword(UserRightTable& table, int slot, const QString& name, QWidget* parent)
    : QDialog(parent), table_(table), slot_(slot), txtOriginalPassword_(new QLineEdit(this)),
      txtResetPassword_(new QLineEdit(this)) {
    setWindowTitle(OperatorText::ChangePasswordTitle);
    txtOriginalPassword_->setEchoMode(QLineEdit::Password);
    txtResetPassword_->setEchoMode(QLineEdit::Password);
    txtOriginalPassword_->setMinimumWidth(200);

    QFormLayout* form = buildConfirmForm(this, [this] { confirm(); });
    // The name is for display only; the slot passed in decides whose password changes.
    form->addRow(QStringLiteral("帐号名称："), new QLabel(name, this));
    form->addRow(QStringLiteral("原始密码："), txtOriginalPassword_);
    form->addRow(QStringLiteral("重设密码："), txtResetPassword_);
}

void frmChangePassword::confirm() {
    if (changePassword(table_, slot_, txtOriginalPassword_->text(), txtResetPassword_->text()))
        accept();
}

} // namespace pabx
