#pragma once

#include "params/common/ExtensionPorts.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace pabx {

class CommandSink;

// "热线方式设置": a port's hotline to another extension, to an outside line, or none.
class frmHotTypeSetup final : public QDialog {
    Q_OBJECT
public:
    frmHotTypeSetup(int port, CommandSink& sink, ExtensionPorts ports, QWidget* parent = nullptr);

    QRadioButton* optInside;
    QRadioButton* optOutside;
    QRadioButton* optClear;
    QLineEdit* txtNumber;
    // "确认": sends the setting and closes, or keeps the dialog open on an unknown number.
    void confirm();

private:
    int port_;
    CommandSink& sink_;
    ExtensionPorts ports_;
};

} // namespace pabx
