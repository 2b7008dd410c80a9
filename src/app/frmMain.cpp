/*
 * Builds the console's main window: the ribbon as menu widget, a scroll area whose inner widget
 * holds three group boxes that ShowView switches between, and a row of status-bar labels addressed
 * by index. installCommands fills the command map with an id, a required right and an action for
 * each ribbon command, and the ribbon's commandTriggered signal runs them through ExecuteCommand.
 * Other parts plug in through setters that store hooks; every hook is checked for emptiness before
 * it is called. Exiting runs confirmExit, then endProgram, which sets exitConfirmed_ before
 * close() so that closeEvent does not ask a second time.
 */
#include "app/frmMain.h"

#include "app/AppTexts.h"
#include "app/CommandIds.h"
#include "app/ParameterViews.h"
#include "app/QuickClass.h"
#include "app/Ribbon.h"
#include "app/frmAbout.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/ProgramDirectory.h"
#include "core/Prompter.h"
#include "core/StatusNotice.h"
#include "link/CommandSink.h"
#include "link/LinkTexts.h"
#include "monitor/LineMonitorView.h"
#include "monitor/Twips.h"
#include "operators/CurrentOperator.h"
#include "operators/Rights.h"
#include "operators/UserRightTable.h"
#include "operators/frmLogin.h"
#include "operators/frmRights.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pabx {

namespace {
// The views fill the window less these margins (twips), which leave room for the ribbon and
// the status bar.
constexpr int ViewWidthMargin = 700;
constexpr int ViewHeightMargin = 3600;

// Sent through the sink by sendSaveCommand, which is installed as the command map's preamble.
const QString SaveCommand = QStringLiteral("CC0907");
// Ten seconds, after which a status notice disappears and the panes show again.
constexpr int NoticeMilliseconds = 10000;
} // namespace

// enableCommandsByRights reads the rights that installCommands defines, so it must run after
// installCommands. buildViews must run before anything that calls placeViews, because placeViews
// touches all three groups.
frmMain::frmMain(LineState& lines, QWidget* parent)
    : QMainWindow(parent), ribbon_(new Ribbon(this)), viewScroll_(new QScrollArea(this)),
      viewArea_(new QWidget) {
    setWindowTitle(appState().programTitle);
    setMenuWidget(ribbon_);
    viewScroll_->setFrameShape(QFrame::NoFrame);
    viewScroll_->setWidget(viewArea_);
    setCentralWidget(viewScroll_);
    buildViews(lines);
    buildStatusBar();
    installCommands();
    enableCommandsByRights();
    // Notices stand over the panes for a while; the panes come back by themselves.
    setStatusNoticeSink([this](const QString& text) { statusBar()->showMessage(text, NoticeMilliseconds); });
    connect(ribbon_, &Ribbon::commandTriggered, this, &frmMain::ExecuteCommand);
    // F11 must work whichever control has the focus, so key events are seen here first.
    qApp->installEventFilter(this);
}

frmMain::~frmMain() {
    // The notice sink captures this, so it is cleared before the window goes away; later notices
    // must not reach a destroyed window.
    setStatusNoticeSink({});
    qApp->removeEventFilter(this);
}

void frmMain::buildViews(LineState& lines) {
    grpWatch_ = new QGroupBox(AppText::WatchCaption, viewArea_);
    grpWatch_->setObjectName(QStringLiteral("grpWatch"));
    lineMonitor_ = new LineMonitorView(lines, grpWatch_);
    auto* watchLayout = new QVBoxLayout(grpWatch_);
    // With zero margins the line monitor fills the whole group box.
    watchLayout->setContentsMargins(0, 0, 0, 0);
    watchLayout->addWidget(lineMonitor_);

    grpPara_ = new QGroupBox(viewArea_);
    grpPara_->setObjectName(QStringLiteral("grpPara"));
    // grpPara_ and grpTicket_ start with an empty layout because replacePanel works on
    // group->layout() and would dereference a null layout without one.
    new QVBoxLayout(grpPara_);
    grpTicket_ = new QGroupBox(AppText::TicketCaption, viewArea_);
    grpTicket_->setObjectName(QStringLiteral("grpTicket"));
    new QVBoxLayout(grpTicket_);
    // ShowView calls placeViews, which sets the geometry of all three groups, so this call comes
    // last, after every group exists.
    ShowView(MainView::Watch);
}

void frmMain::buildStatusBar() {
    struct PaneSpec {
        int id;
        QString text;
    };
    // A pane's index in panes_ is its position here, which matches the Pane constants (Operator 0
    // through Company 5). Each id is stored in paneIds_ at the same index.
    const PaneSpec specs[] = {
        {8000, operatorPaneText(currentOperator().name)},
        {8001, QStringLiteral("通讯状态")},
        {8002, QStringLiteral("通讯端口")},
        {8003, LinkText::ForwardingOff},
        {0, QStringLiteral("就绪")},
        {8004, appState().companyName},
    };
    for (const PaneSpec& spec : specs) {
        auto* label = new QLabel(spec.text, this);
        label->setContentsMargins(6, 0, 6, 0);
        // Only the pane with id 0 gets stretch factor 1, so it takes the leftover width and the
        // other panes keep their natural size.
        statusBar()->addWidget(label, spec.id == 0 ? 1 : 0);
        panes_.append(label);
        paneIds_.append(spec.id);
    }
}

void frmMain::installCommands() {
    commands_.setPreamble([this] { sendSaveCommand(); });
    commands_.setRightCheck([](const QString& right) { return currentOperator().has(right); });

    for (const ParameterViewCommand& view : parameterViewCommands())
        commands_.define(view.command, view.right, [this, code = view.view] { OpenView(code); });
    // An empty right makes enableCommandsByRights always enable the button.
    commands_.define(Command::LineMonitor, {}, [this] { ShowView(MainView::Watch); });
    commands_.define(Command::TicketPanel, Right::TicketPanel, [this] {
        if (ticketDatesToToday_)
            ticketDatesToToday_();
        ShowView(MainView::Ticket);
    });
    commands_.define(Command::Login, {}, [this] { logIn(); });
    commands_.define(Command::QuickClass, Right::QuickClass,
                     [this] { RunQuickClass(appState().ExtNumberLength, confirmedSend()); });
    commands_.define(Command::About, {}, [this] {
        // startProgram_ is read when the command runs, so a starter set after construction
        // applies.
        frmAbout about(this, startProgram_);
        about.exec();
    });
    commands_.define(Command::Exit, {}, [this] { confirmExit(); });
    commands_.define(Command::OperatorAdmin, Right::OperatorAdmin, [this] { showOperatorAdmin(); });
    commands_.define(Command::BackupRestore, Right::BackupRestore, [this] {
        RunBackupTool(programDirectory(), QCoreApplication::applicationDirPath(), startProgram_,
                      [this] { endProgram(); });
    });
    // Communication settings opens as a non-modal dialog; the other placeholder commands block
    // with exec().
    commands_.define(Command::CommSettings, Right::CommSettings,
                     [this] { showPlaceholder(Command::CommSettings, AppText::CommSettingsCaption, false); });
    commands_.define(Command::QuickWakeup, Right::QuickWakeup,
                     [this] { showPlaceholder(Command::QuickWakeup, AppText::QuickWakeupCaption, true); });
    commands_.define(Command::VoiceDownload, Right::VoiceDownload, [this] {
        showPlaceholder(Command::VoiceDownload, AppText::VoiceDownloadCaption, true);
    });
    commands_.define(Command::FirmwareUpgrade, Right::FirmwareUpgrade, [this] {
        showPlaceholder(Command::FirmwareUpgrade, AppText::FirmwareUpgradeCaption, true);
    });
}

void frmMain::enableCommandsByRights() {
    // The right check stays in the command map; this only shows the operator what is his.
    for (const int id : ribbon_->commandIds()) {
        const QString right = commands_.rightOf(id);
        ribbon_->button(id)->setEnabled(right.isEmpty() || currentOperator().has(right));
    }
}

void frmMain::sendSaveCommand() {
    // The cell editor is hidden before the save command is sent; each step is skipped when its
    // hook or sink is not set.
    if (hideCellEditor_)
        hideCellEditor_();
    if (sink_)
        sink_->SendCommand(SaveCommand);
}

ConfirmedSend frmMain::confirmedSend() const {
    if (sendConfirmed_)
        return sendConfirmed_;
    // Without the paced sender the line is only queued.
    return [this](const QString& line) {
        if (sink_)
            sink_->SendCommand(line);
        return sink_ != nullptr;
    };
}

void frmMain::logIn() {
    // Each call builds a fresh right table for the dialog.
    UserRightTable table;
    frmLogin dialog(table, this);
    dialog.exec();
    // An empty result leaves the operator pane unchanged, but the rights are refreshed anyway.
    if (!dialog.result().isEmpty())
        setPaneText(Pane::Operator, dialog.result());
    enableCommandsByRights();
}

void frmMain::showOperatorAdmin() {
    UserRightTable table;
    frmRights dialog(table, this);
    dialog.exec();
}

void frmMain::showPlaceholder(int id, const QString& caption, bool modal) {
    // operator[] inserts a null QPointer on first use. A QPointer also becomes null when its
    // dialog is deleted, and in both cases the dialog is rebuilt.
    QPointer<QDialog>& dialog = placeholders_[id];
    if (!dialog) {
        dialog = new QDialog(this);
        dialog->setWindowTitle(caption);
        dialog->resize(520, 360);
    }
    if (modal) {
        dialog->exec();
        return;
    }
    // A non-modal dialog that already exists is raised and activated instead of being opened a
    // second time.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void frmMain::replacePanel(QGroupBox* group, QWidget* panel) {
    QLayout* layout = group->layout();
    // Every widget in the group's layout is deleted, so the previous panel is destroyed. The new
    // panel then belongs to the group, and a null panel leaves the group empty.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (panel)
        layout->addWidget(panel);
    // The visible group's minimum size may have changed, so the views are placed again.
    placeViews();
}

void frmMain::setParameterPanel(QWidget* panel) {
    replacePanel(grpPara_, panel);
}

void frmMain::setTicketPanel(QWidget* panel, std::function<void()> datesToToday) {
    replacePanel(grpTicket_, panel);
    // The date hook is replaced even when it is empty, which removes any earlier hook.
    ticketDatesToToday_ = std::move(datesToToday);
}

void frmMain::setLiveTicketGrid(QWidget* grid) {
    lineMonitor_->setLiveTicketGrid(grid);
}

void frmMain::ShowView(MainView view) {
    grpWatch_->setVisible(view == MainView::Watch);
    grpPara_->setVisible(view == MainView::Para);
    grpTicket_->setVisible(view == MainView::Ticket);
    placeViews();
}

MainView frmMain::currentView() const {
    // isVisibleTo(viewArea_) gives the right answer even while the window itself is hidden. Watch
    // is the fallback when neither of the other two groups is shown.
    if (grpPara_->isVisibleTo(viewArea_))
        return MainView::Para;
    if (grpTicket_->isVisibleTo(viewArea_))
        return MainView::Ticket;
    return MainView::Watch;
}

void frmMain::OpenView(int viewCode) {
    // CurrentView is set before the builder runs, so the builder can read it. A missing or empty
    // builder only changes the caption.
    appState().CurrentView = viewCode;
    ShowView(MainView::Para);
    grpPara_->setTitle(parameterViewCaption(viewCode));
    if (const auto builder = viewBuilders_.constFind(viewCode);
        builder != viewBuilders_.constEnd() && *builder)
        (*builder)();
    // Placed again after the builder, which may have swapped the panel.
    placeViews();
}

void frmMain::placeViews() {
    // The window's outer height, as the margins were measured with it.
    const int width = frameGeometry().width() - twipsToPixels(ViewWidthMargin, this);
    const int height = frameGeometry().height() - twipsToPixelsY(ViewHeightMargin, this);
    const QSize area = viewScroll_->maximumViewportSize();
    QSize minimum;
    for (QGroupBox* group : {grpWatch_, grpPara_, grpTicket_})
        if (!group->isHidden())
            minimum = minimum.expandedTo(group->minimumSizeHint());
    // Worked example: with a viewport of 1000x600, margins leaving 950x500, and a visible group
    // needing at least 800x700, the view is 950x700. viewArea_ becomes 1000x700, and the group
    // sits at x = (1000-950)/2 = 25. Its height of 700 is larger than the 600-pixel viewport, so
    // it scrolls vertically.
    const QSize view =
        QSize(std::min(std::max(width, 0), area.width()), std::min(std::max(height, 0), area.height()))
            .expandedTo(minimum);
    // The inner widget is never narrower than the viewport, so a view narrower than the viewport
    // is centred instead of left-aligned.
    viewArea_->resize(view.expandedTo(QSize(area.width(), view.height())));
    const QRect place(std::max(0, (viewArea_->width() - view.width()) / 2), 0, view.width(), view.height());
    // All three groups share one rectangle; only the one ShowView left visible is seen.
    for (QGroupBox* group : {grpWatch_, grpPara_, grpTicket_})
        group->setGeometry(place);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeViews();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Installed on the whole application, so the filter also sees events sent to other
        // windows. Only a first, non-repeated F11 release aimed at a widget in this window is
        // handled, so holding F11 opens the monitor once.
        if (key->key() == Qt::Key_F11 && !key->isAutoRepeat() && widget && widget->window() == this) {
            if (openSignalMonitor_)
                openSignalMonitor_();
            // The key is consumed even when no opener has been set.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::setPaneText(int index, const QString& text) {
    // An index outside the pane list is ignored; paneText returns an empty string and paneId
    // returns -1 for such an index.
    if (index >= 0 && index < panes_.size())
        panes_[index]->setText(text);
}

QString frmMain::paneText(int index) const {
    return index >= 0 && index < panes_.size() ? panes_[index]->text() : QString();
}

int frmMain::paneId(int index) const {
    return index >= 0 && index < paneIds_.size() ? paneIds_[index] : -1;
}

bool frmMain::confirmExit() {
    if (showMessage(CoreText::ConfirmExit, MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok)
        return false;
    endProgram();
    return true;
}

void frmMain::endProgram() {
    if (exitConfirmed_)
        return;
    // The flag is set before the exit action and close() run. closeEvent then accepts without
    // asking again, and a second call returns at once.
    exitConfirmed_ = true;
    if (exitAction_)
        exitAction_();
    close();
    // Other top-level windows (the signal monitor, dialogs) end with the program.
    QCoreApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A close from the window frame asks for confirmation unless an exit has already been
    // confirmed.
    if (exitConfirmed_ || confirmExit())
        event->accept();
    else
        event->ignore();
}

} // namespace pabx
