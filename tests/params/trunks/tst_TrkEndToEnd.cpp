/*
 * Drives the trunk view end to end. Init builds a fixture installation, a simulated switch on its
 * path and the trunk table wired to the switch link's handlers. It then shows a panel holding the
 * view and lets the switch settle. Each test acts through the grid, a batch request answered by
 * the fake dialogs, or the group call dialog, and calls settle so the paced sending runs to the
 * end. It then checks both the grid cells and the fields the fixture stores. Grid row r shows
 * trunk r - 1, and row 0 holds the headings.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/SimulatedSwitch.h"
#include "params/common/ExtDirectory.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "params/trunks/FakeTrkDialogs.h"
#include "params/trunks/TrkFixture.h"
#include "params/trunks/TrkView.h"
#include "params/trunks/TrunkParameters.h"
#include "params/trunks/frmGroupCall.h"
#include "support/ScriptedPrompter.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace pabx;

namespace {
// Number of trunks put into the app state before the switch and table are built; the grid then has
// Trunks + 1 rows.
constexpr int Trunks = 16;
} // namespace

// The trunk view against the switch simulator over the console's own link, with the real paced
// sending on a fake clock: a batch read fills the grid from the switch, edits and the group call
// dialog reach the switch and come back, a batch write is read back as written.
class TrkEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TrkFixture> fixture;
    std::unique_ptr<test::SimulatedSwitch> sw;
    std::unique_ptr<TrunkParameters> table;
    std::unique_ptr<ParameterPanel> panel;
    test::FakeTrkDialogs dialogs;
    test::ScriptedPrompter prompter;

    FlexGrid& grid() { return panel->grid(); }
    // Enters text the way a user does: place the cursor, open the editor, fill it and press Return
    // so the view commits. A failing QVERIFY here returns only from this helper, though the test
    // is still marked failed.
    void type(int row, int column, const QString& text) {
        grid().setCursor(row, column);
        panel->beginEdit();
        QVERIFY(panel->editorVisible());
        panel->editor().setText(text);
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
    }

private slots:
    // Order matters here. The trunk count goes into the app state before the switch and table are
    // made, and the link must be up before anything is sent. The table's handlers are registered
    // on the switch link before the view can issue requests.
    void init() {
        fixture = std::make_unique<test::TrkFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        appState().TrunkCount = Trunks;
        sw = std::make_unique<test::SimulatedSwitch>(fixture->installation.path());
        QVERIFY(sw->link.link.LinkUp());
        table = std::make_unique<TrunkParameters>(fixture->directory, switchDb());
        table->registerHandlers(sw->link.handlers);
        // Fresh fake dialogs, so a batch answer set by an earlier test is not replayed.
        dialogs = test::FakeTrkDialogs();
        panel = std::make_unique<ParameterPanel>();
        panel->addView(std::make_unique<TrkView>(*panel, *table, sw->link.link, sw->batchLink, dialogs,
                                                 directoryPorts()));
        panel->resize(1400, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        panel->showView(View::Trunks);
        sw->settle();
    }
    // The panel goes first because its view holds references to the table and the switch's links.
    // The table goes before the switch whose handler set it registered into.
    void cleanup() {
        panel.reset();
        table.reset();
        sw.reset();
        fixture.reset();
    }

    void batchReadFillsTheGrid() {
        // The computer's copy differs from the switch until the switch is read.
        test::TrkFixture::setField(3, "CsTrkGroup", "42");
        test::TrkFixture::setField(3, "CsTrkGroupCall", "0001" + QString(28, 'F'));
        test::TrkFixture::setField(3, "CsTrkRingDetecMax", "7");
        panel->showView(View::Trunks);
        // Row 4 shows trunk 3, so the computer's stored value appears there before any read.
        QCOMPARE(grid().text(4, 1), QStringLiteral("42"));
        QCOMPARE(grid().rows(), Trunks + 1);
        // A read of five items over every trunk, 0 to Trunks - 1.
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {"09", "13", "33", "11", "31"}, 0, Trunks - 1};
        panel->clickButton(TrkView::BatchButton);
        QCOMPARE(sw->progress.shows, 1);
        QCOMPARE(sw->progress.maximum_, 3); // 15 / 8 + 1 = 2.875
        QVERIFY(!sw->progress.shown);
        // After settling, every row shows the switch's own values, replacing the 42 set above, and
        // the stored copy follows them.
        sw->settle();
        for (int row = 1; row <= Trunks; ++row) {
            QCOMPARE(grid().text(row, 1), QStringLiteral("0"));
            QCOMPARE(grid().text(row, 10), QStringLiteral("-"));
            QCOMPARE(grid().text(row, 30), QStringLiteral("200"));
            QCOMPARE(grid().text(row, 15), QStringLiteral("8000"));
            QCOMPARE(grid().text(row, 27), QStringLiteral("-"));
        }
        QCOMPARE(test::TrkFixture::field(3, "CsTrkGroup"), QStringLiteral("0"));
        QCOMPARE(test::TrkFixture::field(3, "CsTrkGroupCall"), QString(32, 'F'));
        QCOMPARE(test::TrkFixture::field(3, "CsTrkRingDetecMax"), QStringLiteral("200"));
        const QStringList received = sw->simulator.receivedLines();
        // Only relative order among the received lines is checked, so other lines may fall in
        // between. The lines carrying items 09 and 31, the first and last requested, must lie
        // between the other lines named.
        QVERIFY(received.indexOf("CC911000") > received.indexOf("CC0600"));
        QVERIFY(received.indexOf("CC40090000000F") > received.indexOf("CC911000"));
        QVERIFY(received.indexOf("CC0400") > received.indexOf("CC40310000000F"));
        QVERIFY(received.indexOf("CC0601") > received.indexOf("CC911001"));
    }

    void editsReachTheSwitchAndComeBack() {
        // The cell keeps its old text until the switch's reply comes back, so it still reads 0
        // right after the commit.
        type(2, 1, QStringLiteral("12"));
        QCOMPARE(grid().text(2, 1), QStringLiteral("0"));
        // An empty outgoing prefix in column 5 makes the trunk direct, shown as 直局 once confirmed.
        type(3, 5, QString());
        type(4, 29, QStringLiteral("50"));
        grid().setCursor(5, 13); // day service "转接": one step on
        // Column 13 is a toggle column, so opening the editor advances the value one step instead
        // of showing an editor.
        panel->beginEdit();
        sw->settle();
        QCOMPARE(grid().text(2, 1), QStringLiteral("12"));
        QCOMPARE(test::TrkFixture::field(1, "CsTrkGroup"), QStringLiteral("12"));
        QCOMPARE(grid().text(3, 5), QStringLiteral("直局"));
        QCOMPARE(grid().text(4, 29), QStringLiteral("50"));
        QCOMPARE(grid().text(5, 13), QStringLiteral("群呼"));
        // Item 34 for trunk 3 with value 32 hex, that is 50, reaches the switch exactly once.
        QCOMPARE(sw->simulator.receivedLines().count(QStringLiteral("CC4234000332")), 1);

        // Read back from the switch: it kept what it confirmed.
        test::TrkFixture::setField(1, "CsTrkGroup", "0");
        // The stored group was just cleared, so the read below can only restore 12 from the
        // switch.
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {"09", "34"}, 0, Trunks - 1};
        panel->clickButton(TrkView::BatchButton);
        sw->settle();
        QCOMPARE(test::TrkFixture::field(1, "CsTrkGroup"), QStringLiteral("12"));
        QCOMPARE(test::TrkFixture::field(3, "CsTrkRingDetecMin"), QStringLiteral("50"));
    }

    void groupCallDialogFollowsTheSwitch() {
        // Dialog for trunk 2, talking straight to the switch link; that trunk is shown on grid row
        // 3.
        frmGroupCall dialog(2, *table, sw->link.link);
        dialog.addBox().setText(QStringLiteral("8001"));
        QTest::keyClick(&dialog.addBox(), Qt::Key_Return);
        dialog.addBox().setText(QStringLiteral("8003"));
        QTest::keyClick(&dialog.addBox(), Qt::Key_Return);
        sw->settle();
        // Each added extension fills a four-digit slot, 8001 as 0001 and 8003 as 0003, and F fills
        // the rest of the 32 characters.
        QCOMPARE(test::TrkFixture::field(2, "CsTrkGroupCall"), "00010003" + QString(24, 'F'));
        QCOMPARE(grid().text(3, 10), QStringLiteral("√"));
        dialog.clearAll();
        sw->settle();
        QCOMPARE(dialog.list().count(), 0);
        QCOMPARE(grid().text(3, 10), QStringLiteral("-"));
    }

    void unifiedWriteIsReadBackAsWritten() {
        // Unified write of three items to trunks 4 and 5 only. Each value string starts with its
        // two-digit item code, so 3450 sets item 34 to 50, 110003 sets item 11 to port 3 and
        // 2117951 sets item 21 to 17951.
        dialogs.batchAnswer = BatchRequest{BatchMode::Unified, {"3450", "110003", "2117951"}, 4, 5};
        panel->clickButton(TrkView::BatchButton);
        sw->settle();
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {"34", "11", "21"}, 0, Trunks - 1};
        panel->clickButton(TrkView::BatchButton);
        sw->settle();
        for (int trunk : {4, 5}) {
            QCOMPARE(test::TrkFixture::field(trunk, "CsTrkRingDetecMin"), QStringLiteral("50"));
            QCOMPARE(test::TrkFixture::field(trunk, "CsTrkInside1"), QStringLiteral("3"));
            QCOMPARE(grid().text(trunk + 1, 15), QStringLiteral("8003"));
            QCOMPARE(grid().text(trunk + 1, 21), QStringLiteral("17951"));
        }
        // Trunk 6 keeps its default of 20, so the write stopped at the last trunk of the range.
        QCOMPARE(test::TrkFixture::field(6, "CsTrkRingDetecMin"), QStringLiteral("20"));
    }
};

QTEST_MAIN(TrkEndToEndTest)
#include "tst_TrkEndToEnd.moc"
