/*
 * Drives the extension view end to end against a simulated switch. Each test builds a fresh
 * temporary installation and a simulated switch, then an ExtensionParameters table whose reply
 * handlers listen on the simulator's console link, and finally an ExtView on a shown
 * ParameterPanel. Tests act through the panel (cursor, editor, batch button) or straight on the
 * link, and call settle() before checking anything. They then compare grid cells, stored fields
 * through stored(), and the lines the simulator received. Batch runs take their parameters from
 * dialogs.batchAnswer. Grid row 0 is the header and port p is row p + 1, so port 5 is row 6.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/FakeExtensionPorts.h"
#include "params/SimulatedSwitch.h"
#include "params/common/BatchTexts.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtBatchItems.h"
#include "params/extensions/ExtStore.h"
#include "params/extensions/ExtTexts.h"
#include "params/extensions/ExtView.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/extensions/FakeExtDialogs.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace pabx;

namespace {

// Reads one field of a port's row from the switch database. "<no row>" is returned when the port
// has no row, so a failed comparison shows readable text instead of an empty value.
QString stored(int port, const QString& field) {
    return extFieldValue(switchDb(), port, field).value_or(QStringLiteral("<no row>"));
}

// With the header row, the grid has 65 rows for these ports.
constexpr int Ports = 64;

} // namespace

// The extension view against the switch simulator over the console's own link, with the real
// paced sending on a fake clock: a batch read fills the grid from the switch, edits reach the
// switch and come back, a cancelled batch still closes the run.
class ExtEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    // sw owns the console link the table's handlers are registered on, the batch link used for
    // paced batch sending, and the progress record and received lines that the tests inspect.
    std::unique_ptr<test::SimulatedSwitch> sw;
    std::unique_ptr<ExtensionParameters> table;
    std::unique_ptr<ParameterPanel> panel;
    // Answers the view's batch dialog with batchAnswer. It is reassigned in init so that one
    // test's answer never reaches the next.
    test::FakeExtDialogs dialogs;
    test::ScriptedPrompter prompter;
    // Port numbers loaded from the database; the table reads them, and the unified-number test
    // checks them after the switch answers.
    ExtDirectory directory;

    void settle() { sw->settle(); }
    FlexGrid& grid() { return panel->grid(); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        // Set before the directory, table and view are built, so the grid is sized to 64 ports.
        appState().ExtPortCount = Ports;
        LoadExtDirectory(directory, switchDb());
        sw = std::make_unique<test::SimulatedSwitch>(installation->path());
        // The console link is checked to be up before the table and view are attached to it.
        QVERIFY(sw->link.link.LinkUp());
        table = std::make_unique<ExtensionParameters>(directory, switchDb());
        // Switch answers arriving on the console link now update the database and the grid cells.
        table->registerHandlers(sw->link.handlers);
        dialogs = test::FakeExtDialogs();
        panel = std::make_unique<ParameterPanel>();
        // The view holds references to the table, both links and dialogs, so all of them must
        // outlive the panel.
        panel->addView(std::make_unique<ExtView>(*panel, *table, sw->link.link, sw->batchLink, dialogs));
        panel->resize(1400, 700);
        panel->show();
        // Clicks and key presses below need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        panel->showView(View::Extensions);
        settle();
    }
    void cleanup() {
        // Teardown runs in reverse of construction: the panel's view refers to the table and the
        // switch's links, and the switch was built on the installation's path.
        panel.reset();
        table.reset();
        sw.reset();
        installation.reset();
    }

    void batchReadFillsTheGrid() {
        // The computer's copy differs from the switch until the switch is read.
        storeExtFields(switchDb(), {{5,
                                     {{QStringLiteral("CsGradeA"), QStringLiteral("7")},
                                      {QStringLiteral("CsCallLimit"), QStringLiteral("0100000000000000")}}}});
        // Showing the view again reloads the grid from the database, so port 5 (row 6) shows the
        // local grade 7 before any read.
        panel->showView(View::Extensions);
        QCOMPARE(grid().text(6, 4), QStringLiteral("7"));
        QCOMPARE(grid().rows(), Ports + 1);
        // Reads items 03, 18, 14 and 22 over every port. Going by the checks below, these are
        // grade A in column 4, wake time and type in columns 21 and 22, talk limit in column 16
        // and hotline in column 25.
        dialogs.batchAnswer = ExtBatchRequest{QStringLiteral("Read"), {"03", "18", "14", "22"}, 0, Ports - 1};
        // Cleared so that readFinished(0) below can only have been set by this run's last block.
        table->clearReadMarks();
        panel->clickButton(ExtView::BatchButton);
        QCOMPARE(sw->progress.shows, 1);
        QCOMPARE(sw->progress.maximum_, 9); // 63 / 8 + 1 = 8.875
        QVERIFY(sw->progress.steps > 0);
        QVERIFY(!sw->progress.shown);
        settle();
        for (int row = 1; row <= Ports; ++row) {
            QCOMPARE(grid().text(row, 4), QStringLiteral("1"));
            QCOMPARE(grid().text(row, 16), QStringLiteral("-"));
            QCOMPARE(grid().text(row, 21), QStringLiteral("-"));
            QCOMPARE(grid().text(row, 22), QStringLiteral("-"));
            QCOMPARE(grid().text(row, 25), QStringLiteral("-"));
        }
        // The switch's answers replaced the local copy: port 5's grade 7 and class-1 talk limit
        // are back to the switch's 1 and all zeros.
        QCOMPARE(stored(5, "CsGradeA"), QStringLiteral("1"));
        QCOMPARE(stored(5, "CsCallLimit"), QStringLiteral("0000000000000000"));
        QVERIFY(table->readFinished(0));
        // Order on the wire: CC0600 and then CC911000 open the run, the item reads follow, and
        // CC0400, CC911001 and CC0601 close it.
        const QStringList received = sw->simulator.receivedLines();
        QVERIFY(received.indexOf("CC911000") > received.indexOf("CC0600"));
        QVERIFY(received.indexOf("CC20030000003F") > received.indexOf("CC911000"));
        QVERIFY(received.indexOf("CC0400") > received.indexOf("CC2022000000"
                                                              "3F"));
        QVERIFY(received.indexOf("CC0601") > received.indexOf("CC911001"));
        QVERIFY(received.indexOf("CC911001") > received.indexOf("CC0400"));
    }

    // The switch answers a block read with its echo and then its block lines at once: every read
    // is confirmed on its first try, however soon the data follows the echo.
    void readOfEveryItemOver512PortsSendsEachReadOnce() {
        constexpr int AllPorts = 512;
        // Raised for this test only; init sets the count back to 64 for the next one.
        appState().ExtPortCount = AllPorts;
        // Port 511's local grade 7 can only become 1 if the read reached the very last port.
        storeExtFields(switchDb(), {{AllPorts - 1, {{QStringLiteral("CsGradeA"), QStringLiteral("7")}}}});
        // Every batch item ticked, over ports 0 to 511, with no extra values.
        const ExtBatchForm form{ExtBatchMode::Read,
                                QStringLiteral("0"),
                                QString::number(AllPorts - 1),
                                QList<bool>(ExtBatchItemCount, true),
                                {}};
        const std::optional<ExtBatchRequest> request =
            buildExtBatchRequest(form, AllPorts, test::fakeExtensionPorts());
        QVERIFY(request);
        // Runs the batch straight on the batch link, without the view, so the reads on the wire
        // depend on the request alone.
        RunExtBatch(*request, sw->batchLink, {}, switchDb());
        settle();
        const QStringList reads = sw->simulator.receivedLines().filter(QRegularExpression("^CC20"));
        QCOMPARE(reads.size(), request->colContent.size());
        // Each CC20 read line is counted against the request's columns and must be unique, which
        // shows that no read was sent twice.
        QCOMPARE(QSet<QString>(reads.begin(), reads.end()).size(), reads.size());
        QCOMPARE(stored(AllPorts - 1, "CsGradeA"), QStringLiteral("1"));
        // Progress stays within its maximum across the many reads.
        QVERIFY(sw->progress.value_ <= sw->progress.maximum_);
        QVERIFY(sw->link.link.LinkUp());
    }

    void editsReachTheSwitchAndComeBack() {
        grid().setCursor(6, 4);
        panel->beginEdit();
        panel->editor().setText(QStringLiteral("3"));
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
        // After Return the cell keeps the old 1; it only turns to 3 once the switch has confirmed
        // the value.
        QCOMPARE(grid().text(6, 4), QStringLiteral("1"));
        grid().setCursor(3, 9); // caller display is on: the toggle turns it off
        panel->beginEdit();
        // The wake-up cell asks for typed text. 07302 is expected to become wake time 7:30 with
        // type 2.
        prompter.typed.enqueue(QStringLiteral("07302"));
        grid().setCursor(4, 21);
        panel->beginEdit();
        settle();
        QCOMPARE(grid().text(6, 4), QStringLiteral("3"));
        QCOMPARE(stored(5, "CsGradeA"), QStringLiteral("3"));
        QCOMPARE(grid().text(3, 9), QStringLiteral("-"));
        QCOMPARE(grid().text(4, 21), QStringLiteral("7:30"));
        QCOMPARE(grid().text(4, 22), QStringLiteral("2"));

        // Read back from the switch: it kept what it confirmed.
        dialogs.batchAnswer = ExtBatchRequest{QStringLiteral("Read"), {"03", "07", "18"}, 0, Ports - 1};
        // The local grade is set back to 1, so only the switch's copy can bring 3 back.
        storeExtFields(switchDb(), {{5, {{QStringLiteral("CsGradeA"), QStringLiteral("1")}}}});
        panel->clickButton(ExtView::BatchButton);
        settle();
        QCOMPARE(grid().text(6, 4), QStringLiteral("3"));
        QCOMPARE(stored(5, "CsGradeA"), QStringLiteral("3"));
        QCOMPARE(stored(2, "CsShowCall"), QStringLiteral("00"));
        // The wake time is stored as hour and minute in hex: 07 and 1E make 7:30.
        QCOMPARE(stored(3, "CsWakeTime"), QStringLiteral("071E"));
    }

    void unifiedNumbersAndTalkLimitsRoundTrip() {
        // Item 00 with 9000 numbers ports 0 to 7 from 9000 to 9007, and item 14 with no value
        // clears their talk limits. Port 8 (row 9) is outside the range and keeps 8008.
        dialogs.batchAnswer = ExtBatchRequest{QStringLiteral("Unified"), {"009000", "14"}, 0, 7};
        storeExtFields(switchDb(),
                       {{2, {{QStringLiteral("CsCallLimit"), QStringLiteral("0100000000000000")}}}});
        panel->clickButton(ExtView::BatchButton);
        settle();
        for (int port = 0; port < 8; ++port) {
            QCOMPARE(grid().text(port + 1, 1), QString::number(9000 + port));
            QCOMPARE(directory.code(port), QString::number(9000 + port));
        }
        QCOMPARE(grid().text(9, 1), QStringLiteral("8008"));
        QCOMPARE(stored(2, "CsCallLimit"), QStringLiteral("0000000000000000"));
        // Read the way the type-14 replies are written, this is class 7 of port 7 set to 00. It
        // must go out exactly once.
        QCOMPARE(sw->simulator.receivedLines().count(QStringLiteral("CC221407000700")), 1);
    }

    void depositAddRaisesBothAmounts() {
        sw->link.link.SendCommand(QStringLiteral("CC2245000500000500")); // balance 5.00
        sw->link.link.SendCommand(QStringLiteral("CC2246000500000A00")); // add 10.00
        settle();
        // The add sets the deposit total to 10.00 and raises the 5.00 balance to 15.00. Column 47
        // shows the balance.
        QCOMPARE(stored(5, "CsIniFore"), QStringLiteral("10.00"));
        QCOMPARE(stored(5, "CsFore"), QStringLiteral("15.00"));
        QCOMPARE(grid().text(6, 47), QStringLiteral("15.00"));
        dialogs.batchAnswer = ExtBatchRequest{QStringLiteral("Read"), {"45"}, 0, 7};
        // Zeroing the local balance first proves that the 15.00 after the read came from the
        // switch.
        storeExtFields(switchDb(), {{5, {{QStringLiteral("CsFore"), QStringLiteral("0.00")}}}});
        panel->clickButton(ExtView::BatchButton);
        settle();
        QCOMPARE(stored(5, "CsFore"), QStringLiteral("15.00"));
    }

    void cancelledBatchStillClosesTheRun() {
        // Item 03 with value 02 and then item 04 with value 02, over every port.
        dialogs.batchAnswer = ExtBatchRequest{QStringLiteral("Unified"), {"0302", "0402"}, 0, Ports - 1};
        int confirmed = 0;
        // Counts grade-A writes arriving at the switch and hides the progress window on the third
        // one, which cancels the batch mid-run.
        sw->onSwitchReceived = [&](const QString& line) {
            if (line.startsWith(QLatin1String("CC2203")) && ++confirmed == 3)
                sw->progress.shown = false; // the operator closes the progress window
        };
        panel->clickButton(ExtView::BatchButton);
        settle();
        const QStringList received = sw->simulator.receivedLines();
        // Only three grade-A writes went out and no item-04 write followed, yet the run still
        // ended with its two closing lines.
        QCOMPARE(received.filter(QRegularExpression("^CC2203")).size(), 3);
        QVERIFY(received.filter(QRegularExpression("^CC2204")).isEmpty());
        QCOMPARE(received.mid(received.size() - 2), (QStringList{"CC911001", "CC0601"}));
        // The placeholders of the ports never reached stay until the switch answers them.
        QCOMPARE(grid().text(1, 4), QStringLiteral("2"));
        QCOMPARE(grid().text(10, 4), BatchText::Pending);
        QVERIFY(grid().isEnabled());
    }
};

QTEST_MAIN(ExtEndToEndTest)
#include "tst_ExtEndToEnd.moc"
