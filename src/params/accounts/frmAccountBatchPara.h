#pragma once

#include "params/common/BatchEngine.h"

#include <QDialog>
#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace pabx {

class AccountParameters;

// "帐号参数批处理": the batch mode, the account range (counted from 1) and the items (with their
// values in "Unified" mode) of an account batch. "累计押金" is stored at once on "确定"; the
// batch is read after the dialog has closed.
class frmAccountBatchPara final : public QDialog {
    Q_OBJECT
public:
    explicit frmAccountBatchPara(AccountParameters& table, QWidget* parent = nullptr);

    // The batch to run; nothing when cancelled or when "确定" stopped at an input error.
    const std::optional<BatchRequest>& request() const { return request_; }

    void setMode(const QString& sMode);
    QString mode() const;
    QLineEdit& startBox() const { return *txtStart; }
    QLineEdit& endBox() const { return *txtEnd; }
    QCheckBox& item(int index) const { return *chkItem[index]; }
    QComboBox& value(int index) const { return *cboContent[index]; }
    // "确定": stores the cumulative deposit and closes the dialog when the choice is complete.
    void confirm();

private:
    void buildItems(QWidget* frame);
    void modeChanged();

    AccountParameters& table_;
    QRadioButton* optRead;
    QRadioButton* optReplace;
    QRadioButton* optUnified;
    QLineEdit* txtStart;
    QLineEdit* txtEnd;
    QList<QCheckBox*> chkItem;
    QList<QComboBox*> cboContent;
    std::optional<BatchRequest> request_;
};

} // namespace pabx
