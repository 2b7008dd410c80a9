/*
 * Runs the account view and dialogs against a simulated switch over the real link, so every
 * command passes through the paced sender and every reply through the table's handlers before the
 * grid is checked. init sets the account count and builds the simulator, table, panel and
 * AccountView with fake batch dialogs, then waits for the window before settling. Each test
 * settles again after acting, because cells tied to the switch change only once its reply is
 * handled. Grid row is account plus one; column 8 holds the cumulative deposit and column 9 the
 * switch's balance.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/FakeExtensionPorts.h"
#include "params/SimulatedSwitch.h"
#include "params/accounts/AccountFixture.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/AccountTexts.h"
#include "params/accounts/AccountView.h"
#include "params/accounts/FakeAccountDialogs.h"
#include "params/accounts/frmAccountDeposit.h"
#include "params/accounts/frmRoamRangeSetup.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "support/ScriptedPrompter.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace pabx;

namespace {
// Account count put into appState before the simulator and view are built; the grid shows it as
// rows 1 to 32.
constexpr int Accounts = 32;
} // namespace

// The account view and dialogs against the switch simulator over the console's own link, with the
// real paced sending on a fake clock: a batch read fills the grid from the switch, and deposits,
// roaming and leaving deposit mode change the switch first and the cells with its answer.
class AccountEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AccountFixture> fixture;
    // Simulated switch, whose link carries single commands and whose batchLink is handed to the
    // view for batch work; settle() is called after each action before results are read.
    std::unique_ptr<test::SimulatedSwitch> sw;
    std::unique_ptr<AccountParameters> table;
    std::unique_ptr<ParameterPanel> panel;
    // Its batchAnswer is what the view's batch button receives in place of a real dialog.
    test::FakeAccountDialogs dialogs;
    test::ScriptedPrompter prompter;

    FlexGrid& grid() { return panel->grid(); }
    // Reads a field of a zero-based account from the fixture's database.
    static QString stored(int account, const QString& field) {
        return test::AccountFixture::field(account, field);
    }

private slots:
    void init() {
        fixture = std::make_unique<test::AccountFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        // Set before the simulator and view are built.
        appState().AccountCount = Accounts;
        sw = std::make_unique<test::SimulatedSwitch>(fixture->installation.path());
        table = std::make_unique<AccountParameters>(fixture->directory, switchDb());
        // Without this, the switch's replies would not reach the table and no cell would change.
        table->registerHandlers(sw->link.handlers);
        dialogs = test::FakeAccountDialogs();
        panel = std::make_unique<ParameterPanel>();
        panel->addView(std::make_unique<AccountView>(*panel, *table, sw->link.link, sw->batchLink, dialogs));
        panel->resize(1200, 600);
        panel->show();
        // Waits until the window is active before showing the view, so grid operations act on a
        // shown panel.
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        panel->showView(View::Accounts);
        sw->settle();
    }
    void cleanup() {
        panel.reset();
        table.reset();
        sw.reset();
        fixture.reset();
    }

    void batchReadFillsTheGrid() {
        // The computer's copy differs from the switch until the switch is read.
        test::AccountFixture::setField(5, "CsLevelA", "7");
        test::AccountFixture::setField(5, "CsFore", "9.00");
        test::AccountFixture::setField(5, "CsRoam", "FF02");
        panel->showView(View::Accounts);
        // Row 6 is account 5 and column 3 is its grade, still showing the local 7 before the read.
        QCOMPARE(grid().text(6, 3), QStringLiteral("7"));
        dialogs.batchAnswer =
            BatchRequest{BatchMode::Read, {"01", "02", "04", "05", "06", "07", "10"}, 0, Accounts - 1};
        panel->clickButton(AccountView::BatchButton);
        QCOMPARE(sw->progress.shows, 1);
        QCOMPARE(sw->progress.maximum_, 5); // 31 / 8 + 1 = 4.875
        // One progress dialog was counted, but it is no longer shown once the click returns.
        QVERIFY(!sw->progress.shown);
        sw->settle();
        // After the read, every account shows the simulator's values in columns 1 through 9.
        const QStringList expected = {"-", "", "1", "全局漫游", "10", "-", "非押金", "0.00", "0.00"};
        for (int row = 1; row <= Accounts; ++row)
            for (int column = 1; column < 10; ++column)
                QCOMPARE(grid().text(row, column), expected[column - 1]);
        QCOMPARE(stored(5, "CsLevelA"), QStringLiteral("1"));
        QCOMPARE(stored(5, "CsFore"), QStringLiteral("0.00"));
        QCOMPARE(stored(5, "CsRoam"), QStringLiteral("FFFF"));
        const QStringList received = sw->simulator.receivedLines();
        // The paced sender keeps the order: each check finds one line received after another.
        QVERIFY(received.indexOf("CC30010000001F") > received.indexOf("CC911000"));
        QVERIFY(received.indexOf("CC0601") > received.indexOf("CC0400"));
    }

    void unifiedWritesReachTheSwitchAndReadBack() {
        // Unified write of item 01 and a 12.34 balance on accounts 2 and 3, which are rows 3 and
        // 4. Row 5 lies outside the range and keeps 0.00.
        dialogs.batchAnswer = BatchRequest{BatchMode::Unified, {"0101", "1012.34"}, 2, 3};
        panel->clickButton(AccountView::BatchButton);
        sw->settle();
        QCOMPARE(grid().text(3, 1), QStringLiteral("√"));
        QCOMPARE(grid().text(4, 9), QStringLiteral("12.34"));
        QCOMPARE(grid().text(5, 9), QStringLiteral("0.00"));
        // Read back from the switch: it kept what it confirmed.
        test::AccountFixture::setField(3, "CsFore", "0.00");
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {"10"}, 0, 7};
        panel->clickButton(AccountView::BatchButton);
        sw->settle();
        QCOMPARE(stored(3, "CsFore"), QStringLiteral("12.34"));
    }

    void depositAddSendsTheNewBalanceAndRaisesTheCumulativeDeposit() {
        sw->link.link.SendCommand(QStringLiteral("CC3210000300001400")); // the switch holds 20.00
        sw->settle();
        test::AccountFixture::setField(3, "CsIniFore", "20.00");
        QCOMPARE(stored(3, "CsFore"), QStringLiteral("20.00"));
        frmAccountDeposit dialog(3, *table, sw->link.link);
        dialog.optAddDeposit->setChecked(true);
        dialog.txtInput->setText(QStringLiteral("50"));
        dialog.confirm();
        QCOMPARE(grid().text(4, 8), QStringLiteral("70.00")); // at once
        QCOMPARE(grid().text(4, 9), QStringLiteral("20.00")); // the switch has not answered yet
        sw->settle();
        QCOMPARE(sw->simulator.receivedLines().last(), QStringLiteral("CC3210000300004600"));
        QCOMPARE(grid().text(4, 9), QStringLiteral("70.00"));
        QCOMPARE(stored(3, "CsFore"), QStringLiteral("70.00"));
        QCOMPARE(stored(3, "CsIniFore"), QStringLiteral("70.00"));
    }

    // Account 4 roams by group 3 and account 6 by extension 8001. Before settling, the cell still
    // shows global roaming, because only the reply changes it.
    void roamingByGroupAndByExtension() {
        frmRoamRangeSetup byGroup(4, AccountText::GlobalRoam, QStringLiteral("FFFF"), sw->link.link,
                                  test::fakeExtensionPorts());
        byGroup.optGroupRoam->setChecked(true);
        byGroup.txtInput->setText(QStringLiteral("3"));
        byGroup.confirm();
        frmRoamRangeSetup byExtension(6, AccountText::GlobalRoam, QStringLiteral("FFFF"), sw->link.link,
                                      test::fakeExtensionPorts());
        byExtension.optExtRoam->setChecked(true);
        byExtension.txtInput->setText(QStringLiteral("8001"));
        byExtension.confirm();
        QCOMPARE(grid().text(5, 4), AccountText::GlobalRoam);
        sw->settle();
        QCOMPARE(grid().text(5, 4), AccountText::GroupRoam);
        QCOMPARE(stored(4, "CsRoam"), QStringLiteral("FF03"));
        QCOMPARE(grid().text(7, 4), QStringLiteral("8001"));
        QCOMPARE(stored(6, "CsRoam"), QStringLiteral("0001"));
    }

    // Puts account 2 in deposit mode with a 10.00 balance on the simulator. Editing its mode cell
    // clears the cumulative deposit at once, but the balance and mode change only after the switch
    // answers, storing 0.00 and FF.
    void leavingDepositMode() {
        sw->link.link.SendCommand(QStringLiteral("CC3207000200"));
        sw->link.link.SendCommand(QStringLiteral("CC3210000200000A00"));
        sw->settle();
        test::AccountFixture::setField(2, "CsIniFore", "10.00");
        panel->showView(View::Accounts);
        QCOMPARE(grid().text(3, 7), AccountText::Deposit);
        grid().setCursor(3, 7);
        panel->beginEdit();
        QCOMPARE(grid().text(3, 8), QStringLiteral("0.00"));
        QCOMPARE(grid().text(3, 9), QStringLiteral("10.00"));
        sw->settle();
        QCOMPARE(grid().text(3, 7), AccountText::NoDeposit);
        QCOMPARE(grid().text(3, 9), QStringLiteral("0.00"));
        QCOMPARE(stored(2, "CsForeMode"), QStringLiteral("FF"));
        QCOMPARE(stored(2, "CsFore"), QStringLiteral("0.00"));
    }
};

// Builds a main that runs every private slot, calling init before each test and cleanup after it.
QTEST_MAIN(AccountEndToEndTest)
#include "tst_AccountEndToEnd.moc"
