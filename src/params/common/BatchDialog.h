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

// One item of a batch dialog: its check box and the value box beside it (a list of choices, or
// an editable text when there are none).
struct BatchBox {
    QString caption;
    QStringList choices;
    QString initial; // the initial choice or text
    bool editable = false;
    QString tip;
};

// The batch dialogs of the port tables: the frame of the three modes ("读取交换机数据",
// "用电脑数据替换交换机参数", "用设置的数据替换交换机参数"), the range frame with its start and end
// boxes, the items with their value boxes (shown in "Unified" mode only), "全部选择" and "全部取消"
// (on the enabled boxes), "确定" and "取消". A table's dialog gives its items and turns what was
// chosen into the batch; the result is read after the dialog has closed.
class BatchDialog : public QDialog {
    Q_OBJECT
public:
    // The batch to run; nothing when cancelled or when "确定" stopped at an input error.
    const std::optional<BatchRequest>& request() const { return request_; }

    void setMode(const QString& sMode);
    QString mode() const;
    QLineEdit& startBox() const { return *txtStart; }
    QLineEdit& endBox() const { return *txtEnd; }
    QCheckBox& item(int index) const { return *chkItem[index]; }
    QComboBox& value(int index) const { return *cboContent[index]; }
    void selectAll(bool checked);
    // "确定": closes the dialog when the choice is complete.
    void confirm();

protected:
    struct Frame {
        QString objectName;
        QString title;
        QString rangeCaption;
        QString start; // the range boxes' texts when the dialog opens
        QString end;
    };
    BatchDialog(const Frame& frame, const QList<BatchBox>& boxes, QWidget* parent);

    // The mode changed: the value boxes are shown in "Unified" mode only. A table's dialog adds
    // its own rules; its constructor ends with setMode(BatchMode::Read).
    virtual void modeChanged();
    // The batch of a complete choice; nothing after a message when an input is wrong.
    virtual std::optional<BatchRequest> buildRequest(const BatchForm& form) const = 0;

private:
    void buildItems(QWidget* frame, const QList<BatchBox>& boxes);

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
