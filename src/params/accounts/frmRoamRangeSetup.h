#pragma once

#include "params/common/ExtensionPorts.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace pabx {

class CommandSink;

// "漫游范围设置": where an account may be used: everywhere, within an extension group, or on one
// extension. The switch's answer (item 04) changes the account view.
class frmRoamRangeSetup final : public QDialog {
    Q_OBJECT
public:
    // cellText is the roaming cell of the account view, storedRoam the account's CsRoam.
    frmRoamRangeSetup(int nAccountAddr, const QString& cellText, const QString& storedRoam, CommandSink& sink,
                      ExtensionPorts ports, QWidget* parent = nullptr);

    QRadioButton* optGlobalRoam;
    QRadioButton* optGroupRoam;
    QRadioButton* optExtRoam;
    QLineEdit* txtInput;
    // "确认": sends the range and closes, or keeps the dialog open after a message.
    void confirm();

private:
    int nAccountAddr_;
    CommandSink& sink_;
    ExtensionPorts ports_;
};

} // namespace pabx
