#include "app/Console.h"

#include "app/CommandIds.h"
#include "app/DataFileCheck.h"
#include "app/frmMain.h"
#include "commsetup/frmCommSetup.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/CorpIni.h"
#include "core/Databases.h"
#include "core/ProgramDirectory.h"
#include "core/Prompter.h"
#include "core/SaveClass.h"
#include "link/LinkSettings.h"
#include "link/LinkTexts.h"
#include "link/MessageDispatcher.h"
#include "link/PacedSending.h"
#include "link/SwitchLink.h"
#include "link/SwitchTime.h"
#include "link/SwitchTransport.h"
#include "link/TicketForwarder.h"
#include "link/frmSignalMonitor.h"
#include "monitor/LineState.h"
#include "operators/OperatorAccounts.h"
#include "operators/UserRightTable.h"
#include "params/ParameterTables.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtLookup.h"
#include "params/common/TrunkWire.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/ParameterPanel.h"
#include "params/verification/frmCheckParameter.h"
#include "tickets/BillTicketStore.h"
#include "tickets/DailyTicketBackup.h"
#include "tickets/LiveTicketGrid.h"
#include "tickets/LiveTicketModel.h"
#include "tickets/TicketDatabaseRecovery.h"
#include "tickets/TicketPanel.h"
#include "transfer/Transfers.h"
#include "wakeup/WakeAlarmBar.h"
#include "wakeup/WakeService.h"
#include "wakeup/frmQuickWakeup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace pabx {

Console::Console(QString directory) : directory_(std::move(directory)), lock_(directory_) {}

Console::~Console() {
    if (signalMonitor_ && signalMonitor_->isVisible())
        signalMonitor_->close(); // keeps its position for the next run
    signalMonitor_.reset();
    verification_.reset();
    quickWakeup_.reset();
    wakeService_.reset();
    wakeLink_.reset();
    commSetup_.reset();
    if (link_)
        link_->setForwarding(nullptr);
    forwarder_.reset();
    ticketBackup_.reset(); // waits for a backup still running
    transfers_.reset();
    parameterTables_.reset();
    pacedSender_.reset();
    dispatcher_.reset();
    ticketRecovery_.reset();
    ticketStore_.reset();
    link_.reset();
    window_.reset();
    lineState_.reset();
    if (databasesOpen_)
        closeDatabases();
}

bool Console::start() {
    setProgramDirectory(directory_);
    // The title is read first: every message box of the start, even "already running", carries it.
    appState().programTitle = ReadCorpIni(directory_, CorpKey::Title, CorpDefault::Title);
    setDefaultMessageTitle(appState().programTitle);
    if (!lock_.acquire()) {
        showMessage(CoreText::AlreadyRunning, MsgIcon::Warning);
        return false;
    }
    AppState& state = appState();
    state.CurrentView = View::None;
    // A console without its databases cannot work: after the message it ends.
    if (!openDatabasesOrReport())
        return false;
    loadProcessValues();
    UserRightTable operators;
    loadDefaultOperator(operators);
    prepareLineMonitor();
    window_ = std::make_unique<frmMain>(*lineState_);
    window_->setExitAction([this] { storeLastTicketSerial(); });
    warnAboutDataFiles();
    createLink();
    plugParameterTables();
    plugTransfers();
    plugWakeupService();
    plugVerification();
    prepareTickets();
    state.QueryCurrent = false;
    openLink();
    startTicketBackup();
    // Without a window manager a maximised request is not honoured: take the screen's room first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window_->setGeometry(screen->availableGeometry());
    window_->showMaximized();
    return true;
}

// The link, the handler registry every subsystem registers into, and the dispatcher between them.
void Console::createLink() {
    const LinkSettings settings = readLinkSettings(SaveClass(directory_));
    link_ = std::make_unique<SwitchLink>(settings.kind, makeTransport(settings));
    dispatcher_ = std::make_unique<MessageDispatcher>(*link_, handlers_, SaveClass(directory_));
    dispatcher_->registerOwnTypes(handlers_);
    link_->setLineHandler([this](const QString& line) { dispatcher_->ComDataHandling(line); });
    pacedSender_ = std::make_unique<PacedSender>(*link_);
    link_->setTimeSyncPending(true);

    QObject::connect(link_.get(), &SwitchLink::stateTextChanged, window_.get(),
                     [this](const QString& text) { window_->setPaneText(Pane::LinkState, text); });
    QObject::connect(link_.get(), &SwitchLink::portTextChanged, window_.get(),
                     [this](const QString& text) { window_->setPaneText(Pane::LinkPort, text); });
    QObject::connect(dispatcher_.get(), &MessageDispatcher::ticketStoreFailed, window_.get(),
                     [this](const QString& warning) { showReadyWarning(warning); });
    QObject::connect(dispatcher_.get(), &MessageDispatcher::ticketStoreRecovered, window_.get(),
                     [this] { clearTicketStoreWarning(); });

    // The main window sends "CC0907" before every command and sets classes with confirmed sends.
    window_->setCommandSink(link_.get());
    window_->setConfirmedSend([this](const QString& line) { return pacedSender_->SendAndConfirm(line); });
    window_->setSignalMonitorOpener([this] { openSignalMonitor(); });
    window_->commands().setAction(Command::CommSettings, [this] { openCommSettings(); });
}

// The ticket store behind the dispatcher, the live ticket grid it feeds (empty at start) and the
// ticket panel of command 5012.
void Console::prepareTickets() {
    ticketStore_ = std::make_unique<BillTicketStore>();
    auto* liveTickets = new LiveTicketModel(window_.get());
    QObject::connect(ticketStore_.get(), &BillTicketStore::ticketStored, liveTickets,
                     &LiveTicketModel::addTicket);
    window_->setLiveTicketGrid(new LiveTicketGrid(liveTickets));
    auto* panel = new TicketPanel;
    window_->setTicketPanel(panel, [panel] { panel->setDatesToToday(); });
    dispatcher_->setTicketStore(ticketStore_.get());
    ticketRecovery_ = std::make_unique<TicketDatabaseRecovery>();
    QObject::connect(dispatcher_.get(), &MessageDispatcher::ticketStoreFailed, ticketRecovery_.get(),
                     &TicketDatabaseRecovery::storingFailed);
    QObject::connect(dispatcher_.get(), &MessageDispatcher::ticketStoreRecovered, ticketRecovery_.get(),
                     &TicketDatabaseRecovery::storingResumed);
}

// The switch tables of the parameter view: their panel in grpPara, a builder per view code, and
// their reply handlers in the dispatcher.
void Console::plugParameterTables() {
    parameterTables_ = std::make_unique<ParameterTables>(
        ParameterTables::Links{*link_, handlers_, *pacedSender_, [this] { SyncSwitchTimeAndSay(*link_); },
                               [this] { return link_->MonitorOn(); },
                               [this] {
                                   return signalMonitor_ && signalMonitor_->isVisible();
                               }});
    ParameterPanel* panel = parameterTables_->panel();
    window_->setParameterPanel(panel);
    window_->setCellEditorHider([panel] { panel->HideCellEditor(); });
    for (const int code : parameterTables_->viewCodes())
        window_->setViewBuilder(code, [panel, code] { panel->showView(code); });
}

// The firmware upgrade (5020) and the voice download (5019), and their replies of type 03.
void Console::plugTransfers() {
    transfers_ = std::make_unique<Transfers>(*link_, handlers_, window_.get());
    window_->commands().setAction(Command::FirmwareUpgrade, [this] { transfers_->openFirmwareUpgrade(); });
    window_->commands().setAction(Command::VoiceDownload, [this] { transfers_->openVoiceDownload(); });
}

// While a window of its own works (quick wake-up, verification) the main window takes no input.
void Console::holdMainWindow(bool held, bool minimise) {
    window_->setEnabled(!held);
    if (!minimise)
        return;
    if (held)
        window_->showMinimized();
    else
        window_->showMaximized();
}

// Type-81 reports into WakeRecord, the quick wake-up window of command 5015, and the announcement
// of failed wake-ups across the main window.
void Console::plugWakeupService() {
    wakeService_ = std::make_unique<WakeService>(switchDb());
    wakeService_->registerHandlers(handlers_);
    parameterTables_->extensions().setWakeListener([this](int) { wakeService_->wakeSettingEchoed(); });
    wakeAlarms_ = new WakeAlarmBar;
    window_->setNoticeBar(wakeAlarms_);
    QObject::connect(wakeService_.get(), &WakeService::failureAnnounced, wakeAlarms_,
                     &WakeAlarmBar::announce);
    wakeLink_ = std::make_unique<PacedBatchLink>(*link_, *pacedSender_);
    window_->commands().setAction(Command::QuickWakeup, [this] {
        if (!quickWakeup_)
            quickWakeup_ = std::make_unique<frmQuickWakeup>(
                *wakeService_, *wakeLink_, extDirectory(), [this](bool open) { holdMainWindow(open, true); });
        quickWakeup_->open();
    });
}

// The verification at start, opened by the link supervision the first time the link is up.
void Console::plugVerification() {
    SystemParameters& system = parameterTables_->systemParameters();
    ExtensionParameters& extensions = parameterTables_->extensions();
    VerificationLinks links;
    links.sendCommand = [this](const QString& line) {
        link_->SendCommand(line);
    };
    links.sendAndConfirm = [this](const QString& line) {
        return pacedSender_->SendAndConfirm(line);
    };
    links.waitSeconds = [this](double seconds) {
        pacedSender_->WaitSeconds(seconds);
    };
    links.systemParametersRead = [&system] {
        return system.readComplete();
    };
    links.clearCompletionMarks = [&system, &extensions] {
        system.clearReadComplete();
        extensions.clearReadMarks();
    };
    links.uploadSystemParameters = [this, &system] {
        PacedUpload pacing(*pacedSender_);
        system.UploadSysParameter(pacing);
    };
    links.extensionValue = cnvInsideExtColumnFormat;
    links.trunkValue = cnvTrkColumnFormatToSend;
    links.db = switchDb();
    verification_ = std::make_unique<frmCheckParameter>(
        links, frmCheckParameter::Hooks{[this](bool open) { holdMainWindow(open, false); },
                                        [&system](bool running) {
                                            system.setVerificationRunning(running);
                                        }});
    link_->setParameterCheckAction([this] { verification_->open(); });
}

// Start-up steps 11 to 16 and the link's timers.
void Console::openLink() {
    link_->ClearBuffers();
    dispatcher_->loadLastTicketSerial();
    link_->open();
    setUpForwarding();
    // The parameter verification (link_->setParameterCheckAction) is installed here by its owner.
    // Ticket forwarding (link_->setForwarding) is installed here by its owner.
    link_->setParameterCheckPending(SaveClass(directory_).readLong(LongSlot::VerifyAtStart) != 0);
    link_->startTimers();
}

// Start-up step 14: the forwarding transport opens and pane 3 follows it. A peer's extension
// commands name extensions by number; the extension table turns the number into the port.
void Console::setUpForwarding() {
    forwarder_ = RetransSetupInit(SaveClass(directory_), *link_,
                                  [](const QString& line) { return NumberToPortCommand(line); });
    window_->setPaneText(Pane::Forwarding, forwarder_->paneText());
    QObject::connect(forwarder_.get(), &TicketForwarder::paneTextChanged, window_.get(),
                     [this](const QString& text) { window_->setPaneText(Pane::Forwarding, text); });
    link_->setForwarding(forwarder_.get());
}

void Console::openCommSettings() {
    if (!commSetup_)
        commSetup_ = std::make_unique<frmCommSetup>(
            frmCommSetup::Links{SaveClass(directory_), forwarder_.get()}, window_.get());
    commSetup_->open();
}

// The daily backup of bill.mdb into the backup folder, on a worker thread of its own.
void Console::startTicketBackup() {
    ticketBackup_ =
        std::make_unique<DailyTicketBackup>(directory_, readTicketBackupSettings(SaveClass(directory_)));
    QObject::connect(ticketBackup_.get(), &DailyTicketBackup::backupFailed, window_.get(),
                     [this](const QString& warning) {
                         backupWarning_ = warning;
                         showReadyWarning(warning);
                     });
    QObject::connect(ticketBackup_.get(), &DailyTicketBackup::backupWritten, window_.get(), [this] {
        clearReadyWarning(backupWarning_);
        backupWarning_.clear();
    });
    ticketBackup_->start();
}

void Console::showReadyWarning(const QString& warning) {
    if (readyWarning_.isEmpty())
        readyPaneText_ = window_->paneText(Pane::Ready);
    readyWarning_ = warning;
    window_->setPaneText(Pane::Ready, warning);
}

void Console::clearReadyWarning(const QString& warning) {
    if (warning.isEmpty() || readyWarning_ != warning)
        return; // not shown, or replaced by another warning
    readyWarning_.clear();
    window_->setPaneText(Pane::Ready, readyPaneText_);
}

// A database file that cannot be written is named in the status bar and in a message, which
// opens once the start is done, so the link runs while it waits for the operator; else databases
// that every user of the computer can read are named once in the status bar.
void Console::warnAboutDataFiles() {
    const DataFileCheck check = checkDataFiles(directory_);
    if (const QString status = dataFileStatusText(check); !status.isEmpty())
        showReadyWarning(status);
    if (const QString message = unwritableMessage(check); !message.isEmpty())
        QTimer::singleShot(0, window_.get(), [message] { showMessage(message, MsgIcon::Warning); });
}

// Tickets are stored again: the pane names what still cannot be written, if anything.
void Console::clearTicketStoreWarning() {
    clearReadyWarning(LinkText::TicketStoreFailed);
    DataFileCheck check = checkDataFiles(directory_);
    check.readableByOthers.clear(); // said once at start
    if (const QString status = dataFileStatusText(check); !status.isEmpty())
        showReadyWarning(status);
}

void Console::openSignalMonitor() {
    if (!signalMonitor_)
        signalMonitor_ = std::make_unique<frmSignalMonitor>(*link_, SaveClass(directory_));
    signalMonitor_->open();
}

bool Console::openDatabasesOrReport() {
    const DatabaseOpenResult result = openDatabases(directory_);
    switch (result.status) {
    case DatabaseOpenResult::Ok:
        databasesOpen_ = true;
        return true;
    case DatabaseOpenResult::SwitchMissing:
    case DatabaseOpenResult::OpenFailed:
        showMessage(result.message);
        break;
    case DatabaseOpenResult::VersionTooOld:
        showMessage(result.message, MsgIcon::Error);
        break;
    }
    closeDatabases();
    return false;
}

void Console::loadProcessValues() {
    AppState& state = appState();
    state.companyName = ReadCorpIni(directory_, CorpKey::Company, CorpDefault::Company);
    loadCapacities(switchDb(), state);
}

// Start-up step 9: the extension directory and the line pictures, fed by types 91 and 92.
void Console::prepareLineMonitor() {
    LoadExtDirectory();
    lineState_ = std::make_unique<LineState>(extDirectory());
    handlers_.registerHandler(QStringLiteral("91"),
                              [this](const QString& line) { lineState_->ShowLineEvent(line); });
    handlers_.registerHandler(QStringLiteral("92"),
                              [this](const QString& line) { lineState_->ShowIndicator(line); });
}

QString Console::lastTicketSerial() const {
    return dispatcher_ ? dispatcher_->LastTicketSerial() : QString();
}

void Console::storeLastTicketSerial() const {
    if (dispatcher_)
        dispatcher_->storeLastTicketSerial();
}

} // namespace pabx
