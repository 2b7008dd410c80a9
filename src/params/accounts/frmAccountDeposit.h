#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace pabx {

class AccountParameters;
class CommandSink;

// "押金设置": sets or raises the deposit of an account. The cumulative deposit is the computer's
// bookkeeping and changes at once; the balance changes when the switch answers with item 10.
class frmAccountDeposit final : public QDialog {
    Q_OBJECT
public:
    frmAccountDeposit(int nAccountAddr, AccountParameters& table, CommandSink& sink,
                      QWidget* parent = nullptr);

    QRadioButton* optSetDeposit;
    QRadioButton* optAddDeposit;
    QLineEdit* txtInput;
    // "确认": stores the cumulative deposit, sends the balance and closes; keeps the dialog open
    // after a message when an amount is not a number.
    void confirm();

private:
    int nAccountAddr_;
    AccountParameters& table_;
    CommandSink& sink_;
};

} // namespace pabx
