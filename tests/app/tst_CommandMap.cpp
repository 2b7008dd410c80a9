/*
 * Tests the command table behind frmMain and the bare CommandMap it is built on. Window builds a
 * main window whose line output goes to a RecordingSink, whose ticket-panel callback counts date
 * resets, and whose program starter always fails, so no command starts a real process. logInWith
 * replaces the global current operator, and init clears appState().CurrentView, because both are
 * shared across tests and commands change them. For each id, the table test runs the command
 * twice: once for an operator lacking only its right, who must be refused, and once with the
 * right, checking what it opens. The remaining tests cover the order preamble, right check,
 * action; unknown ids; and replacing placeholder actions.
 */
#include "ModalCloser.h"
#include "app/AppTexts.h"
#include "app/CommandIds.h"
#include "app/CommandMap.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "monitor/LineState.h"
#include "operators/CurrentOperator.h"
#include "operators/Rights.h"
#include "params/common/ExtDirectory.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"

#include <QDialog>
#include <QGroupBox>
#include <QtTest>

using namespace pabx;

namespace {
// What a command leads to, read off the window after it ran.
enum class Reached { ParameterView, WatchView, TicketView, ModalDialog, ModelessDialog, Question, InputBox };

// Members are initialised in declaration order: lines needs the directory, and the window needs
// lines. The program title set here is what the About dialog caption is built from.
struct Window {
    Window() {
        appState().programTitle = QStringLiteral("程控用户交换机管理系统");
        window.setCommandSink(&sink);
        // No ticket widget is given, only the callback, whose count the TicketView row expects to
        // be 1.
        window.setTicketPanel(nullptr, [this] { ++datesSetToToday; });
        window.setProgramStarter(
            [](const QString&, const QStringList&, const QString&, const QStringList&) { return false; });
    }
    ExtDirectory directory;
    LineState lines{directory};
    test::RecordingSink sink;
    frmMain window{lines};
    int datesSetToToday = 0;
};

// The operator is reset wholesale first so rights from an earlier row do not carry over; each
// listed right is then granted as true.
void logInWith(const QStringList& rights) {
    CurrentOperator& current = currentOperator();
    current = {};
    current.name = QStringLiteral("值班员");
    for (const QString& right : rights)
        current.rights.insert(right, true);
}
} // namespace

Q_DECLARE_METATYPE(Reached)

class CommandMapTest : public QObject {
    Q_OBJECT
private slots:
    // Each row compares CurrentView afterwards, so it must start from None; a refused command has
    // to leave it there.
    void init() { appState().CurrentView = View::None; }

    // An empty right means the command needs none and skips the refusal phase. The view column is
    // the CurrentView value afterwards, with 0 for commands that open no parameter view. Row names
    // are the ids; 5013 is absent and is tested as unknown.
    void everyCommand_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("right");
        QTest::addColumn<Reached>("reached");
        QTest::addColumn<QString>("detail"); // caption, view caption, question or input title
        QTest::addColumn<int>("view");       // CurrentView afterwards
        using namespace Command;
        QTest::newRow("5000") << SystemParameters << Right::SystemParameters << Reached::ParameterView
                              << "综合参数" << 1;
        QTest::newRow("5001") << Extensions << Right::Extensions << Reached::ParameterView << "分机参数" << 2;
        QTest::newRow("5002") << Accounts << Right::Accounts << Reached::ParameterView << "帐号参数" << 3;
        QTest::newRow("5003") << Trunks << Right::Trunks << Reached::ParameterView << "中继参数" << 4;
        QTest::newRow("5004") << PrefixLists << Right::PrefixLists << Reached::ParameterView << "字头参数"
                              << 5;
        QTest::newRow("5005") << NightTimes << Right::NightTimes << Reached::ParameterView
                              << "自动夜服时间参数" << 6;
        QTest::newRow("5006") << DiscountPeriods << Right::DiscountPeriods << Reached::ParameterView
                              << "折价时段参数" << 7;
        QTest::newRow("5007") << LineMonitor << QString() << Reached::WatchView << "" << 0;
        QTest::newRow("5008") << RateTable << Right::RateTable << Reached::ParameterView << "主机费率参数"
                              << 8;
        QTest::newRow("5009") << Destinations << Right::Destinations << Reached::ParameterView
                              << "话单字头参数" << 9;
        QTest::newRow("5010") << CommSettings << Right::CommSettings << Reached::ModelessDialog << "通讯设置"
                              << 0;
        QTest::newRow("5011") << Login << QString() << Reached::ModalDialog << "系统登录" << 0;
        QTest::newRow("5012") << TicketPanel << Right::TicketPanel << Reached::TicketView << "" << 0;
        QTest::newRow("5014") << QuickClass << Right::QuickClass << Reached::InputBox
                              << AppText::QuickClassTitle << 0;
        QTest::newRow("5015") << QuickWakeup << Right::QuickWakeup << Reached::ModalDialog << "快速叫醒设置"
                              << 0;
        QTest::newRow("5016") << About << QString() << Reached::ModalDialog << "关于 程控用户交换机管理系统"
                              << 0;
        QTest::newRow("5017") << Exit << QString() << Reached::Question << CoreText::ConfirmExit << 0;
        QTest::newRow("5018") << OperatorAdmin << Right::OperatorAdmin << Reached::ModalDialog << "权限设置"
                              << 0;
        QTest::newRow("5019") << VoiceDownload << Right::VoiceDownload << Reached::ModalDialog << "语音下传"
                              << 0;
        QTest::newRow("5020") << FirmwareUpgrade << Right::FirmwareUpgrade << Reached::ModalDialog
                              << "在线升级交换机固件" << 0;
        QTest::newRow("5021") << BackupRestore << Right::BackupRestore << Reached::Question
                              << AppText::BackupQuestion << 0;
    }

    void everyCommand() {
        QFETCH(int, id);
        QFETCH(QString, right);
        QFETCH(Reached, reached);
        QFETCH(QString, detail);
        QFETCH(int, view);
        Window w;
        // The command table must hold exactly the right listed in the row for each id.
        QCOMPARE(w.window.commands().rightOf(id), right);

        // Without the right (an operator holding every other one): refused, "CC0907" still sent.
        if (!right.isEmpty()) {
            // Holding every right but this one proves the refusal is tied to this id's own right,
            // not to rights in general.
            QStringList others = Right::all();
            others.removeAll(right);
            logInWith(others);
            test::ScriptedPrompter prompter;
            test::ModalCloser modals;
            // Starting from Watch lets the later checks show that a refused command switched no
            // view.
            w.window.ShowView(MainView::Watch);
            w.window.ExecuteCommand(id);
            // CC0907 is sent before the right check, so even a refused command sends it exactly
            // once.
            QCOMPARE(w.sink.lines, QStringList{"CC0907"});
            QCOMPARE(prompter.texts(), QStringList{AppText::NoRight});
            QCOMPARE(prompter.messages.first().icon, MsgIcon::Warning);
            QVERIFY(prompter.inputs.isEmpty());
            QVERIFY(modals.titles.isEmpty());
            QCOMPARE(w.window.currentView(), MainView::Watch);
            QCOMPARE(appState().CurrentView, View::None);
            // Cleared so the second phase counts only its own CC0907.
            w.sink.lines.clear();
        }

        // With it: the action.
        logInWith({right});
        test::ScriptedPrompter prompter;
        prompter.answers.enqueue(MsgAnswer::Cancel); // exit: keep running
        prompter.answers.enqueue(MsgAnswer::No);     // backup: do not go on
        test::ModalCloser modals;
        // LineMonitor starts from Para so that its switch to Watch is visible; every other command
        // starts from Watch for the same reason.
        w.window.ShowView(id == Command::LineMonitor ? MainView::Para : MainView::Watch);
        w.window.ExecuteCommand(id);
        QCOMPARE(w.sink.lines, QStringList{"CC0907"});
        switch (reached) {
        case Reached::ParameterView:
            QCOMPARE(w.window.currentView(), MainView::Para);
            QCOMPARE(w.window.grpPara()->title(), detail);
            break;
        case Reached::WatchView:
            QCOMPARE(w.window.currentView(), MainView::Watch);
            break;
        case Reached::TicketView:
            QCOMPARE(w.window.currentView(), MainView::Ticket);
            QCOMPARE(w.datesSetToToday, 1);
            break;
        case Reached::ModalDialog:
            QCOMPARE(modals.titles, QStringList{detail});
            break;
        case Reached::ModelessDialog:
            // A command with no registered action opens a placeholder dialog kept by id; here it
            // must exist, be shown and carry the command's caption.
            QVERIFY(w.window.placeholderDialog(id));
            QVERIFY(w.window.placeholderDialog(id)->isVisible());
            QCOMPARE(w.window.placeholderDialog(id)->windowTitle(), detail);
            break;
        case Reached::Question:
            QCOMPARE(prompter.texts(), QStringList{detail});
            QCOMPARE(prompter.messages.first().icon, MsgIcon::Question);
            break;
        case Reached::InputBox:
            QCOMPARE(prompter.inputs.size(), 1);
            QCOMPARE(prompter.inputs.first().title, detail);
            QCOMPARE(prompter.inputs.first().prompt, AppText::QuickClassPrompt);
            break;
        }
        QCOMPARE(appState().CurrentView, view);
        // Commands that neither ask nor prompt for input must not show any message box.
        if (reached != Reached::Question && reached != Reached::InputBox)
            QVERIFY(prompter.messages.isEmpty());
    }

    // An operator reset to empty holds no rights, so a guarded command is refused, and CC0907 is
    // still sent.
    void nobodyLoggedInIsRefusedEveryGuardedCommand() {
        Window w;
        currentOperator() = {};
        test::ScriptedPrompter prompter;
        w.window.ExecuteCommand(Command::RateTable);
        QCOMPARE(prompter.texts(), QStringList{AppText::NoRight});
        QCOMPARE(w.sink.lines, QStringList{"CC0907"});
    }

    // Executing the command of the view already shown is not skipped: each call sends its own
    // CC0907.
    void reopeningTheShownViewSendsCC0907Again() {
        Window w;
        logInWith({Right::Extensions});
        w.window.ExecuteCommand(Command::Extensions);
        w.window.ExecuteCommand(Command::Extensions);
        QCOMPARE(w.sink.lines, (QStringList{"CC0907", "CC0907"}));
    }

    // Ids without a definition do nothing: no CC0907 and no message, so the preamble only runs for
    // defined ids.
    void unknownIdsDoNothing() {
        Window w;
        logInWith(Right::all());
        test::ScriptedPrompter prompter;
        w.window.ExecuteCommand(5013);
        w.window.ExecuteCommand(4999);
        QVERIFY(w.sink.lines.isEmpty());
        QVERIFY(prompter.messages.isEmpty());
    }

    // A registered view builder and action run instead of the default view and placeholder dialog.
    // The cell-editor hider runs once per executed command, giving 2 for the two calls.
    void registeredBuildersAndActionsReplaceThePlaceholders() {
        Window w;
        logInWith(Right::all());
        QStringList calls;
        int hidden = 0;
        w.window.setCellEditorHider([&] { ++hidden; });
        w.window.setViewBuilder(View::Trunks, [&] { calls << QStringLiteral("trunks built"); });
        // setAction succeeds only for an id already defined; it replaces the action but keeps the
        // id's right.
        QVERIFY(w.window.commands().setAction(Command::CommSettings,
                                              [&] { calls << QStringLiteral("comm dialog"); }));
        w.window.ExecuteCommand(Command::Trunks);
        w.window.ExecuteCommand(Command::CommSettings);
        QCOMPARE(calls, (QStringList{"trunks built", "comm dialog"}));
        QCOMPARE(hidden, 2);
        QVERIFY(!w.window.placeholderDialog(Command::CommSettings));
        // The right stays with the id.
        logInWith({});
        test::ScriptedPrompter prompter;
        w.window.ExecuteCommand(Command::CommSettings);
        QCOMPARE(calls.size(), 2);
        QCOMPARE(prompter.lastText(), AppText::NoRight);
    }

    // The bare map runs the preamble on every defined id, calls the right check only when the
    // right is non-empty, and skips the action when the check fails. So id 1 gives preamble,
    // check, action; id 2 stops after its check; id 3 has no right and goes straight from preamble
    // to action.
    void mapOnItsOwnRunsPreambleCheckAction() {
        CommandMap map;
        QStringList order;
        map.setPreamble([&] { order << "preamble"; });
        map.setRightCheck([&](const QString& right) {
            order << "check " + right;
            return right == "granted";
        });
        map.define(1, "granted", [&] { order << "action 1"; });
        map.define(2, "refused", [&] { order << "action 2"; });
        map.define(3, {}, [&] { order << "action 3"; });
        // Catches the refusal message shown for id 2, so no real box opens.
        test::ScriptedPrompter prompter;
        map.ExecuteCommand(1);
        map.ExecuteCommand(2);
        map.ExecuteCommand(3);
        QCOMPARE(order, (QStringList{"preamble", "check granted", "action 1", "preamble", "check refused",
                                     "preamble", "action 3"}));
        // Id 9 was never defined, so setAction refuses it and returns false.
        QVERIFY(!map.setAction(9, [] {}));
    }
};

QTEST_MAIN(CommandMapTest)
#include "tst_CommandMap.moc"
