#pragma once

#include "params/extensions/ExtBatch.h"
#include "params/common/ExtensionPorts.h"

#include <QDialog>
#include <QList>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace pabx {

// "分机参数批处理": the batch mode, the port range and the items (with their values in "Unified"
// mode) of an extension batch. Its result is read after it has closed.
class frmExtBatchPara final : public QDialog {
    Q_OBJECT
public:
    frmExtBatchPara(int extPortCount, ExtensionPorts ports, QWidget* parent = nullptr);

    // The batch to run; nothing when cancelled or when "确定" stopped at an input error.
    const std::optional<ExtBatchRequest>& request() const { return request_; }

    void setMode(const QString& sMode);
    QString mode() const;
    QLineEdit& startBox() const { return *txtStart; }
    QLineEdit& endBox() const { return *txtEnd; }
    QCheckBox& item(int index) const { return *chkItem[index]; }
    QComboBox& value(int index) const { return *cboContent[index]; }
    void selectAll(bool checked);
    // "确定": closes the dialog when the choice is complete.
    void confirm();

private:
    void buildItems(QWidget* frame);
    void modeChanged();
    void pairWakeUp(int index, bool checked);

    int extPortCount_;
    ExtensionPorts ports_;
    QRadioButton* optRead;
    QRadioButton* optReplace;
    QRadioButton* optUnified;
    QLineEdit* txtStart;
    QLineEdit* txtEnd;
    QList<QCheckBox*> chkItem;
    QList<QComboBox*> cboContent;
    std::optional<ExtBatchRequest> request_;
};

} // namespace pabx
