/*
 * Checks the pure account-parameter rules: the action behind each account column, the wire lines
 * built for toggling, password clearing, deposit mode, committed edits, roaming and deposits, and
 * the prompt shown for each refused input. Each rule is a free function that returns an optional
 * line or value, so a refusal is an empty result plus a message recorded by the scripted prompter.
 * Data-driven slots pair a `_data` table with a body that fetches the row, calls the rule and
 * compares both the result and the last prompt. `None` stands in for an empty optional so one
 * column can hold both outcomes.
 */
#include "params/FakeExtensionPorts.h"
#include "params/accounts/AccountRules.h"
#include "params/accounts/AccountTexts.h"
#include "support/ScriptedPrompter.h"

#include <QtTest>

using namespace pabx;

namespace {
// Sentinel that `value_or` substitutes for an empty optional, so an expected refusal compares as
// this text instead of as an empty string.
const QString None = QStringLiteral("<nothing>");
// Range message shared by every grade row that is refused, whether the input is out of range or
// not a number.
const QString Range1to8 = QStringLiteral("参数只能在1到8之间");
} // namespace

// What the account view's columns and the account dialogs send for what the operator did, and
// what they refuse with which message.
class AccountRulesTest : public QObject {
    Q_OBJECT

    test::ScriptedPrompter prompter;

private slots:
    // Clearing before each row lets `lastText()` compare empty for rows that expect no prompt,
    // instead of seeing a message left over from the previous row.
    void init() { prompter.messages.clear(); }

    // Expected action per column 0 to 9; column 10 lies past the last column and must map to
    // `None` rather than index out of range.
    void columnActions() {
        const QList<AccountAction> expected = {
            AccountAction::None,   AccountAction::Toggle, AccountAction::Editor,   AccountAction::Editor,
            AccountAction::Roam,   AccountAction::Editor, AccountAction::Password, AccountAction::DepositMode,
            AccountAction::Editor, AccountAction::Deposit};
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(accountColumnAction(column), expected[column]);
        QCOMPARE(accountColumnAction(10), AccountAction::None);
    }

    void activationLines() {
        // Account 0 appears as `0000`. A cell showing "√" yields a final byte 00 and a cell
        // showing "-" yields 01.
        QCOMPARE(accountToggleLine(0, QStringLiteral("√")), QStringLiteral("CC3201000000"));
        QCOMPARE(accountToggleLine(0, QStringLiteral("-")), QStringLiteral("CC3201000001"));
        // The row is kept within one byte: 255 is returned unchanged and 256 wraps to 0.
        QCOMPARE(accountOfRow(255), 255);
        QCOMPARE(accountOfRow(256), 0);
        // Account 17 is written in hex as `0011`, followed by `FFFF`.
        QCOMPARE(clearAccountPasswordLine(17), QStringLiteral("CC32060011FFFF"));
        QCOMPARE(accountDepositModeLines(2, true), (QStringList{"CC32070002FF", "CC3210000200000000"}));
        QCOMPARE(accountDepositModeLines(2, false), (QStringList{"CC3207000200"}));
    }

    void commitLines_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // Commit lines for account 5 (`0005`) carry an item byte (02 for grade, 05 for hold time)
        // and then the value in hex.
        QTest::newRow("grade") << 3 << "8"
                               << "CC3202000508"
                               << "";
        // A fractional grade is not refused: 2.5 goes out as 02.
        QTest::newRow("grade rounded") << 3 << "2.5"
                                       << "CC3202000502"
                                       << "";
        // Values outside 1 to 8 and text that is not a number both yield no line and the same
        // range message.
        QTest::newRow("grade 0") << 3 << "0" << None << Range1to8;
        QTest::newRow("grade 9") << 3 << "9" << None << Range1to8;
        QTest::newRow("grade not a number") << 3 << "x" << None << Range1to8;
        // Hold time 30 is written as hex 1E. The bound 5 itself is accepted and written as 05.
        QTest::newRow("hold time 30") << 5 << "30"
                                      << "CC320500051E"
                                      << "";
        QTest::newRow("hold time 5") << 5 << "5"
                                     << "CC3205000505"
                                     << "";
        // Hold time is limited to 5 to 99, so 4 and 100 are refused with that range in the
        // message.
        QTest::newRow("hold time 4") << 5 << "4" << None << "参数只能在5到99之间";
        QTest::newRow("hold time 100") << 5 << "100" << None << "参数只能在5到99之间";
        // Column 2 (user information) is handled locally: there is no line and no prompt, even for
        // arbitrary text.
        QTest::newRow("local column") << 2 << "abc" << None << "";
    }
    void commitLines() {
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, line);
        QFETCH(QString, message);
        // The account number 5 is fixed, so only the column and input vary between rows.
        QCOMPARE(accountCommitLine(5, column, input).value_or(None), line);
        QCOMPARE(prompter.lastText(), message);
    }

    void localInputs_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        // Accepted cumulative deposits come back formatted with two decimals, e.g. "0.1" becomes
        // "0.10".
        QTest::newRow("whole") << "20"
                               << "20.00"
                               << "";
        QTest::newRow("cents") << "0.1"
                               << "0.10"
                               << "";
        QTest::newRow("largest") << "9999"
                                 << "9999.00"
                                 << "";
        QTest::newRow("too large") << "10000" << None << "参数只能在0到9999之间";
        QTest::newRow("negative") << "-1" << None << "参数只能在0到9999之间";
        QTest::newRow("not a number") << "abc" << None << AccountText::AmountNotNumber;
        // Three decimals are refused as not a number instead of being rounded to 1.00 or 1.01. An
        // empty input gets the same message.
        QTest::newRow("three decimals") << "1.005" << None << AccountText::AmountNotNumber;
        QTest::newRow("empty") << "" << None << AccountText::AmountNotNumber;
    }
    void localInputs() {
        QFETCH(QString, input);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        QCOMPARE(cumulativeDepositInput(input).value_or(None), stored);
        QCOMPARE(prompter.lastText(), message);
    }

    void userInformationLength() {
        // Length limit is 0 to 12 characters inclusive: the empty string passes, and 13 characters
        // fail with the length message.
        QVERIFY(checkAccountInfo(QString(12, QLatin1Char('x'))));
        QVERIFY(checkAccountInfo(QString()));
        QVERIFY(!checkAccountInfo(QString(13, QLatin1Char('x'))));
        QCOMPARE(prompter.lastText(), QStringLiteral("该字符个数只能在0到12之间"));
    }

    void roamOpening_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("text");
        // The stored value selects the choice: `FFFF` means global, `FF` plus a hex byte means a
        // group (`FF12` gives group 18), and any other value means an extension whose text is the
        // cell text.
        QTest::newRow("global") << "全局漫游"
                                << "FFFF" << int(RoamChoice::Global) << "";
        QTest::newRow("group 18") << "组内漫游"
                                  << "FF12" << int(RoamChoice::Group) << "18";
        QTest::newRow("extension") << "8001"
                                   << "0001" << int(RoamChoice::Extension) << "8001";
        // An empty cell still opens on the extension choice, with empty text.
        QTest::newRow("extension without number") << ""
                                                  << "0002" << int(RoamChoice::Extension) << "";
    }
    void roamOpening() {
        QFETCH(QString, cell);
        QFETCH(QString, stored);
        QFETCH(int, choice);
        QFETCH(QString, text);
        // Extension numbers are resolved against the fake port list rather than a database.
        const RoamOpening opening = pabx::roamOpening(cell, stored, test::fakeExtensionPorts());
        QCOMPARE(int(opening.choice), choice);
        QCOMPARE(opening.text, text);
    }

    void roamLines_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // Global ignores the input entirely, so even "junk" yields `FFFF` for account 7 (`0007`).
        QTest::newRow("global") << int(RoamChoice::Global) << "junk"
                                << "CC32040007FFFF"
                                << "";
        QTest::newRow("group 3") << int(RoamChoice::Group) << "3"
                                 << "CC32040007FF03"
                                 << "";
        // Surrounding blanks are trimmed before parsing. 99 is written as hex 63 after the `FF`
        // group marker.
        QTest::newRow("group 99") << int(RoamChoice::Group) << " 99 "
                                  << "CC32040007FF63"
                                  << "";
        // Groups are limited to 0 to 99. Text with a trailing letter and empty text are refused as
        // not a number, not as out of range.
        QTest::newRow("group 100") << int(RoamChoice::Group) << "100" << None << "参数只能在0到99之间";
        QTest::newRow("group not a number")
            << int(RoamChoice::Group) << "3a" << None << AccountText::GroupNotNumber;
        QTest::newRow("group empty") << int(RoamChoice::Group) << "" << None << AccountText::GroupNotNumber;
        QTest::newRow("extension") << int(RoamChoice::Extension) << "8001"
                                   << "CC320400070001"
                                   << "";
        // An unknown number and a blank one are both refused with the fake ports' unknown-number
        // message; a blank here gets no default port.
        QTest::newRow("unknown extension")
            << int(RoamChoice::Extension) << "8999" << None << test::UnknownNumberMessage;
        QTest::newRow("blank extension")
            << int(RoamChoice::Extension) << " " << None << test::UnknownNumberMessage;
        // An extension whose port does not fit in the one-byte field is refused with its own
        // message.
        QTest::newRow("extension beyond port 255")
            << int(RoamChoice::Extension) << "8300" << None << AccountText::ExtensionBeyondByte;
    }
    void roamLines() {
        QFETCH(int, choice);
        QFETCH(QString, input);
        QFETCH(QString, line);
        QFETCH(QString, message);
        // The choice is passed as an int through the data table and cast back to `RoamChoice`
        // here.
        QCOMPARE(roamLine(7, RoamChoice(choice), input, test::fakeExtensionPorts()).value_or(None), line);
        QCOMPARE(prompter.lastText(), message);
    }

    void accountDeposits_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("cumulative"); // stored before
        QTest::addColumn<QString>("balance");    // stored before
        QTest::addColumn<QString>("newCumulative");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // The deposit choices are stored as ints because the data table columns are declared as
        // int.
        const int set = int(DepositChoice::Set);
        const int add = int(DepositChoice::Add);
        // Set makes both the cumulative deposit and the balance equal to the amount. The line for
        // account 3 carries the new balance as a two-byte whole part and a one-byte cent part, so
        // 50.00 becomes `0032` and `00`.
        QTest::newRow("set") << set << "50"
                             << "20.00"
                             << "20.00"
                             << "50.00"
                             << "CC3210000300003200"
                             << "";
        QTest::newRow("add 50 to 20") << add << "50"
                                      << "20.00"
                                      << "20.00"
                                      << "70.00"
                                      << "CC3210000300004600"
                                      << "";
        // Add raises each stored value by the amount: the cumulative deposit goes from 100.00 to
        // 150.00, and the balance goes from 12.34 to 62.34, sent as `003E` (62) and `22` (34
        // cents).
        QTest::newRow("add to a spent balance") << add << "50"
                                                << "100.00"
                                                << "12.34"
                                                << "150.00"
                                                << "CC3210000300003E22"
                                                << "";
        // 0.1 + 0.2 must give exactly 0.30 (30 cents, hex 1E), so the sum cannot pick up binary
        // floating-point drift.
        QTest::newRow("tenths sum exactly") << add << "0.2"
                                            << "0.1"
                                            << "0.1"
                                            << "0.30"
                                            << "CC321000030000001E"
                                            << "";
        // Set never parses the stored values, so unparsable stored text does not block it.
        QTest::newRow("set ignores stored garbage") << set << "1"
                                                    << "x"
                                                    << "y"
                                                    << "1.00"
                                                    << "CC3210000300000100"
                                                    << "";
        QTest::newRow("amount not a number") << set << "abc"
                                             << "0"
                                             << "0" << None << None << AccountText::AmountNotNumber;
        // Add needs both stored values to parse; an unparsable cumulative deposit or an empty
        // balance refuses the change with the stored-amount message.
        QTest::newRow("stored cumulative not a number")
            << add << "5"
            << "x"
            << "0" << None << None << AccountText::StoredAmountNotNumber;
        QTest::newRow("stored balance not a number")
            << add << "5"
            << "0"
            << "" << None << None << AccountText::StoredAmountNotNumber;
        // 65535.99 + 1 gives a whole part of 65536, which exceeds 65535, the largest value two hex
        // bytes hold, so the change is refused as too large.
        QTest::newRow("balance beyond the wire") << add << "1"
                                                 << "0"
                                                 << "65535.99" << None << None << AccountText::AmountTooLarge;
    }
    void accountDeposits() {
        QFETCH(int, choice);
        QFETCH(QString, amount);
        QFETCH(QString, cumulative);
        QFETCH(QString, balance);
        QFETCH(QString, newCumulative);
        QFETCH(QString, line);
        QFETCH(QString, message);
        const std::optional<AccountDepositChange> change =
            accountDepositChange(3, DepositChoice(choice), amount, cumulative, balance);
        // A refused change compares its missing fields as `None`.
        QCOMPARE(change ? change->cumulative : None, newCumulative);
        QCOMPARE(change ? change->line : None, line);
        QCOMPARE(prompter.lastText(), message);
    }

    void extensionDeposits_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        const int set = int(DepositChoice::Set);
        const int add = int(DepositChoice::Add);
        // Extension deposits address port 0x101 as `0101`; item 45 sets and item 46 adds. 12.5
        // becomes whole part `000C` and cents `32` (50).
        QTest::newRow("set") << set << "12.5"
                             << "CC2245010100000C32"
                             << "";
        QTest::newRow("add") << add << "0.00"
                             << "CC2246010100000000"
                             << "";
        // 999 is written as `03E7`, the upper bound accepted.
        QTest::newRow("999") << add << "999"
                             << "CC224601010003E700"
                             << "";
        // The range is 0 to 999 on the exact amount: 999.01 and -0.4 are refused rather than
        // rounded into range.
        QTest::newRow("1000 refused") << set << "1000" << None << "参数只能在0到999之间";
        QTest::newRow("just above 999") << set << "999.01" << None << "参数只能在0到999之间";
        QTest::newRow("below 0") << set << "-0.4" << None << "参数只能在0到999之间";
        QTest::newRow("not a number") << set << "abc" << None << AccountText::AmountNotNumber;
    }
    void extensionDeposits() {
        QFETCH(int, choice);
        QFETCH(QString, amount);
        QFETCH(QString, line);
        QFETCH(QString, message);
        QCOMPARE(depositRemainLine(0x101, DepositChoice(choice), amount).value_or(None), line);
        QCOMPARE(prompter.lastText(), message);
    }
};

// Builds a standalone test executable that runs every private slot of this class.
QTEST_MAIN(AccountRulesTest)
#include "tst_AccountRules.moc"
