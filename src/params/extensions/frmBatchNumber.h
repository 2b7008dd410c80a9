#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSqlDatabase>

class QCheckBox;
class QLineEdit;

namespace pabx {

// "批量建立分机号码": assigns a run of extension numbers to a run of ports on the computer.
class frmBatchNumber final : public QDialog {
    Q_OBJECT
public:
    frmBatchNumber(int extPortCount, QSqlDatabase db, QWidget* parent = nullptr);

    // The ports and numbers written when "确认" succeeded.
    const QList<QPair<int, QString>>& assigned() const { return assigned_; }

    QLineEdit* txtBeginAddr;
    QLineEdit* txtEndAddr;
    QLineEdit* txtBeginNumber;
    QLineEdit* txtEndNumber;
    QList<QCheckBox*> Check1;
    QList<QLineEdit*> txtRemoteNumber;

    void confirm();

private:
    QSqlDatabase db_;
    QList<QPair<int, QString>> assigned_;
};

} // namespace pabx
