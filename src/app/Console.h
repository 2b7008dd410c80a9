#pragma once

#include "core/SingleInstance.h"
#include "link/MessageHandlers.h"

#include <QString>
#include <memory>

namespace pabx {

class frmMain;
class LineState;

// The running console: owns the main window and wires the subsystems together at start.
class Console {
public:
    explicit Console(QString directory);
    ~Console();

    // The start of the program. False when the console must end; the reason has been shown to
    // the operator already.
    bool start();

    frmMain& window() { return *window_; }
    // The dispatcher's routing table: message type -> handler of its owner.
    MessageHandlers& handlers() { return handlers_; }
    LineState& lineState() { return *lineState_; }
    const QString& directory() const { return directory_; }

    // The last ticket serial as it stands now (read from String slot 2 at start).
    QString lastTicketSerial() const { return lastTicketSerial_; }
    // Exit: the last ticket serial goes to String slot 2.
    void storeLastTicketSerial() const;

private:
    bool openDatabasesOrReport();
    void loadProcessValues();
    void prepareLineMonitor();

    QString directory_;
    SingleInstanceLock lock_;
    MessageHandlers handlers_;
    std::unique_ptr<LineState> lineState_;
    std::unique_ptr<frmMain> window_;
    QString lastTicketSerial_;
};

} // namespace pabx
