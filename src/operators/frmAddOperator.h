/*
 * Declares the add-account dialog, which keeps a reference to the table, the target slot and a
 * copy of the names already in use, and exposes its three fields to callers.
 */
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;

namespace pabx {

class UserRightTable;

// "新增帐号": name, password and its confirmation for one free slot.
class frmAddOperator : public QDialog {
    Q_OBJECT
public:
    frmAddOperator(UserRightTable& table, int slot, QStringList existingNames, QWidget* parent = nullptr);

    QLineEdit* txtOperatorName() const { return txtOperatorName_; }
    QLineEdit* txtPassword() const { return txtPassword_; }
    QLineEdit* txtVerifyPassword() const { return txtVerifyPassword_; }
    void confirm();

private:
    // Referenced, not owned: the table must outlive the dialog.
    UserRightTable& table_;
    int slot_;
    // Copied at construction; used only for the duplicate-name check.
    QStringList existingNames_;
    QLineEdit* txtOperatorName_;
    QLineEdit* txtPassword_;
    QLineEdit* txtVerifyPassword_;
};

} // namespace pabx
