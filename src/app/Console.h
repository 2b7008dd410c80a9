#pragma once

#include <QString>

#include <memory>

#include "core/SingleInstance.h"

namespace pabx {

class frmMain;

// The running console: owns the main window and wires the subsystems together at start.
class Console {
public:
    explicit Console(QString directory);
    ~Console();

    // The start of the program. False when the console must end; the reason has been shown to
    // the operator already.
    bool start();

    frmMain& window() { return *window_; }
    const QString& directory() const { return directory_; }

    // The last ticket serial as it stands now (read from String slot 2 at start).
    QString lastTicketSerial() const { return lastTicketSerial_; }
    // Exit: the last ticket serial goes to String slot 2.
    void storeLastTicketSerial() const;

private:
    bool openDatabasesOrReport();
    void loadProcessValues();

    QString directory_;
    SingleInstanceLock lock_;
    std::unique_ptr<frmMain> window_;
    QString lastTicketSerial_;
};

} // namespace pabx
