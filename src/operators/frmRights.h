/*
 * Declares the rights dialog over a UserRightTable it keeps by reference, so that table must
 * outlive the dialog. The public methods act on the selected operator, and the private helpers
 * refill the operator list and read the selected name.
 */
#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace pabx {

class UserRightTable;

// "权限设置": accounts and their rights.
class frmRights : public QDialog {
    Q_OBJECT
public:
    explicit frmRights(UserRightTable& table, QWidget* parent = nullptr);

    QComboBox* cboOperator() const { return cboOperator_; }
    QListWidget* List1() const { return List1_; }

    void selectOperator(int index);
    void changePassword();
    void addOperator();
    void deleteOperator();
    void clearDefault();
    void setDefault();
    void saveRights();

private:
    void refillOperators();
    QString selectedName() const;

    UserRightTable& table_;
    QComboBox* cboOperator_;
    QListWidget* List1_;
};

} // namespace pabx
