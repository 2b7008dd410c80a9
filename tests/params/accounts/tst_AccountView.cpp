/*
 * Drives the account view (view 3) inside a real parameter panel over a fresh temporary
 * installation. Cells are activated or typed into, and the test records the lines sent to the
 * switch through a recording sink, the dialogs opened, the stored database fields, the cell texts
 * and the cursor movement. Switch replies are fed straight into the account table to show that
 * mode and balance cells change only when the switch answers, and only while the view is current.
 * The tool bar's save and batch buttons, and the column tips, are checked last. Every test gets a
 * new fixture, prompter, table and panel from `init`, and `cleanup` destroys them.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/PanelActions.h"
#include "params/RecordingBatchLink.h"
#include "params/accounts/AccountFixture.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/AccountTexts.h"
#include "params/accounts/AccountView.h"
#include "params/accounts/FakeAccountDialogs.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;

namespace {
// Database index of the account under test. Its grid row is one lower than `Row` because row 0
// holds the headers, and its column 0 shows "3".
constexpr int Account = 2;
constexpr int Row = Account + 1;
// Shown in place of an empty send list, so a row can expect "nothing sent" as text.
const QString Nothing = QStringLiteral("<nothing>");
} // namespace

// View 3 on a fresh installation: its grid, what activating and committing each column does (and
// that only the switch's reply changes a switch value on screen), leaving deposit mode, the tool
// bar and the tips.
class AccountViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AccountFixture> fixture;
    // Recreated per test so its queued answers and recorded messages never carry over.
    std::unique_ptr<test::ScriptedPrompter> prompter;
    std::unique_ptr<AccountParameters> table;
    std::unique_ptr<ParameterPanel> panel;
    test::RecordingSink sink;
    test::RecordingBatchLink batchLink;
    test::FakeAccountDialogs dialogs;

    FlexGrid& grid() { return panel->grid(); }
    // Activates the cell at `Row` in the given column, presenting it with the given text.
    void activate(int column, const QString& text) { test::activateCell(*panel, Row, column, text); }
    // Types text into the cell at `Row` and commits it, going through the panel's editor.
    void type(int column, const QString& text) { test::typeIntoCell(*panel, Row, column, text); }

private slots:
    // The installation is checked before anything reads it. The table is built over the fixture's
    // directory and the switch database, and the recorders are reset before the view that holds
    // them is created.
    void init() {
        fixture = std::make_unique<test::AccountFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        prompter = std::make_unique<test::ScriptedPrompter>();
        table = std::make_unique<AccountParameters>(fixture->directory, switchDb());
        sink.lines.clear();
        batchLink = test::RecordingBatchLink();
        dialogs = test::FakeAccountDialogs();
        panel = std::make_unique<ParameterPanel>();
        // The view is handed references to the table, sink, batch link and dialogs, which the test
        // then inspects directly.
        panel->addView(std::make_unique<AccountView>(*panel, *table, sink, batchLink, dialogs));
        panel->resize(1200, 600);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        // The accounts view is selected only after the panel is shown and active.
        panel->showView(View::Accounts);
    }
    // The panel goes first because its view refers to `table`; the fixture goes last because the
    // table was built over its data.
    void cleanup() {
        panel.reset();
        table.reset();
        prompter.reset();
        fixture.reset();
    }

    void gridShowsEveryAccountInUse() {
        // 129 rows are 128 accounts plus the header row, with the account column fixed.
        QCOMPARE(grid().rows(), 129);
        QCOMPARE(grid().cols(), 10);
        QCOMPARE(grid().fixedCols(), 1);
        const QStringList headers = {"帐号",         "开关", "用户信息", "等级",     "漫游范围",
                                     "维持时间(秒)", "密码", "押金方式", "累计押金", "押金余额"};
        const QList<int> widths = {800, 800, 2000, 800, 1500, 1500, 800, 1500, 1500, 1500};
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(grid().text(0, c), headers[c]);
            // Widths are specified in twips and compared after the same pixel conversion the grid
            // uses.
            QCOMPARE(grid().columnWidth(c), twipsToPixels(widths[c], &grid()));
        }
        const QStringList first = {"1", "-", "", "1", "全局漫游", "10", "-", "非押金", "0.00", "0.00"};
        for (int c = 0; c < 10; ++c)
            QCOMPARE(grid().text(1, c), first[c]);
        QCOMPARE(grid().text(128, 0), QStringLiteral("128"));
        QCOMPARE(panel->buttonCaption(1), QStringLiteral("批量处理"));
        QCOMPARE(panel->buttonCaption(2), QStringLiteral("保存参数"));
        // The cursor starts on the first account's switch column, not on the fixed column.
        QCOMPARE(grid().row(), 1);
        QCOMPARE(grid().col(), 1);

        // A new account count takes effect when the view is shown again: 16 accounts give 17 rows.
        appState().AccountCount = 16;
        panel->showView(View::Accounts);
        QCOMPARE(grid().rows(), 17);
    }

    void rowShowsStoredValuesThroughTheirTexts() {
        // The fields are written straight into the database, so the view must be shown again to
        // reread them.
        test::AccountFixture::setField(Account, "CsOnOff", "1");
        test::AccountFixture::setField(Account, "CsInfo", "301房");
        test::AccountFixture::setField(Account, "CsRoam", "0003");
        test::AccountFixture::setField(Account, "CsPass", "1234");
        test::AccountFixture::setField(Account, "CsForeMode", "00");
        test::AccountFixture::setField(Account, "CsIniFore", "20");
        test::AccountFixture::setField(Account, "CsFore", "0.1");
        test::AccountFixture::setField(Account + 1, "CsRoam", "FF02");
        panel->showView(View::Accounts);
        // Stored roam `0003` is shown as the extension number 8003, and `FF02` on the next row as
        // the group text. Mode `00` shows as deposit, and "20" and "0.1" are formatted as 20.00
        // and 0.10.
        const QStringList expected = {"3", "√", "301房", "1", "8003", "10", "√", "押金", "20.00", "0.10"};
        for (int c = 0; c < 10; ++c)
            QCOMPARE(grid().text(Row, c), expected[c]);
        QCOMPARE(grid().text(Row + 1, 4), QStringLiteral("组内漫游"));
    }

    void activation_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<int>("rowAfter");
        // Columns that act at once (account number, switch, password, deposit mode) move the
        // cursor down one row. Editor columns open the editor in place. Roaming and balance open a
        // fake dialog, recorded as a name, the account and any cell text.
        QTest::newRow("account number") << 0 << "3" << Nothing << "" << false << Row + 1;
        QTest::newRow("switch on") << 1 << "√"
                                   << "CC3201000200"
                                   << "" << false << Row + 1;
        QTest::newRow("switch off") << 1 << "-"
                                    << "CC3201000201"
                                    << "" << false << Row + 1;
        QTest::newRow("user information") << 2 << "" << Nothing << "" << true << Row;
        QTest::newRow("grade") << 3 << "1" << Nothing << "" << true << Row;
        QTest::newRow("roaming") << 4 << "组内漫游" << Nothing << "roam 2 组内漫游" << false << Row;
        QTest::newRow("hold time") << 5 << "10" << Nothing << "" << true << Row;
        // Password clearing for account 2 sends `FFFF`; the fresh prompter's default answer lets
        // it through.
        QTest::newRow("password") << 6 << "√"
                                  << "CC32060002FFFF"
                                  << "" << false << Row + 1;
        QTest::newRow("entering deposit mode") << 7 << "非押金"
                                               << "CC3207000200"
                                               << "" << false << Row + 1;
        QTest::newRow("cumulative deposit") << 8 << "0.00" << Nothing << "" << true << Row;
        QTest::newRow("balance") << 9 << "0.00" << Nothing << "deposit 2" << false << Row;
    }
    void activation() {
        QFETCH(int, column);
        QFETCH(QString, cellText);
        QFETCH(QString, sent);
        QFETCH(QString, opened);
        QFETCH(bool, editor);
        QFETCH(int, rowAfter);
        activate(column, cellText);
        // Lines sent are joined with spaces; `Nothing` marks that no line was sent.
        QCOMPARE(sink.lines.isEmpty() ? Nothing : sink.lines.join(QLatin1Char(' ')), sent);
        QCOMPARE(dialogs.opened.join(QLatin1Char(' ')), opened);
        QCOMPARE(panel->editorVisible(), editor);
        QCOMPARE(grid().row(), rowAfter);
    }

    void lastAccountIsAddressedInOneByte() {
        // With 256 accounts, the last row is still addressed in the one-byte account field, as FF.
        appState().AccountCount = 256;
        panel->showView(View::Accounts);
        grid().setCursor(256, 1);
        panel->beginEdit();
        QCOMPARE(sink.lines, (QStringList{"CC320100FF01"}));
    }

    void declinedPasswordClearingSendsNothing() {
        // The queued No declines the confirmation, so no clearing line may be sent.
        prompter->answers.enqueue(MsgAnswer::No);
        activate(6, QStringLiteral("√"));
        QVERIFY(sink.lines.isEmpty());
        QCOMPARE(prompter->messages.last().text, QStringLiteral("是否清除密码？"));
        QCOMPARE(prompter->messages.last().title, QStringLiteral("帐号密码清除"));
    }

    void leavingDepositModeClearsTheCumulativeDepositAtOnce() {
        // Stored values are set before the view is shown again, so the cells show 70.00 and 12.00
        // before deposit mode is left.
        test::AccountFixture::setField(Account, "CsIniFore", "70.00");
        test::AccountFixture::setField(Account, "CsFore", "12.00");
        panel->showView(View::Accounts);
        // First attempt is declined: nothing is sent and the cumulative deposit stays.
        prompter->answers.enqueue(MsgAnswer::No);
        activate(7, AccountText::Deposit);
        QVERIFY(sink.lines.isEmpty());
        QCOMPARE(grid().text(Row, 8), QStringLiteral("70.00"));

        // Second attempt has no queued No and goes through, sending the mode line and the
        // zero-balance line.
        activate(7, AccountText::Deposit);
        QCOMPARE(prompter->messages.last().text, AccountText::CancelDepositQuestion);
        QCOMPARE(prompter->messages.last().buttons, MsgButtons::YesNo);
        QCOMPARE(sink.lines, (QStringList{"CC32070002FF", "CC3210000200000000"}));
        QCOMPARE(grid().text(Row, 8), QStringLiteral("0.00"));
        // The cumulative deposit is cleared in the cell and the database at once, with no reply
        // from the switch.
        QCOMPARE(test::AccountFixture::field(Account, "CsIniFore"), QStringLiteral("0.00"));
        // The balance and the mode change when the switch answers.
        QCOMPARE(grid().text(Row, 9), QStringLiteral("12.00"));
        QCOMPARE(grid().text(Row, 7), AccountText::Deposit);
        // Feeding the two echoed lines back as replies is what turns the mode cell to no-deposit
        // and the balance to 0.00.
        table->OnAccountItemReply(QStringLiteral("CC32070002FF"));
        table->OnAccountItemReply(QStringLiteral("CC3210000200000000"));
        QCOMPARE(grid().text(Row, 7), AccountText::NoDeposit);
        QCOMPARE(grid().text(Row, 9), QStringLiteral("0.00"));
    }

    void commit_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cell");
        // Committing a grade sends the line but leaves the stored field and the cell at 1; a
        // refused grade sends nothing and changes nothing either.
        QTest::newRow("grade 8") << 3 << "8"
                                 << "CC3202000208"
                                 << "CsLevelA"
                                 << "1"
                                 << "1";
        QTest::newRow("grade 9 refused") << 3 << "9" << Nothing << "CsLevelA"
                                         << "1"
                                         << "1";
        QTest::newRow("hold time 30") << 5 << "30"
                                      << "CC320500021E"
                                      << "CsKeep"
                                      << "10"
                                      << "10";
        QTest::newRow("hold time 4 refused") << 5 << "4" << Nothing << "CsKeep"
                                             << "10"
                                             << "10";
        // User information and the cumulative deposit are stored locally only: the field and cell
        // change, and no line is sent.
        QTest::newRow("user information") << 2 << "301房" << Nothing << "CsInfo"
                                          << "301房"
                                          << "301房";
        // Thirteen characters exceed the limit, so the field and cell keep their empty value.
        QTest::newRow("user information too long") << 2 << "1234567890123" << Nothing << "CsInfo"
                                                   << ""
                                                   << "";
        QTest::newRow("cumulative deposit") << 8 << "20" << Nothing << "CsIniFore"
                                            << "20.00"
                                            << "20.00";
        QTest::newRow("cumulative deposit not a number") << 8 << "abc" << Nothing << "CsIniFore"
                                                         << "0.00"
                                                         << "0.00";
        QTest::newRow("cumulative deposit too large") << 8 << "10000" << Nothing << "CsIniFore"
                                                      << "0.00"
                                                      << "0.00";
    }
    void commit() {
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, sent);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, cell);
        type(column, input);
        QCOMPARE(sink.lines.isEmpty() ? Nothing : sink.lines.join(QLatin1Char(' ')), sent);
        QCOMPARE(test::AccountFixture::field(Account, field), stored);
        QCOMPARE(grid().text(Row, column), cell);
        // Accepted or refused, every commit leaves the cursor on the next row.
        QCOMPARE(grid().row(), Row + 1);
    }

    void repliesWriteCellsOnlyWhileShown() {
        // A roam reply for account 2 with group `FF01` writes the group text into that account's
        // row.
        table->OnAccountItemReply(QStringLiteral("CC32040002FF01"));
        QCOMPARE(grid().text(Row, 4), QStringLiteral("组内漫游"));
        // While another view is current, a balance reply (hex 14, which is 20) is stored as 20.00
        // but not written to the cell, and switching `CurrentView` back does not redraw the cell.
        appState().CurrentView = View::Extensions;
        table->OnAccountItemReply(QStringLiteral("CC3210000200001400"));
        appState().CurrentView = View::Accounts;
        QCOMPARE(grid().text(Row, 9), QStringLiteral("0.00"));
        QCOMPARE(test::AccountFixture::field(Account, "CsFore"), QStringLiteral("20.00"));
    }

    void toolBar() {
        // Save sends one fixed command line.
        panel->clickButton(AccountView::SaveButton);
        QCOMPARE(sink.lines, (QStringList{"CC0907"}));

        // The default fake answer cancels the batch dialog, so nothing reaches the batch link.
        panel->clickButton(AccountView::BatchButton);
        QCOMPARE(dialogs.opened, (QStringList{"batch"}));
        QVERIFY(batchLink.entries.isEmpty()); // cancelled: no batch

        // A read request with an empty item list also starts no batch.
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {}, 0, 14};
        panel->clickButton(AccountView::BatchButton);
        QVERIFY(batchLink.entries.isEmpty()); // nothing chosen: no batch

        // Reading items 05 and 10 for accounts 0 to 2 confirms one line per item ending in `0000`
        // and `0002`. Rows 1 to 3 show a placeholder in the matching columns 5 and 9, row 4 keeps
        // its value, and the grid and button are enabled afterwards.
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {"05", "10"}, 0, 2};
        panel->clickButton(AccountView::BatchButton);
        QCOMPARE(batchLink.confirmedLines(), (QStringList{"CC300500000002", "CC301000000002"}));
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(grid().text(row, 5), QStringLiteral("…"));
            QCOMPARE(grid().text(row, 9), QStringLiteral("…"));
        }
        QCOMPARE(grid().text(4, 5), QStringLiteral("10"));
        QVERIFY(grid().isEnabled());
        QVERIFY(panel->buttonEnabled(AccountView::BatchButton));
    }

    void tips_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Each row checks the tip title and text exactly as the view returns them.
        QTest::newRow("0") << 0 << "帐号"
                           << "帐号显示帐号物理地址，从1到128";
        QTest::newRow("2") << 2 << "用户信息"
                           << "设置输入用户信息以识别帐号，\n输入完成后按回车确认";
        QTest::newRow("5") << 5 << "维持时间（秒）"
                           << "设置维持时间（秒），设置使用密码开启帐号后，挂机后多少秒内无需再次输入密码";
        // The expected text keeps the trailing quote character the view returns.
        QTest::newRow("7 with its quote") << 7 << "押金方式"
                                          << "设置押金方式，鼠标双击或按回车键在押金和非押金间切换\"";
        QTest::newRow("9") << 9 << "押金余额"
                           << "设置押金余额";
    }
    void tips() {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const ColumnTip tip = panel->view(View::Accounts)->columnTip(column);
        QCOMPARE(tip.title, title);
        QCOMPARE(tip.text, text);
    }

    void gradeTipListsTheGrades() {
        // The grade tip is a heading, one line per grade and a closing instruction: nine lines in
        // all.
        const QStringList lines = panel->view(View::Accounts)->columnTip(3).text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.first(), QStringLiteral("设置等级"));
        QCOMPARE(lines.last(), QStringLiteral("完成后按回车键确认输入"));
    }
};

QTEST_MAIN(AccountViewTest)
#include "tst_AccountView.moc"
