#include "app/Console.h"

#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/CorpIni.h"
#include "core/Databases.h"
#include "core/ProgramDirectory.h"
#include "core/Prompter.h"
#include "core/SaveClass.h"
#include "link/LinkSettings.h"
#include "link/MessageDispatcher.h"
#include "link/PacedSending.h"
#include "link/SwitchLink.h"
#include "link/SwitchTransport.h"
#include "link/frmSignalMonitor.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>

namespace pabx {

namespace {
// Runs an action when a key is released anywhere in one window (its child widgets included).
class KeyReleaseAction final : public QObject {
public:
    KeyReleaseAction(QWidget* window, int key, std::function<void()> action)
        : window_(window), key_(key), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == key_ &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == window_) {
                action_();
                return true;
            }
        }
        return false;
    }

private:
    QWidget* window_;
    int key_;
    std::function<void()> action_;
};
} // namespace

Console::Console(QString directory) : directory_(std::move(directory)), lock_(directory_) {}

Console::~Console() {
    if (signalMonitorKey_)
        qApp->removeEventFilter(signalMonitorKey_.get());
    if (signalMonitor_ && signalMonitor_->isVisible())
        signalMonitor_->close(); // keeps its position for the next run
    signalMonitor_.reset();
    pacedSender_.reset();
    dispatcher_.reset();
    link_.reset();
    window_.reset();
    closeDatabases();
}

bool Console::start() {
    setProgramDirectory(directory_);
    setDefaultMessageTitle(ReadCorpIni(directory_, CorpKey::Title, CorpDefault::Title));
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
    window_ = std::make_unique<frmMain>();
    window_->setExitAction([this] { storeLastTicketSerial(); });
    createLink();
    state.QueryCurrent = false;
    openLink();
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
                     [this](const QString& warning) { showTicketStoreWarning(warning); });
    QObject::connect(dispatcher_.get(), &MessageDispatcher::ticketStoreRecovered, window_.get(),
                     [this] { clearTicketStoreWarning(); });

    signalMonitorKey_ =
        std::make_unique<KeyReleaseAction>(window_.get(), Qt::Key_F11, [this] { openSignalMonitor(); });
    qApp->installEventFilter(signalMonitorKey_.get());
}

// Start-up steps 11 to 16 and the link's timers.
void Console::openLink() {
    link_->ClearBuffers();
    dispatcher_->loadLastTicketSerial();
    link_->open();
    // Ticket forwarding (link_->setForwarding), the ticket store (dispatcher_->setTicketStore) and
    // the parameter verification (link_->setParameterCheckAction) are installed here by their owners.
    link_->setParameterCheckPending(SaveClass(directory_).readLong(LongSlot::VerifyAtStart) != 0);
    link_->startTimers();
}

void Console::showTicketStoreWarning(const QString& warning) {
    readyPaneText_ = window_->paneText(Pane::Ready);
    window_->setPaneText(Pane::Ready, warning);
}

void Console::clearTicketStoreWarning() {
    window_->setPaneText(Pane::Ready, readyPaneText_);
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
    state.programTitle = ReadCorpIni(directory_, CorpKey::Title, CorpDefault::Title);
    state.companyName = ReadCorpIni(directory_, CorpKey::Company, CorpDefault::Company);
    loadCapacities(switchDb(), state);
}

QString Console::lastTicketSerial() const {
    return dispatcher_ ? dispatcher_->LastTicketSerial() : QString();
}

void Console::storeLastTicketSerial() const {
    if (dispatcher_)
        dispatcher_->storeLastTicketSerial();
}

} // namespace pabx
