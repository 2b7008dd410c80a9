#pragma once

#include "core/SaveClass.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pabx {

class SwitchLink;

// "信令监控": every line sent to and received from the switch, newest first, and a field to send
// a line by hand. Capture runs while the window is open and not paused; the rows themselves are
// added by the link. Its position is kept in Long slots 4 and 5 (twips).
class frmSignalMonitor final : public QWidget {
    Q_OBJECT
public:
    frmSignalMonitor(SwitchLink& link, SaveClass settings, QWidget* parent = nullptr);

    // Shows the window at its stored position with an empty grid and starts the capture.
    void open();

    QCheckBox* chkPause;
    QPushButton* cmdClear;
    QLineEdit* txtSend;
    QPushButton* cmdSend;
    QTableView* msgCont;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPoint openingPosition() const;
    void send();
    void copyCell(const QModelIndex& index);

    SwitchLink& link_;
    SaveClass settings_;
};

} // namespace pabx
