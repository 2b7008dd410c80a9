#include "operators/frmLogin.h"

#include "operators/OperatorAccounts.h"
#include "operators/OperatorCombo.h"
#include "operators/OperatorTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pabx {

frmLogin::frmLogin(UserRightTable& table, QWidget* parent)
    : QDialog(parent), table_(table), cboOperator_(new QComboBox(this)), txtPassword_(new QLineEdit(this)) {
    setWindowTitle(OperatorText::LoginTitle);
    cboOperator_->setEditable(true);
    cboOperator_->setInsertPolicy(QComboBox::NoInsert);
    cboOperator_->setMinimumWidth(200);
    txtPassword_->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("帐户名称："), cboOperator_);
    form->addRow(QStringLiteral("密　　码："), txtPassword_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确认"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    fillOperatorCombo(cboOperator_, table_.usedSlots());
    cboOperator_->setCurrentIndex(cboOperator_->count() > 0 ? 0 : -1);
    connect(cboOperator_, &QComboBox::currentIndexChanged, txtPassword_,
            [this] { txtPassword_->setFocus(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &frmLogin::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    txtPassword_->setFocus();
}

void frmLogin::confirm() {
    const std::optional<QString> text = logIn(table_, cboOperator_->currentText(), txtPassword_->text());
    if (!text) {
        txtPassword_->selectAll();
        txtPassword_->setFocus();
        return;
    }
    result_ = *text;
    accept();
}

} // namespace pabx
