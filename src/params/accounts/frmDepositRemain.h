#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QRadioButton;

namespace pabx {

class CommandSink;

// "押金余额": sets or raises the deposit balance of an extension port on the switch. The switch's
// answer (item 45 or 46) changes the extension view.
class frmDepositRemain final : public QDialog {
    Q_OBJECT
public:
    // sent runs after the setting has gone out (the extension view moves its cursor on).
    frmDepositRemain(int port, CommandSink& sink, std::function<void()> sent, QWidget* parent = nullptr);

    QRadioButton* optSet;
    QRadioButton* optAdd;
    QLineEdit* txtMoney;
    // "确认": sends the amount and closes, or keeps the dialog open after the check's message.
    void confirm();

private:
    int port_;
    CommandSink& sink_;
    std::function<void()> sent_;
};

} // namespace pabx
