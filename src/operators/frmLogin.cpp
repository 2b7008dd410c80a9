/*
 * Login dialog: an editable drop-down of the accounts in use and a password field, with the
 * confirm button calling logIn. On success the status text is kept for result() and the dialog
 * accepts. On failure it stays open with the password selected for retyping.
 */
#include "operators/frmLogin.h"

#include "operators/ConfirmForm.h"
#include "operators/OperatorAccounts.h"
#include "operators/OperatorCombo.h"
#include "operators/OperatorTexts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace pabx {

frmLogin::frmLogin(UserRightTable& table, QWidget* parent)
    : QDialog(parent), table_(table), cboOperator_(new QComboBox(this)), txtPassword_(new QLineEdit(this)) {
    setWindowTitle(OperatorText::LoginTitle);
    // Editable so a name can be typed. NoInsert keeps typed names out of the list, and logIn
    // matches the text against the accounts in use.
    cboOperator_->setEditable(true);
    cboOperator_->setInsertPolicy(QComboBox::NoInsert);
    cboOperator_->setMinimumWidth(200);
    txtPassword_->setEchoMode(QLineEdit::Password);

    QFormLayout* form = buildConfirmForm(this, [this] { confirm(); });
    form->addRow(QStringLiteral("帐户名称："), cboOperator_);
    form->addRow(QStringLiteral("密　　码："), txtPassword_);

    fillOperatorCombo(cboOperator_, table_.usedSlots());
    // Preselects the first account, which has the lowest slot, or leaves nothing selected when no
    // account is in use.
    cboOperator_->setCurrentIndex(cboOperator_->count() > 0 ? 0 : -1);
    // Choosing another account moves the cursor to the password field.
    connect(cboOperator_, &QComboBox::currentIndexChanged, txtPassword_,
            [this] { txtPassword_->setFocus(); });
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
