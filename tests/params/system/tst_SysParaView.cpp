/*
 * Drives the system parameter view in a temporary installation with no switch: a Log records every
 * command line and pacing step, and reply() feeds a chosen line straight into the handler the
 * parameters registered for its type. Tests check the grid and toolbar the view builds; that
 * edits, toggles and mode clicks only send, while a reply updates database, cell and capacity
 * counts; how a read-all marks rows; and how the download paces, skips and refuses to nest.
 * Maintenance commands ask through the scripted prompter before they send.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "link/CommandSink.h"
#include "link/MessageHandlers.h"
#include "params/FakeExtensionPorts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/system/SysParaStore.h"
#include "params/system/SysParaView.h"
#include "params/system/SystemParameters.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QToolBar>
#include <QtTest>

using namespace pabx;

namespace {

// Command lines and pacing steps, in the order they happened.
class Log final : public CommandSink, public UploadPacing {
public:
    // Command lines join the same list as the pacing entries, so tests can check how they
    // interleave.
    void SendCommand(const QString& line) override { entries.append(line); }
    void WaitSeconds(double seconds) override {
        entries.append(QStringLiteral("wait %1").arg(seconds));
        // duringWait runs inside each pause, letting a test inspect the view while a download is
        // in progress or start another action then.
        if (duringWait)
            duringWait();
    }
    void ShowProgress(int maximum) override { entries.append(QStringLiteral("show %1").arg(maximum)); }
    void SetProgressBarValue() override { entries.append(QStringLiteral("step")); }
    void HideProgress() override { entries.append(QStringLiteral("hide")); }

    // Keeps only entries beginning with CC, the command lines, and drops the pacing entries.
    QStringList lines() const {
        QStringList sent;
        for (const QString& entry : entries)
            if (entry.startsWith(QLatin1String("CC")))
                sent.append(entry);
        return sent;
    }

    QStringList entries;
    std::function<void()> duringWait;
};

// Returns a marker for a missing value so an absent record never matches real text.
QString stored(int index) {
    return sysParaValue(switchDb(), index).value_or(QStringLiteral("<none>"));
}

} // namespace

// View 1 on a fresh installation: its grid, its buttons, and the central rule that an edit only
// sends, while the switch's reply changes database and cell.
class SysParaViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    std::unique_ptr<test::ScriptedPrompter> prompter;
    std::unique_ptr<ParameterPanel> panel;
    std::unique_ptr<SystemParameters> parameters;
    std::unique_ptr<Log> log;
    MessageHandlers handlers;
    // Non-owning pointer to the view the panel owns, used to call upload() directly.
    SysParaView* view = nullptr;
    int timeSyncs = 0;

    FlexGrid& grid() { return panel->grid(); }
    // Characters 2 and 3 of the line, such as 12 or 16, select the handler; a handler for that
    // type must have been registered.
    void reply(const QString& line) { (*handlers.find(line.mid(2, 2)))(line); }
    void doubleClick(int row, int col) {
        grid().setCursor(row, col);
        panel->beginEdit();
    }
    void type(int row, const QString& text) {
        doubleClick(row, SysParaView::ValueColumn);
        QVERIFY(panel->editorVisible());
        panel->editor().setText(text);
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
    }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        prompter = std::make_unique<test::ScriptedPrompter>();
        log = std::make_unique<Log>();
        parameters = std::make_unique<SystemParameters>(*log, test::fakeExtensionPorts());
        parameters->registerHandlers(handlers);
        panel = std::make_unique<ParameterPanel>();
        // The Log serves as both command sink and pacing, and the callback counts time syncs.
        auto owned = std::make_unique<SysParaView>(*panel, *parameters, *log, *log, [this] { ++timeSyncs; });
        view = owned.get();
        panel->addView(std::move(owned));
        panel->resize(1200, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        // Zeroed once the panel is up, so the count covers only what the test itself triggers.
        timeSyncs = 0;
        panel->showView(View::SystemParameters);
    }
    void cleanup() {
        // The panel, whose view refers to the parameters and the log, is destroyed before the
        // parameters.
        panel.reset();
        parameters.reset();
        prompter.reset();
        installation.reset();
    }

    void builderShowsNinetyParameters() {
        // 91 rows: a header and 90 parameters numbered 0 to 89 in the first column, with two fixed
        // columns.
        QCOMPARE(grid().rows(), 91);
        QCOMPARE(grid().cols(), 4);
        QCOMPARE(grid().fixedCols(), 2);
        QCOMPARE(grid().text(0, 0), QStringLiteral("序\n号"));
        QCOMPARE(grid().text(0, 1), QStringLiteral("系统参数"));
        QCOMPARE(grid().text(0, 2), QStringLiteral("设置"));
        QCOMPARE(grid().text(0, 3), QStringLiteral("参数说明"));
        QCOMPARE(grid().text(1, 0), QStringLiteral("0"));
        QCOMPARE(grid().text(90, 0), QStringLiteral("89"));
        const QList<SysParaRecord> records = loadSysPara(switchDb());
        // Name and description cells come from the stored record of the row's index, here index 1
        // in grid row 2.
        QCOMPARE(grid().text(2, 1), records[1].info);
        QCOMPARE(grid().text(2, 3), records[1].define);
        QCOMPARE(grid().cellBackground(5, 3), QColor(252, 255, 233));
        // The cursor starts on the value of the first parameter.
        QCOMPARE(grid().row(), 1);
        QCOMPARE(grid().col(), 2);

        // Button numbers run one ahead of the toolbar's action indices: buttons 2 and 6 are the
        // separators at actions 1 and 5.
        QCOMPARE(panel->buttonCount(), 7);
        QCOMPARE(panel->buttonCaption(1), QStringLiteral("出厂初始化"));
        QCOMPARE(panel->menuEntries(1),
                 (QStringList{QStringLiteral("出厂初始化"), QStringLiteral("一般初始化"),
                              QStringLiteral("主机复位"), QStringLiteral("主机话单清空"),
                              QStringLiteral("主机弹编初始化")}));
        QCOMPARE(panel->buttonCaption(3), ParamText::ReadAll);
        QCOMPARE(panel->buttonCaption(4), ParamText::UploadAll);
        QCOMPARE(panel->buttonCaption(5), ParamText::SaveParameters);
        QCOMPARE(panel->buttonCaption(7), ParamText::SyncTime);
        QVERIFY(panel->toolbar().actions().at(1)->isSeparator());
        QVERIFY(panel->toolbar().actions().at(5)->isSeparator());
        QCOMPARE(panel->toolbar().actions().at(0)->toolTip(), ParamText::MaintenanceTip);
        QCOMPARE(panel->toolbar().actions().at(6)->toolTip(), ParamText::SyncTimeTip);
    }

    void valuesShowLettersAsOnTheTelephone() {
        QVERIFY(storeSysParaValue(switchDb(), 6, QStringLiteral("AC")));
        panel->showView(View::SystemParameters);
        // Stored digits A and C are shown as 0 and #.
        QCOMPARE(grid().text(7, 2), QStringLiteral("0#"));
    }

    // Only the value column begins an edit; the others advance the row.
    void onlyTheValueColumnEdits_data() {
        QTest::addColumn<int>("column");
        QTest::newRow("index") << 0;
        QTest::newRow("name") << 1;
        QTest::newRow("description") << 3;
    }
    void onlyTheValueColumnEdits() {
        QFETCH(int, column);
        doubleClick(17, column); // a toggle row
        QVERIFY(log->entries.isEmpty());
        QCOMPARE(grid().row(), 18);
    }

    // An edit sends its line; nothing changes until the switch's reply comes.
    void editChangesNothingUntilTheReply() {
        const QString before = stored(11);
        type(12, QStringLiteral("12"));
        QCOMPARE(log->lines(), QStringList{QStringLiteral("CC12130C")});
        QCOMPARE(stored(11), before);
        QCOMPARE(grid().text(12, 2), before);
        // After committing, the cursor moves to the next row although the value has not changed
        // yet.
        QCOMPARE(grid().row(), 13);
        reply(QStringLiteral("CC12130C"));
        QCOMPARE(stored(11), QStringLiteral("12"));
        QCOMPARE(grid().text(12, 2), QStringLiteral("12"));
    }

    void toggleSendsAtOnceAndShowsTheReply() {
        QVERIFY(storeSysParaValue(switchDb(), 16, QStringLiteral("-")));
        panel->showView(View::SystemParameters);
        doubleClick(17, 2);
        // The stored flag is off, so the click sends code 18 with 01; the cell keeps showing off
        // until the reply.
        QCOMPARE(log->lines(), QStringList{QStringLiteral("CC121801")});
        QCOMPARE(grid().row(), 18);
        QCOMPARE(grid().text(17, 2), QStringLiteral("-"));
        reply(QStringLiteral("CC121801"));
        QCOMPARE(grid().text(17, 2), QStringLiteral("√"));
        QCOMPARE(stored(16), QStringLiteral("√"));
    }

    void modeCycles() {
        QVERIFY(storeSysParaValue(switchDb(), 8, QStringLiteral("夜服")));
        panel->showView(View::SystemParameters);
        doubleClick(9, 2);
        // From the third mode the click wraps round to 00, the first.
        QCOMPARE(log->lines(), QStringList{QStringLiteral("CC121000")});
        reply(QStringLiteral("CC121000"));
        QCOMPARE(grid().text(9, 2), QStringLiteral("智能"));
    }

    void invalidInputSendsNothing() {
        // 12 is not a multiple of 8, so only the message appears; the cursor still moves on.
        type(2, QStringLiteral("12"));
        QVERIFY(log->entries.isEmpty());
        QCOMPARE(prompter->texts(), QStringList{ParamText::ExtCountNotMultiple});
        QCOMPARE(grid().row(), 3);
    }

    void repliesWhileAnotherViewIsShownUpdateTheDatabaseOnly() {
        appState().CurrentView = View::Trunks;
        reply(QStringLiteral("CC12130C"));
        QCOMPARE(stored(11), QStringLiteral("12"));
        QVERIFY(grid().text(12, 2) != QStringLiteral("12"));
    }

    void capacitiesFollowTheSwitch() {
        // A type-12 ports reply of 0100 sets the port count to 256 in both the application state
        // and the saved copy.
        reply(QStringLiteral("CC12030100"));
        QCOMPARE(appState().ExtPortCount, 256);
        QCOMPARE(SaveClass().readLong(LongSlot::ExtPortCountCopy), 256);
        // After 20 zeros, the group 1 line carries N4 fields 0040, 0020 and 0008 at positions 27,
        // 31 and 35, giving 64 ports, 32 accounts and 8 trunks.
        reply(QStringLiteral("CC16F1") + QStringLiteral("0").repeated(20) + QStringLiteral("00400020000800"));
        QCOMPARE(appState().ExtPortCount, 64);
        QCOMPARE(appState().AccountCount, 32);
        QCOMPARE(appState().TrunkCount, 8);
        QCOMPARE(SaveClass().readLong(LongSlot::ExtPortCountCopy), 64);
        QCOMPARE(SaveClass().readLong(LongSlot::AccountCountCopy), 32);
        QCOMPARE(SaveClass().readLong(LongSlot::TrunkCountCopy), 8);
    }

    void readAllMarksAndAsks() {
        const QList<SysParaRecord> before = loadSysPara(switchDb());
        panel->clickButton(SysParaView::ReadAllButton);
        // A read-all sends one request line and marks rows pending without touching the database.
        QCOMPARE(log->lines(), QStringList{QStringLiteral("CC16FFFF")});
        QList<int> marked;
        for (int r = 1; r < grid().rows(); ++r)
            if (grid().text(r, 2) == ParamText::Pending)
                marked.append(r);
        QCOMPARE(marked.size(), 79);
        QList<int> expected;
        // 6 + 2 + 18 + 12 + 1 + 36 + 4 = 79 rows; the others, such as the rows of indices 6 and 9,
        // are not awaited.
        for (const auto& [first, last] :
             {std::pair{1, 6}, {8, 9}, {12, 29}, {32, 43}, {45, 45}, {47, 82}, {87, 90}})
            for (int r = first; r <= last; ++r)
                expected.append(r);
        QCOMPARE(marked, expected);
        QCOMPARE(loadSysPara(switchDb()).size(), before.size());
        for (const SysParaRecord& record : loadSysPara(switchDb()))
            QCOMPARE(record.value, before[record.csIndex].value);
    }

    void lastGroupCompletesTheRead() {
        parameters->clearReadComplete();
        // Group 7 leaves the read open; only group 8, even without fields, completes it.
        reply(QStringLiteral("CC16F7"));
        QVERIFY(!parameters->readComplete());
        reply(QStringLiteral("CC16F8"));
        QVERIFY(parameters->readComplete());
    }

    // The download sends the 74 parameters in their order, 0.06 s apart, with the progress window
    // moving one step per pause; one that cannot be resolved is skipped after its message.
    void uploadSendsEveryParameterInOrder() {
        QList<int> order = {1, 2, 3, 4, 5, 7, 8};
        for (const auto& [first, last] : {std::pair{11, 26}, {28, 28}, {31, 42}, {46, 81}, {86, 87}})
            for (int i = first; i <= last; ++i)
                order.append(i);
        QCOMPARE(order.size(), 74);
        QStringList expected = {QStringLiteral("show 74")};
        // Each parameter after the first is preceded by a 0.06 s pause and a progress step, and
        // after the last one more pause and step come before hide, so there are 74 pauses in all.
        for (int i : order) {
            if (i != order.first())
                expected << QStringLiteral("wait 0.06") << QStringLiteral("step");
            // The code is the index plus 2 in two decimal digits, as 03 for index 1.
            const QString code = QString::number(i + 2).rightJustified(2, QLatin1Char('0'));
            QString value;
            const SysParaDef& def = sysParaDefs()[i];
            switch (def.kind) {
            case SysKind::N2:
                // Each kind gets a stored value before the click, paired with the hex it must be
                // sent as: 5 as 05, 512 as 0200, a D2 3 as F3, *1 padded to FFFFB1.
                storeSysParaValue(switchDb(), i, QStringLiteral("5"));
                value = QStringLiteral("05");
                break;
            case SysKind::N4:
                storeSysParaValue(switchDb(), i, QStringLiteral("512"));
                value = QStringLiteral("0200");
                break;
            case SysKind::D2:
                storeSysParaValue(switchDb(), i, QStringLiteral("3"));
                value = QStringLiteral("F3");
                break;
            case SysKind::Mode:
                storeSysParaValue(switchDb(), i, QStringLiteral("日服"));
                value = QStringLiteral("01");
                break;
            case SysKind::Flag:
                storeSysParaValue(switchDb(), i, QStringLiteral("√"));
                value = QStringLiteral("01");
                break;
            case SysKind::D6:
                storeSysParaValue(switchDb(), i, QStringLiteral("*1"));
                value = QStringLiteral("FFFFB1");
                break;
            case SysKind::P4:
                // Index 40 holds an unknown extension, so its line is left out while its pause and
                // step remain.
                storeSysParaValue(switchDb(), i, i == 40 ? QStringLiteral("9999") : QStringLiteral("8001"));
                value = QStringLiteral("0001");
                break;
            default:
                QFAIL("unexpected kind in the download");
            }
            if (i != 40)
                expected.append(QStringLiteral("CC12") + code + value);
        }
        expected << QStringLiteral("wait 0.06") << QStringLiteral("step") << QStringLiteral("hide");

        int disabledWaits = 0;
        log->duringWait = [&] {
            // Counts pauses during which the upload button is disabled; all 74 must be.
            disabledWaits += panel->buttonEnabled(SysParaView::UploadButton) ? 0 : 1;
        };
        panel->clickButton(SysParaView::UploadButton);
        QCOMPARE(log->entries, expected);
        QCOMPARE(disabledWaits, 74);
        QVERIFY(panel->buttonEnabled(SysParaView::UploadButton));
        QCOMPARE(prompter->texts(), QStringList{test::UnknownNumberMessage});
    }

    void uploadDuringVerificationLeavesTheProgressWindowAlone() {
        // While verification runs, the download opens no progress window and takes no steps, but
        // still pauses 74 times and hides at the end.
        parameters->setVerificationRunning(true);
        parameters->UploadSysParameter(*log);
        QVERIFY(!log->entries.contains(QStringLiteral("step")));
        QVERIFY(!log->entries.first().startsWith(QLatin1String("show")));
        QCOMPARE(log->entries.last(), QStringLiteral("hide"));
        QCOMPARE(log->entries.count(QStringLiteral("wait 0.06")), 74);
    }

    void uploadCannotRunTwice() {
        int nested = 0;
        log->duringWait = [&] {
            // Only the first pause reopens the view and calls upload() again, so the lambda cannot
            // recurse; a single hide shows only one download ran to its end.
            if (nested++ == 0) {
                panel->showView(View::SystemParameters); // the operator reopens the view meanwhile
                QVERIFY(!panel->buttonEnabled(SysParaView::UploadButton));
                view->upload();
            }
        };
        view->upload();
        QCOMPARE(log->entries.count(QStringLiteral("hide")), 1);
    }

    void saveAndClockButtons() {
        panel->clickButton(SysParaView::SaveButton);
        QCOMPARE(log->lines(), QStringList{QStringLiteral("CC0907")});
        panel->clickButton(SysParaView::SyncTimeButton);
        QCOMPARE(timeSyncs, 1);
    }

    // The maintenance drop-down: the choice becomes the caption at once, survives a No and the
    // next start, and asks its question before sending.
    void maintenanceChoiceIsRemembered() {
        // A No leaves nothing sent, yet the chosen entry is already the caption; a later plain
        // click answered Yes runs it as CC3801.
        prompter->answers << MsgAnswer::No;
        panel->chooseMenuEntry(SysParaView::MaintenanceButton, QStringLiteral("主机复位"));
        QCOMPARE(prompter->texts(),
                 QStringList{QStringLiteral("该操作将中断当前所有通话，将主机状态复位，是否继续？")});
        QVERIFY(log->entries.isEmpty());
        QCOMPARE(panel->buttonCaption(1), QStringLiteral("主机复位"));
        panel->showView(View::SystemParameters);
        QCOMPARE(panel->buttonCaption(1), QStringLiteral("主机复位"));
        prompter->answers << MsgAnswer::Yes;
        panel->clickButton(SysParaView::MaintenanceButton);
        QCOMPARE(log->lines(), QStringList{QStringLiteral("CC3801")});
    }

    void plainClickRunsTheShownCommand() {
        // In a fresh installation the button runs the first menu entry, sent as CC3901 after a
        // Yes.
        prompter->answers << MsgAnswer::Yes;
        panel->clickButton(SysParaView::MaintenanceButton);
        QCOMPARE(prompter->texts(),
                 QStringList{QStringLiteral("该操作将把交换机恢复为出厂状态，是否继续？")});
        QCOMPARE(log->lines(), QStringList{QStringLiteral("CC3901")});
    }
};

QTEST_MAIN(SysParaViewTest)
#include "tst_SysParaView.moc"
