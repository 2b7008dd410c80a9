#include "operators/frmChangePassword.h"

#include "operators/OperatorAccounts.h"
#include "operators/OperatorTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pabx {

frmChangePassword::frmChangePassword(UserRightTable& table, int slot, const QString& name, QWidget* parent)
    : QDialog(parent), table_(table), slot_(slot), txtOriginalPassword_(new QLineEdit(this)),
      txtResetPassword_(new QLineEdit(this)) {
    setWindowTitle(OperatorText::ChangePasswordTitle);
    txtOriginalPassword_->setEchoMode(QLineEdit::Password);
    txtResetPassword_->setEchoMode(QLineEdit::Password);
    txtOriginalPassword_->setMinimumWidth(200);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("帐号名称："), new QLabel(name, this));
    form->addRow(QStringLiteral("原始密码："), txtOriginalPassword_);
    form->addRow(QStringLiteral("重设密码："), txtResetPassword_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确认"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmChangePassword::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmChangePassword::confirm() {
    if (changePassword(table_, slot_, txtOriginalPassword_->text(), txtResetPassword_->text()))
        accept();
}

} // namespace pabx
