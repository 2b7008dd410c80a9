#pragma once

#include "app/BackupTool.h"
#include "app/CommandMap.h"
#include "params/common/ExtLookup.h"

#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QVector>
#include <functional>

class QGroupBox;
class QScrollArea;
class QLabel;

namespace pabx {

class CommandSink;
class LineMonitorView;
class LineState;
class Ribbon;

// Status bar panes by index.
namespace Pane {
inline constexpr int Operator = 0;
inline constexpr int LinkState = 1;
inline constexpr int LinkPort = 2;
inline constexpr int Forwarding = 3;
inline constexpr int Ready = 4;
inline constexpr int Company = 5;
} // namespace Pane

// The three views that take turns below the ribbon.
enum class MainView { Watch, Para, Ticket };

// The console's only top-level window: the ribbon and its command map, the views grpWatch
// (line monitoring and live tickets), grpPara (the parameter tables) and grpTicket (the ticket
// panel), and the status bar.
//
// Other parts of the console plug in through:
//   commands().setAction(id, action)      the dialog or action of a ribbon command
//   setViewBuilder(view code, builder)    the builder of a parameter table (commands 5000-5009)
//   setParameterPanel(widget)             the grid, tool bar and editors inside grpPara
//   setCellEditorHider(hook)              hides the grid's cell editor before every command
//   setTicketPanel(widget, datesToToday)  the ticket panel inside grpTicket (command 5012)
//   setLiveTicketGrid(widget)             the live ticket grid below the line grids of grpWatch
//   setSignalMonitorOpener(hook)          F11
//   setCommandSink(sink), setConfirmedSend(send)   the switch link
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(LineState& lines, QWidget* parent = nullptr);
    ~frmMain() override;

    CommandMap& commands() { return commands_; }
    void ExecuteCommand(int id) { commands_.ExecuteCommand(id); }
    // Ribbon buttons of commands the logged-in operator has no right to are shown disabled.
    void enableCommandsByRights();

    void setCommandSink(CommandSink* sink) { sink_ = sink; }
    void setConfirmedSend(ConfirmedSend send) { sendConfirmed_ = std::move(send); }
    void setCellEditorHider(std::function<void()> hide) { hideCellEditor_ = std::move(hide); }
    void setSignalMonitorOpener(std::function<void()> open) { openSignalMonitor_ = std::move(open); }
    void setProgramStarter(ProgramStarter start) { startProgram_ = std::move(start); }
    void setViewBuilder(int viewCode, std::function<void()> builder) {
        viewBuilders_.insert(viewCode, std::move(builder));
    }
    void setParameterPanel(QWidget* panel);
    void setTicketPanel(QWidget* panel, std::function<void()> datesToToday);
    void setLiveTicketGrid(QWidget* grid);

    // Shows one view and hides the other two.
    void ShowView(MainView view);
    MainView currentView() const;
    // A parameter table: CurrentView, grpPara with the table's caption, the table's builder.
    void OpenView(int viewCode);

    QGroupBox* grpWatch() const { return grpWatch_; }
    QGroupBox* grpPara() const { return grpPara_; }
    QGroupBox* grpTicket() const { return grpTicket_; }
    Ribbon* ribbon() const { return ribbon_; }
    LineMonitorView* lineMonitor() const { return lineMonitor_; }
    // The dialog a command opened while its owner has not filled it yet.
    QDialog* placeholderDialog(int id) const { return placeholders_.value(id); }

    void setPaneText(int index, const QString& text);
    QString paneText(int index) const;
    int paneId(int index) const;

    // Runs when the operator has confirmed the exit, before the window closes.
    void setExitAction(std::function<void()> action) { exitAction_ = std::move(action); }
    // Asks "确定退出系统吗？"; on OK ends the program. False when the operator cancelled.
    bool confirmExit();
    // Runs the exit action and ends the program without asking.
    void endProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildViews(LineState& lines);
    void buildStatusBar();
    void installCommands();
    void placeViews();
    void sendSaveCommand();
    ConfirmedSend confirmedSend() const;
    void logIn();
    void showOperatorAdmin();
    void showPlaceholder(int id, const QString& caption, bool modal);
    void replacePanel(QGroupBox* group, QWidget* panel);

    Ribbon* ribbon_;
    // The views take turns inside viewArea_; a window smaller than a view's minimum scrolls it
    // instead of squeezing its controls on top of each other.
    QScrollArea* viewScroll_;
    QWidget* viewArea_;
    QGroupBox* grpWatch_ = nullptr;
    QGroupBox* grpPara_ = nullptr;
    QGroupBox* grpTicket_ = nullptr;
    LineMonitorView* lineMonitor_ = nullptr;

    CommandMap commands_;
    CommandSink* sink_ = nullptr;
    ConfirmedSend sendConfirmed_;
    ProgramStarter startProgram_ = startDetachedProgram;
    std::function<void()> hideCellEditor_;
    std::function<void()> openSignalMonitor_;
    std::function<void()> ticketDatesToToday_;
    QHash<int, std::function<void()>> viewBuilders_;
    QHash<int, QPointer<QDialog>> placeholders_;

    QVector<QLabel*> panes_;
    QVector<int> paneIds_;
    std::function<void()> exitAction_;
    bool exitConfirmed_ = false;
};

} // namespace pabx
