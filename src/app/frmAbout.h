#pragma once

#include "app/BackupTool.h"

#include <QDialog>

class QPushButton;

namespace pabx {

// The about box: title, version of the build, the company, and the system information button.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr, ProgramStarter start = startDetachedProgram);

    static QString versionText();
    QPushButton* systemInfoButton() const { return cmdSysInfo_; }
    // Starts the system-information program found on the PATH, else says it is not available.
    void showSystemInfo();

private:
    ProgramStarter start_;
    QPushButton* cmdSysInfo_;
};

} // namespace pabx
