#pragma once

#include <QDialog>

class QLineEdit;

namespace pabx {

class UserRightTable;

// "修改密码": the original password, then the new one (which may be empty).
class frmChangePassword : public QDialog {
    Q_OBJECT
public:
    frmChangePassword(UserRightTable& table, int slot, const QString& name, QWidget* parent = nullptr);

    QLineEdit* txtOriginalPassword() const { return txtOriginalPassword_; }
    QLineEdit* txtResetPassword() const { return txtResetPassword_; }
    void confirm();

private:
    UserRightTable& table_;
    int slot_;
    QLineEdit* txtOriginalPassword_;
    QLineEdit* txtResetPassword_;
};

} // namespace pabx
