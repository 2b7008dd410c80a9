#include "app/Console.h"

#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/CorpIni.h"
#include "core/Databases.h"
#include "core/ProgramDirectory.h"
#include "core/Prompter.h"
#include "core/SaveClass.h"
#include "monitor/LineState.h"
#include "operators/OperatorAccounts.h"
#include "operators/UserRightTable.h"
#include "params/ExtDirectory.h"

#include <QGuiApplication>
#include <QScreen>

namespace pabx {

Console::Console(QString directory) : directory_(std::move(directory)), lock_(directory_) {}

Console::~Console() {
    window_.reset();
    lineState_.reset();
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
    UserRightTable operators;
    loadDefaultOperator(operators);
    prepareLineMonitor();
    window_ = std::make_unique<frmMain>(*lineState_);
    window_->setExitAction([this] { storeLastTicketSerial(); });
    state.QueryCurrent = false;
    lastTicketSerial_ = SaveClass(directory_).readString(StringSlot::LastTicketSerial);
    // Without a window manager a maximised request is not honoured: take the screen's room first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window_->setGeometry(screen->availableGeometry());
    window_->showMaximized();
    return true;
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

void Console::prepareLineMonitor() {
    LoadExtDirectory();
    lineState_ = std::make_unique<LineState>(extDirectory());
    handlers_.registerHandler(QStringLiteral("91"),
                              [this](const QString& line) { lineState_->ShowLineEvent(line); });
    handlers_.registerHandler(QStringLiteral("92"),
                              [this](const QString& line) { lineState_->ShowIndicator(line); });
}

void Console::storeLastTicketSerial() const {
    SaveClass(directory_).writeString(StringSlot::LastTicketSerial, lastTicketSerial_);
}

} // namespace pabx
