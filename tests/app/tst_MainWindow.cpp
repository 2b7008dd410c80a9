/*
 * Tests the frmMain layout and behaviour: the ribbon table against the built buttons, the status
 * bar panes, the single shared view area and its size in twips, the panels placed into each view,
 * ticket panel overlap at several window sizes, rights-based enabling, Alt and F11 keys, login,
 * the backup path that ends the console, the About box, the system information lookup, and the
 * exit confirmation. init resets the global operator, title and company name, which the window
 * reads at construction for its title, panes and About labels. Window wires a RecordingSink so the
 * lines a command sends can be compared.
 */
#include "ModalCloser.h"
#include "app/AppTexts.h"
#include "app/CommandIds.h"
#include "app/Ribbon.h"
#include "app/RibbonLayout.h"
#include "app/SystemInfo.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "monitor/LineMonitorView.h"
#include "monitor/LineState.h"
#include "monitor/Twips.h"
#include "operators/CurrentOperator.h"
#include "operators/OperatorAccounts.h"
#include "operators/Rights.h"
#include "operators/frmLogin.h"
#include "params/common/ExtDirectory.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"
#include "support/WidgetOverlap.h"
#include "tickets/TicketPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace pabx;

namespace {
// The smallest main window fixture: lines is built from the directory before the window, which
// takes lines.
struct Window {
    Window() { window.setCommandSink(&sink); }
    ExtDirectory directory;
    LineState lines{directory};
    test::RecordingSink sink;
    frmMain window{lines};
};

// Flattens a tab into "[group]" lines followed by "caption id" lines so that a whole tab is
// compared in one QCOMPARE.
QStringList captionsOf(const RibbonTab& tab) {
    QStringList captions;
    for (const RibbonGroup& group : tab.groups) {
        captions << "[" + group.caption + "]";
        for (const RibbonButton& button : group.buttons)
            captions << QStringLiteral("%1 %2").arg(button.caption).arg(button.id);
    }
    return captions;
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        currentOperator() = {};
        appState().programTitle = QStringLiteral("程控用户交换机管理系统");
        appState().companyName = QStringLiteral("示范酒店");
    }

    // First the layout table is compared as data; then every button is looked up by id in the
    // built ribbon and must carry the same caption and a non-empty 32x32 icon.
    void ribbonHasItsTabsGroupsAndButtons() {
        const QVector<RibbonTab>& tabs = ribbonLayout();
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs[0].caption, QStringLiteral("开始"));
        QCOMPARE(captionsOf(tabs[0]),
                 (QStringList{"[常用]", "系统登录 5011", "话务监视 5007", "话单管理 5012", "快速等级 5014",
                              "快速叫醒 5015", "关于我们 5016", "退出系统 5017"}));
        QCOMPARE(tabs[1].caption, QStringLiteral("参数设置"));
        QCOMPARE(captionsOf(tabs[1]),
                 (QStringList{"[主机参数]", "综合参数 5000", "分机参数 5001", "帐号参数 5002",
                              "中继参数 5003", "字头参数 5004", "夜服时段 5005", "折价时段 5006",
                              "[费率参数]", "主机费率 5008", "话单字头 5009", "[系统参数]", "通讯设置 5010",
                              "语音下传 5019", "在线升级 5020", "备份恢复 5021", "权限设置 5018"}));

        Window w;
        Ribbon* ribbon = w.window.ribbon();
        QCOMPARE(ribbon->tabs()->currentIndex(), 0);
        QCOMPARE(ribbon->button(Command::Login)->toolTip(), QStringLiteral("登录不同帐号管理系统"));
        for (const RibbonTab& tab : tabs) {
            for (const RibbonGroup& group : tab.groups) {
                for (const RibbonButton& button : group.buttons) {
                    QToolButton* tool = ribbon->button(button.id);
                    QVERIFY(tool);
                    QCOMPARE(tool->text(), button.caption);
                    QVERIFY2(!tool->icon().pixmap(32, 32).isNull(), qPrintable(button.caption));
                }
            }
        }
    }

    void clickingAButtonRunsItsCommand() {
        Window w;
        w.window.ShowView(MainView::Ticket);
        w.window.ribbon()->button(Command::LineMonitor)->click();
        QCOMPARE(w.window.currentView(), MainView::Watch);
        QCOMPARE(w.sink.lines, QStringList{"CC0907"});
    }

    // The operator is set before the window is built because pane texts are taken at construction.
    // Pane 4 has id 0, while the others are numbered from 8000.
    void statusBarPanes() {
        currentOperator().name = QStringLiteral("操作员");
        Window w;
        const int ids[] = {8000, 8001, 8002, 8003, 0, 8004};
        const QStringList texts{"登录帐号：操作员", "通讯状态", "通讯端口",
                                "转发话单关闭",     "就绪",     "示范酒店"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(w.window.paneId(i), ids[i]);
            QCOMPARE(w.window.paneText(i), texts[i]);
        }
        currentOperator() = {};
        // With no operator logged in, pane 0 shows the not-logged-in text instead of a name.
        Window nobody;
        QCOMPARE(nobody.window.paneText(Pane::Operator), QStringLiteral("登录帐号：未登录"));
    }

    // The three views share one place: exactly one group is visible after each switch, and all
    // three have the same geometry.
    void oneViewAtATimeInOnePlace() {
        Window w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("程控用户交换机管理系统"));
        QCOMPARE(w.window.currentView(), MainView::Watch);
        w.window.resize(1600, 1000);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        for (MainView view : {MainView::Para, MainView::Ticket, MainView::Watch}) {
            w.window.ShowView(view);
            QCOMPARE(w.window.currentView(), view);
            QCOMPARE(int(w.window.grpWatch()->isVisible()) + int(w.window.grpPara()->isVisible()) +
                         int(w.window.grpTicket()->isVisible()),
                     1);
        }
        QCOMPARE(w.window.grpPara()->geometry(), w.window.grpWatch()->geometry());
        QCOMPARE(w.window.grpTicket()->geometry(), w.window.grpWatch()->geometry());
        // The views take the window's size less 700 x 3600 twips, where the window has the room.
        const QRect view = w.window.grpWatch()->geometry();
        // The height is capped by the central widget, so a window too short for the twips rule
        // still keeps the view inside it.
        QCOMPARE(view.width(), w.window.frameGeometry().width() - twipsToPixels(700, &w.window));
        QCOMPARE(view.height(), std::min(w.window.frameGeometry().height() - twipsToPixelsY(3600, &w.window),
                                         w.window.centralWidget()->height()));
        w.window.resize(1200, 900);
        // QTRY_COMPARE waits because the new size is applied through events, not during resize().
        QTRY_COMPARE(w.window.grpWatch()->width(),
                     w.window.frameGeometry().width() - twipsToPixels(700, &w.window));
    }

    // Each setter moves the widget into its view's group, which then owns it, so the bare new
    // needs no delete.
    void liveTicketGridGoesIntoTheWatchView() {
        Window w;
        auto* live = new QTableWidget(1, 11);
        w.window.setLiveTicketGrid(live);
        QVERIFY(w.window.grpWatch()->isAncestorOf(live));
        auto* panel = new QWidget;
        w.window.setTicketPanel(panel, {});
        QVERIFY(w.window.grpTicket()->isAncestorOf(panel));
        auto* grid = new QWidget;
        w.window.setParameterPanel(grid);
        QVERIFY(w.window.grpPara()->isAncestorOf(grid));
    }

    // At the size the console opens with and at a small desk screen, nothing of the ticket panel
    // is drawn on top of anything else: a window too small for it scrolls it.
    void ticketPanelNeverOverlaps_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1280x760") << QSize(1280, 760);
        QTest::newRow("1024x600") << QSize(1024, 600);
    }
    // processEvents lets the layout settle before the child widgets are checked for overlap. The
    // height check shows the panel is not squeezed below its size hint, which means a small window
    // scrolls it instead.
    void ticketPanelNeverOverlaps() {
        QFETCH(QSize, size);
        test::TempInstallation installation;
        Window w;
        w.window.setTicketPanel(new TicketPanel, {});
        w.window.resize(size);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.ShowView(MainView::Ticket);
        QCoreApplication::processEvents();
        QCOMPARE(test::overlappingWidgets(w.window.grpTicket()), QStringList());
        QVERIFY(w.window.grpTicket()->height() >= w.window.grpTicket()->minimumSizeHint().height());
    }

    // Button enabling follows the operator's rights at construction; a command needing no right
    // stays enabled.
    void commandsWithoutTheRightAreDisabled() {
        currentOperator().name = QStringLiteral("操作员");
        currentOperator().rights.insert(Right::TicketPanel, true);
        Window w;
        QVERIFY(w.window.ribbon()->button(Command::TicketPanel)->isEnabled());
        QVERIFY(!w.window.ribbon()->button(Command::SystemParameters)->isEnabled());
        QVERIFY(w.window.ribbon()->button(Command::LineMonitor)->isEnabled()); // needs no right
    }

    // Alt+2 selects the second tab. Alt+T still reaches a command on the first tab and switches
    // back to it. Holding Alt shows the key tips, and releasing it hides them.
    void altKeysReachTabsAndCommands() {
        currentOperator().name = QStringLiteral("管理员");
        for (const QString& right : Right::all())
            currentOperator().rights.insert(right, true);
        Window w;
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTest::keyClick(&w.window, Qt::Key_2, Qt::AltModifier);
        QCOMPARE(w.window.ribbon()->tabs()->currentIndex(), 1);
        QTest::keyClick(&w.window, Qt::Key_T, Qt::AltModifier); // 话单管理, on the first tab
        QCOMPARE(w.window.currentView(), MainView::Ticket);
        QCOMPARE(w.window.ribbon()->tabs()->currentIndex(), 0);
        QTest::keyPress(&w.window, Qt::Key_Alt);
        QVERIFY(w.window.ribbon()->keyTipsVisible());
        QTest::keyRelease(&w.window, Qt::Key_Alt);
        QVERIFY(!w.window.ribbon()->keyTipsVisible());
    }

    // Only the release of F11 opens the monitor, whether it comes from a deep child or from the
    // ribbon. An auto-repeated release is ignored, and so is a release in another top-level
    // window.
    void f11ReleasedAnywhereOpensTheSignalMonitor() {
        Window w;
        int opened = 0;
        w.window.setSignalMonitorOpener([&] { ++opened; });
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QWidget* deep = w.window.lineMonitor()->extGrid()->viewport();
        QTest::keyPress(deep, Qt::Key_F11);
        QCOMPARE(opened, 0);
        QTest::keyRelease(deep, Qt::Key_F11);
        QCOMPARE(opened, 1);
        QTest::keyRelease(w.window.ribbon()->tabs(), Qt::Key_F11);
        QCOMPARE(opened, 2);
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(deep, &repeat);
        QCOMPARE(opened, 2);
        QWidget other; // another window is not the main window
        QTest::keyRelease(&other, Qt::Key_F11);
        QCOMPARE(opened, 2);
    }

    void loginCommandShowsTheOperatorInPane0() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        Window w;
        // The single-shot timer fires inside the login dialog's modal event loop, fills in the
        // administrator and confirms, so ExecuteCommand returns with the operator logged in.
        QTimer::singleShot(0, [] {
            auto* login = qobject_cast<frmLogin*>(QApplication::activeModalWidget());
            QVERIFY(login);
            login->cboOperator()->setCurrentText(QStringLiteral("管理员"));
            login->txtPassword()->setText(
                test::TempInstallation::password(install::ReservedAccount::Administrator));
            login->confirm();
        });
        w.window.ExecuteCommand(Command::Login);
        QCOMPARE(w.window.paneText(Pane::Operator), QStringLiteral("登录帐号：管理员"));
        QVERIFY(currentOperator().has(Right::RateTable));

        // The second login is cancelled by the ModalCloser: the pane and the operator keep the
        // first login.
        test::ModalCloser cancel; // "取消": the operator stays logged in, the pane unchanged
        w.window.ExecuteCommand(Command::Login);
        QCOMPARE(cancel.titles, QStringList{"系统登录"});
        QCOMPARE(w.window.paneText(Pane::Operator), QStringLiteral("登录帐号：管理员"));
    }

    // With no answer queued the backup question lets the tool start. The starter reports success,
    // then the exit action runs and the window closes. The order of the recorded events shows the
    // tool starts before the exit action runs.
    void backupToolEndsTheConsoleAfterStoringTheSerial() {
        test::TempInstallation installation;
        Window w;
        currentOperator().name = QStringLiteral("超级用户");
        currentOperator().rights.insert(Right::BackupRestore, true);
        QStringList events;
        w.window.setExitAction([&] { events << "serial stored"; });
        w.window.setProgramStarter(
            [&](const QString& program, const QStringList&, const QString&, const QStringList&) {
                events << QFileInfo(program).fileName();
                return true;
            });
        test::ScriptedPrompter prompter;
        w.window.show();
        w.window.ExecuteCommand(Command::BackupRestore);
        QCOMPARE(events, (QStringList{"dbsafe", "serial stored"}));
        QVERIFY(!w.window.isVisible());
        QCOMPARE(prompter.messages.size(), 1); // only the question, no exit confirmation
    }

    // The starter returns false, so the system information program is neither found nor started
    // here; the version label is built from the three version macros.
    void aboutBox() {
        QStringList started;
        frmAbout about(nullptr,
                       [&](const QString& program, const QStringList&, const QString&, const QStringList&) {
                           started << program;
                           return false;
                       });
        QCOMPARE(about.windowTitle(), QStringLiteral("关于 程控用户交换机管理系统"));
        QStringList labels;
        for (QLabel* label : about.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("版本 %1.%2.%3")
                                    .arg(PABX_VERSION_MAJOR)
                                    .arg(PABX_VERSION_MINOR)
                                    .arg(PABX_VERSION_PATCH)));
        QVERIFY(labels.contains(QStringLiteral("版权所有：示范酒店")));
        QCOMPARE(about.systemInfoButton()->text(), QStringLiteral("系统信息(&S)..."));
        // Neither found nor started: the operator is told.
        test::ScriptedPrompter prompter;
        about.showSystemInfo();
        QCOMPARE(prompter.texts(), QStringList{AppText::SystemInfoUnavailable});
    }

    // An empty folder gives an empty result. Placing the second candidate name as an
    // owner-executable file in a later folder shows that the lookup goes through every folder and
    // accepts any candidate name, not only the first.
    void systemInformationProgramIsLookedForOnThePath() {
        QTemporaryDir empty;
        QCOMPARE(findSystemInfoProgram({empty.path()}), QString());
        QTemporaryDir dir;
        const QString program = dir.filePath(systemInfoCandidates().at(1));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        QCOMPARE(findSystemInfoProgram({empty.path(), dir.path()}), program);
    }

    // Cancel keeps the window open and skips the exit action. The second call has no queued
    // answer, goes ahead, runs the exit action once and closes the window; both prompts show the
    // same confirmation text.
    void exitAsksAndCancelKeepsRunning() {
        Window w;
        int stored = 0;
        w.window.setExitAction([&] { ++stored; });
        w.window.show();
        test::ScriptedPrompter prompter;
        prompter.answers.enqueue(MsgAnswer::Cancel);
        w.window.ExecuteCommand(Command::Exit);
        QVERIFY(w.window.isVisible());
        QCOMPARE(stored, 0);
        w.window.ExecuteCommand(Command::Exit); // OK
        QVERIFY(!w.window.isVisible());
        QCOMPARE(stored, 1);
        QCOMPARE(prompter.texts(), (QStringList{"确定退出系统吗？", "确定退出系统吗？"}));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
