/*
 * Rights and account-management dialog. The left side shows the logged-in name and a drop-down of
 * accounts with six action buttons; the right side lists the selected account's rights as check
 * boxes. Picking an account fills the list from the table, and saveRights writes the list back for
 * the selected slot. Adding or deleting an account rebuilds the drop-down with nothing selected
 * and empties the list, so an account must be picked again before rights can be saved.
 */
#include "operators/frmRights.h"

#include "core/Prompter.h"
#include "operators/CurrentOperator.h"
#include "operators/OperatorAccounts.h"
#include "operators/OperatorCombo.h"
#include "operators/OperatorTexts.h"
#include "operators/frmAddOperator.h"
#include "operators/frmChangePassword.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pabx {

frmRights::frmRights(UserRightTable& table, QWidget* parent)
    : QDialog(parent), table_(table), cboOperator_(new QComboBox(this)), List1_(new QListWidget(this)) {
    setWindowTitle(OperatorText::RightsTitle);

    auto* current = new QGroupBox(QStringLiteral("当前登录"), this);
    auto* currentLayout = new QVBoxLayout(current);
    // A snapshot taken when the dialog opens; it does not follow later logins.
    currentLayout->addWidget(new QLabel(currentOperator().name, current));

    auto* accounts = new QGroupBox(QStringLiteral("帐号管理"), this);
    auto* grid = new QGridLayout(accounts);
    grid->addWidget(new QLabel(QStringLiteral("帐号名称:"), accounts), 0, 0);
    cboOperator_->setMinimumWidth(160);
    grid->addWidget(cboOperator_, 0, 1);
    // One caption and member function per button. Each button is connected in table order and
    // placed on its own grid row below the name.
    struct ButtonSpec {
        QString caption;
        void (frmRights::*action)();
    };
    const ButtonSpec buttons[] = {
        {QStringLiteral("修改密码"), &frmRights::changePassword},
        {QStringLiteral("新增帐号"), &frmRights::addOperator},
        {QStringLiteral("删除帐号"), &frmRights::deleteOperator},
        {QStringLiteral("取消缺省登录"), &frmRights::clearDefault},
        {QStringLiteral("设置缺省登录"), &frmRights::setDefault},
        {QStringLiteral("保存权限"), &frmRights::saveRights},
    };
    int row = 1;
    for (const ButtonSpec& spec : buttons) {
        auto* button = new QPushButton(spec.caption, accounts);
        // Not auto-default, so Enter does not fire whichever action button has focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, spec.action);
        grid->addWidget(button, row++, 0, 1, 2);
    }
    // The stretch under the last button keeps the buttons packed at the top.
    grid->setRowStretch(row, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(current);
    left->addWidget(accounts, 1);
    List1_->setMinimumSize(180, 380);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(List1_, 1);

    refillOperators();
    // activated fires only on a user's choice, not when refillOperators sets the index, so the
    // list is filled only when an account is picked.
    connect(cboOperator_, &QComboBox::activated, this, &frmRights::selectOperator);
}

void frmRights::refillOperators() {
    fillOperatorCombo(cboOperator_, table_.usedSlots());
    // Nothing selected after a refill: selectedSlot gives -1 until an account is picked.
    cboOperator_->setCurrentIndex(-1);
}

QString frmRights::selectedName() const {
    // The name comes from the drop-down's text, which matches the entry at that index.
    return cboOperator_->currentIndex() < 0 ? QString() : cboOperator_->currentText();
}

void frmRights::selectOperator(int index) {
    cboOperator_->setCurrentIndex(index);
    List1_->clear();
    // Each right row becomes a checkable item; an out-of-range slot gives an empty list.
    for (const RightEntry& entry : table_.rights(selectedSlot(cboOperator_))) {
        auto* item = new QListWidgetItem(entry.name, List1_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.granted ? Qt::Checked : Qt::Unchecked);
    }
}

void frmRights::changePassword() {
    const int slot = selectedSlot(cboOperator_);
    if (slot < 0)
        return;
    frmChangePassword dialog(table_, slot, selectedName(), this);
    dialog.exec();
}

void frmRights::addOperator() {
    const std::optional<int> slot = slotForNewAccount(table_);
    if (!slot)
        return;
    QStringList names;
    // The names passed for the duplicate check come from the drop-down as it was last filled.
    for (int i = 0; i < cboOperator_->count(); ++i)
        names.append(cboOperator_->itemText(i));
    frmAddOperator dialog(table_, *slot, names, this);
    // A cancelled dialog leaves the list and the drop-down as they are.
    if (dialog.exec() != QDialog::Accepted)
        return;
    List1_->clear();
    refillOperators();
    showMessage(OperatorText::Added, MsgIcon::Information);
}

void frmRights::deleteOperator() {
    if (!deleteAccount(table_, selectedSlot(cboOperator_), selectedName()))
        return;
    List1_->clear();
    refillOperators();
}

void frmRights::clearDefault() {
    // The result is ignored; on a failure, clearDefaultLogin shows its own message.
    clearDefaultLogin(table_);
}

void frmRights::setDefault() {
    // With no account selected, the slot is -1 and setDefaultLogin returns without a message.
    setDefaultLogin(table_, selectedSlot(cboOperator_));
}

void frmRights::saveRights() {
    QList<RightEntry> entries;
    // Entries are taken from the list as shown, which holds the rights of the account last picked.
    for (int i = 0; i < List1_->count(); ++i)
        entries.append({List1_->item(i)->text(), List1_->item(i)->checkState() == Qt::Checked});
    // Qualified to call the free function rather than this member of the same name.
    pabx::saveRights(table_, selectedSlot(cboOperator_), selectedName(), entries);
}

} // namespace pabx
