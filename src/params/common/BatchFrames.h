#pragma once

#include <QString>
#include <functional>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QRadioButton;

namespace pabx {

// The two frames every batch dialog of the port tables opens with, side by side: "批处理方式" with
// its three options ("Read" chosen) and the range "从" start "到" end under the table's caption.
class BatchFrames {
public:
    BatchFrames(const QString& rangeCaption, const QString& start, const QString& end);

    // Both frames in one row, for the dialog's layout.
    QHBoxLayout* row() const { return row_; }
    // Runs whenever another option is chosen.
    void onModeChanged(QObject* context, const std::function<void()>& changed);
    QString mode() const;
    void setMode(const QString& sMode);

    QRadioButton* optRead;
    QRadioButton* optReplace;
    QRadioButton* optUnified;
    QLineEdit* txtStart;
    QLineEdit* txtEnd;

private:
    QHBoxLayout* row_;
};

} // namespace pabx
