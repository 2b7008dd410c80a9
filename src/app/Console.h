#pragma once

#include "core/SingleInstance.h"
#include "link/MessageHandlers.h"

#include <QString>
#include <memory>

namespace pabx {

class BillTicketStore;
class frmCommSetup;
class DailyTicketBackup;
class frmCheckParameter;
class frmMain;
class frmQuickWakeup;
class frmSignalMonitor;
class LineState;
class MessageDispatcher;
class PacedBatchLink;
class PacedSender;
class ParameterTables;
class SwitchLink;
class TicketDatabaseRecovery;
class TicketForwarder;
class Transfers;
class WakeAlarmBar;
class WakeService;

// The running console: owns the main window and the switch link and wires the subsystems together
// at start. Every subsystem registers the message types it owns in handlers() and sends through
// link() (or pacedSender() for long series).
class Console {
public:
    explicit Console(QString directory);
    ~Console();

    // The start of the program. False when the console must end; the reason has been shown to
    // the operator already.
    bool start();

    frmMain& window() { return *window_; }
    LineState& lineState() { return *lineState_; }
    const QString& directory() const { return directory_; }

    SwitchLink& link() { return *link_; }
    MessageHandlers& handlers() { return handlers_; }
    MessageDispatcher& dispatcher() { return *dispatcher_; }
    PacedSender& pacedSender() { return *pacedSender_; }

    // The last ticket serial as it stands now (read from String slot 2 at start).
    QString lastTicketSerial() const;
    // Exit: the last ticket serial goes to String slot 2.
    void storeLastTicketSerial() const;

    // The signal monitor (F11): opened on first use, brought to the front afterwards.
    void openSignalMonitor();
    // "通讯设置" (command 5010): created on first use.
    void openCommSettings();
    // The ticket forwarding set up at start.
    TicketForwarder& forwarder() { return *forwarder_; }

private:
    bool openDatabasesOrReport();
    void loadProcessValues();
    void prepareLineMonitor();
    void createLink();
    void prepareTickets();
    void openLink();
    void setUpForwarding();
    void plugParameterTables();
    void warnAboutDataFiles();
    void clearTicketStoreWarning();
    void startTicketBackup();
    // The ready pane shows a warning while its cause lasts, then what it said before.
    void showReadyWarning(const QString& warning);
    void clearReadyWarning(const QString& warning);
    void plugTransfers();
    void plugWakeupService();
    void plugVerification();
    void holdMainWindow(bool held, bool minimise);

    QString directory_;
    SingleInstanceLock lock_;
    // The connections are process-wide: only the console that opened them closes them.
    bool databasesOpen_ = false;
    MessageHandlers handlers_;
    std::unique_ptr<LineState> lineState_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<SwitchLink> link_;
    std::unique_ptr<MessageDispatcher> dispatcher_;
    std::unique_ptr<PacedSender> pacedSender_;
    std::unique_ptr<BillTicketStore> ticketStore_;
    std::unique_ptr<TicketDatabaseRecovery> ticketRecovery_;
    std::unique_ptr<frmSignalMonitor> signalMonitor_;
    std::unique_ptr<TicketForwarder> forwarder_;
    std::unique_ptr<frmCommSetup> commSetup_;
    std::unique_ptr<ParameterTables> parameterTables_;
    std::unique_ptr<DailyTicketBackup> ticketBackup_;
    QString readyPaneText_; // what the ready pane said before the warning it shows
    QString readyWarning_;  // the warning it shows, if any
    QString backupWarning_; // the last failure of the automatic ticket backup, if any
    std::unique_ptr<Transfers> transfers_;
    std::unique_ptr<PacedBatchLink> wakeLink_;
    std::unique_ptr<WakeService> wakeService_;
    std::unique_ptr<frmQuickWakeup> quickWakeup_; // made on first use
    WakeAlarmBar* wakeAlarms_ = nullptr;          // owned by the main window
    std::unique_ptr<frmCheckParameter> verification_;
};

} // namespace pabx
