#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace pabx {

class UserRightTable;

// "系统登录": pick an account, type its password.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(UserRightTable& table, QWidget* parent = nullptr);

    // "登录帐号：" + name after a successful login; empty after "取消".
    QString result() const { return result_; }

    QComboBox* cboOperator() const { return cboOperator_; }
    QLineEdit* txtPassword() const { return txtPassword_; }
    void confirm();

private:
    UserRightTable& table_;
    QComboBox* cboOperator_;
    QLineEdit* txtPassword_;
    QString result_;
};

} // namespace pabx
