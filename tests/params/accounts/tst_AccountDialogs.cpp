/*
 * Tests the account dialogs from both ends. buildAccountBatchChoice turns a filled-in batch form
 * into the request and cumulative deposit the engine receives, or refuses it with a prompt. The
 * real frmAccountBatchPara, frmAccountDeposit, frmRoamRangeSetup and frmDepositRemain are driven
 * through their widgets and confirm(). Sent lines land in a RecordingSink, refusals in a
 * ScriptedPrompter, stored fields in the AccountFixture's database, and grid updates in a cell map
 * fed by the table's listener. init rebuilds all of this before every test, so no test sees
 * another's stores or messages.
 */
#include "core/Databases.h"
#include "params/FakeExtensionPorts.h"
#include "params/accounts/AccountBatchItems.h"
#include "params/accounts/AccountFixture.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/AccountTexts.h"
#include "params/accounts/frmAccountBatchPara.h"
#include "params/accounts/frmAccountDeposit.h"
#include "params/accounts/frmDepositRemain.h"
#include "params/accounts/frmRoamRangeSetup.h"
#include "params/common/BatchTexts.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace pabx;

namespace {

// Index of the cumulative-deposit item; in these tests it never appears in colContent and comes
// back separately as AccountBatchChoice::cumulative.
constexpr int Cumulative = AccountCumulativeIndex;
// Index of the balance item, whose value is sent as typed text after trimming, so " 50.5 " becomes
// "1050.5" and "-3" becomes "10-3".
constexpr int Balance = 7;
// Stands for "nothing was sent", so one QCOMPARE in deposit covers both the rows that send and the
// row that is refused.
const QString None = QStringLiteral("<none>");

// The dialog's boxes as they open, with some ticked and some values typed over.
AccountBatchForm form(const QString& mode, const QList<int>& ticked, const QMap<int, QString>& typed = {},
                      const QString& start = QStringLiteral("1"), const QString& end = QStringLiteral("15")) {
    // Fields in order are mode, start box and end box, then the tick list and value list filled
    // below with one entry per batch item.
    AccountBatchForm result{mode, start, end, {}, {}};
    for (int index = 0; index < AccountBatchItemCount; ++index) {
        result.checked.append(ticked.contains(index));
        // An item with no typed value keeps the item's own initial value, as the dialog shows it
        // on opening.
        result.values.append(typed.value(index, accountBatchItems()[index].initial));
    }
    return result;
}

// Every item index, for tests that tick all boxes at once.
QList<int> allItems() {
    QList<int> all;
    for (int index = 0; index < AccountBatchItemCount; ++index)
        all.append(index);
    return all;
}

} // namespace

// The account dialogs: the batch dialog's choices as the engine receives them and its cumulative
// deposit, the deposit dialog's arithmetic, the roaming dialog and the extension deposit balance.
class AccountDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AccountFixture> fixture;
    // Built fresh in init on the fixture's directory; its cell listener feeds cells.
    std::unique_ptr<AccountParameters> table;
    test::ScriptedPrompter prompter;
    test::RecordingSink sink;
    // Text last written to each (account, column) cell as the table reports it; accounts are
    // zero-based.
    QMap<QPair<int, int>, QString> cells;

private slots:
    // Runs before every test: a newly installed fixture gives each test the default rows, and the
    // recorders are emptied so counts and lastText() refer only to the current test.
    void init() {
        fixture = std::make_unique<test::AccountFixture>();
        // Stops here if installation failed and shows its error, because every later step reads
        // the fixture's database.
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        table = std::make_unique<AccountParameters>(fixture->directory, switchDb());
        table->setCellListener([this](int account, int column, const QString& text) {
            cells.insert({account, column}, text);
        });
        prompter.messages.clear();
        sink.lines.clear();
        cells.clear();
    }
    // Releases the table before the fixture it was built from, the reverse of the order in init.
    void cleanup() {
        table.reset();
        fixture.reset();
    }

    // Ticks every item and checks each encoding: item codes with their values, and the range moved
    // from the boxes' 1..15 to zero-based 0..14. The cumulative "20" is returned as "20.00"
    // outside colContent, and no prompt is raised.
    void unifiedEncodesEveryItem() {
        const std::optional<AccountBatchChoice> choice = buildAccountBatchChoice(
            form(BatchMode::Unified, allItems(), {{Cumulative, "20"}, {Balance, " 50.5 "}}));
        QVERIFY(choice);
        QCOMPARE(choice->request.colContent,
                 (QStringList{"0100", "0201", "04FFFF", "0505", "06FFFF", "07FF", "1050.5"}));
        QCOMPARE(choice->request.nStart, 0);
        QCOMPARE(choice->request.nEnd, 14);
        QCOMPARE(choice->cumulative, std::optional<QString>(QStringLiteral("20.00")));
        QVERIFY(prompter.messages.isEmpty());
    }

    // One ticked item per row with the text typed for it; numbers are carried as hexadecimal byte
    // pairs, so hold time 30 appears as 1E after item code 05.
    void unifiedChoices_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("item");
        QTest::newRow("on") << 0 << "开"
                            << "0101";
        QTest::newRow("grade 7") << 1 << "7"
                                 << "0207";
        QTest::newRow("group roaming") << 2 << "组内漫游"
                                       << "04FF00";
        QTest::newRow("hold time 30") << 3 << "30"
                                      << "051E";
        QTest::newRow("deposit") << 5 << "押金"
                                 << "0700";
        QTest::newRow("negative balance") << Balance << "-3"
                                          << "10-3";
    }
    void unifiedChoices() {
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, item);
        const std::optional<AccountBatchChoice> choice =
            buildAccountBatchChoice(form(BatchMode::Unified, {index}, {{index, value}}));
        QVERIFY(choice);
        QCOMPARE(choice->request.colContent, QStringList{item});
    }

    // Read and Replace send item codes without values. The invalid balance "abc" therefore passes,
    // and no cumulative deposit is returned even though its box is ticked.
    void readAndReplaceSendItemsOnly() {
        for (const QString& mode : {BatchMode::Read, BatchMode::Replace}) {
            const std::optional<AccountBatchChoice> choice =
                buildAccountBatchChoice(form(mode, allItems(), {{Balance, "abc"}}));
            QVERIFY(choice);
            QCOMPARE(choice->request.sMode, mode);
            QCOMPARE(choice->request.colContent, (QStringList{"01", "02", "04", "05", "06", "07", "10"}));
            QVERIFY(!choice->cumulative);
        }
    }

    // Each row breaks one rule, and the expected prompt shows which check fired. The rules are:
    // empty or blank range ends, an end before the start, an account outside 1 to 256, a hold time
    // outside 5 to 99, and amounts that are not numbers or, like 65536, are too large.
    void refusedChoices_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no start") << ""
                                  << "15" << 0 << "关" << BatchText::NoStartPort;
        QTest::newRow("no end") << "1"
                                << " " << 0 << "关" << BatchText::NoEndPort;
        QTest::newRow("end before start") << "5"
                                          << "4" << 0 << "关" << BatchText::EndBeforeStart;
        QTest::newRow("account 0") << "0"
                                   << "4" << 0 << "关"
                                   << "参数只能在1到256之间";
        QTest::newRow("hold time 4") << "1"
                                     << "15" << 3 << "4"
                                     << "参数只能在5到99之间";
        QTest::newRow("balance not a number") << "1"
                                              << "15" << Balance << "abc" << AccountText::AmountNotNumber;
        QTest::newRow("balance beyond the wire") << "1"
                                                 << "15" << Balance << "65536" << AccountText::AmountTooLarge;
        QTest::newRow("cumulative not a number") << "1"
                                                 << "15" << Cumulative << "" << AccountText::AmountNotNumber;
    }
    // Each row must both return no choice and leave its message as the prompter's last text.
    void refusedChoices() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QVERIFY(!buildAccountBatchChoice(form(BatchMode::Unified, {index}, {{index, value}}, start, end)));
        QCOMPARE(prompter.lastText(), message);
    }

    // An end past the last account is cut down: accounts 250..300 become zero-based 249..255, and
    // 255 is account 256, the top of the 1 to 256 range.
    void rangeEndsAtTheLastAccount() {
        const std::optional<AccountBatchChoice> choice =
            buildAccountBatchChoice(form(BatchMode::Read, {0}, {}, "250", "300"));
        QVERIFY(choice);
        QCOMPARE(choice->request.nStart, 249);
        QCOMPARE(choice->request.nEnd, 255);
    }

    // The dialog opens in Read mode on accounts 1 to 15, with value boxes hidden and the
    // cumulative item disabled. Only Unified enables the cumulative item, and leaving Unified also
    // clears a tick already set.
    void batchDialogModes() {
        frmAccountBatchPara dialog(*table);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("帐号参数批处理"));
        QCOMPARE(dialog.startBox().text(), QStringLiteral("1"));
        QCOMPARE(dialog.endBox().text(), QStringLiteral("15"));
        QCOMPARE(dialog.mode(), BatchMode::Read);
        QVERIFY(!dialog.item(Cumulative).isEnabled());
        QVERIFY(dialog.value(0).isHidden());
        dialog.setMode(BatchMode::Unified);
        QVERIFY(dialog.item(Cumulative).isEnabled());
        QVERIFY(!dialog.value(0).isHidden());
        dialog.item(Cumulative).setChecked(true);
        dialog.setMode(BatchMode::Replace);
        QVERIFY(!dialog.item(Cumulative).isChecked());
        QVERIFY(!dialog.item(Cumulative).isEnabled());
    }

    // With only the cumulative deposit ticked, the dialog still accepts and returns a request, but
    // its colContent is empty. The deposit is written at once for the range 1..3, that is accounts
    // 0, 1 and 2, both to CsIniFore and to grid column 8; account 3 keeps 0.00.
    void cumulativeDepositAloneIsStoredAndRunsNoBatch() {
        frmAccountBatchPara dialog(*table);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.setMode(BatchMode::Unified);
        dialog.endBox().setText(QStringLiteral("3"));
        dialog.item(Cumulative).setChecked(true);
        dialog.value(Cumulative).setEditText(QStringLiteral("20"));
        dialog.confirm();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(dialog.request());
        QVERIFY(dialog.request()->colContent.isEmpty());
        for (int account = 0; account < 3; ++account) {
            QCOMPARE(test::AccountFixture::field(account, "CsIniFore"), QStringLiteral("20.00"));
            QCOMPARE(cells.value({account, 8}), QStringLiteral("20.00"));
        }
        QCOMPARE(test::AccountFixture::field(3, "CsIniFore"), QStringLiteral("0.00"));
    }

    // A valid cumulative deposit is not stored when another item is refused. The dialog stays open
    // with no request, and account 0 keeps 0.00.
    void refusedBatchStoresNothing() {
        frmAccountBatchPara dialog(*table);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.setMode(BatchMode::Unified);
        dialog.item(Cumulative).setChecked(true);
        dialog.value(Cumulative).setEditText(QStringLiteral("20"));
        dialog.item(Balance).setChecked(true);
        dialog.value(Balance).setEditText(QStringLiteral("abc"));
        dialog.confirm();
        QCOMPARE(accepted.count(), 0);
        QVERIFY(!dialog.request());
        QCOMPARE(test::AccountFixture::field(0, "CsIniFore"), QStringLiteral("0.00"));
    }

    // Account 3 starts at 20.00, and the last four bytes of each sent line hold the new balance as
    // whole units, then hundredths: 70.00 gives 00004600, 50.00 gives 00003200 and 20.10 gives
    // 0000140A. A non-number sends nothing and leaves the cumulative deposit at 20.00.
    void deposit_data() {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("cumulative");
        QTest::newRow("add 50 to 20") << false << "50"
                                      << "CC3210000300004600"
                                      << "70.00";
        QTest::newRow("set 50") << true << "50"
                                << "CC3210000300003200"
                                << "50.00";
        QTest::newRow("add tenths") << false << "0.1"
                                    << "CC321000030000140A"
                                    << "20.10";
        QTest::newRow("not a number") << false << "5x" << None << "20.00";
    }
    void deposit() {
        QFETCH(bool, set);
        QFETCH(QString, amount);
        QFETCH(QString, sent);
        QFETCH(QString, cumulative);
        test::AccountFixture::setField(3, "CsIniFore", "20.00");
        test::AccountFixture::setField(3, "CsFore", "20.00");
        // Account 3 has a row in the fixture, so the dialog opens on it; the sink receives what
        // would go to the switch.
        frmAccountDeposit dialog(3, *table, sink);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("押金设置"));
        (set ? dialog.optSetDeposit : dialog.optAddDeposit)->setChecked(true);
        dialog.txtInput->setText(amount);
        dialog.confirm();
        QCOMPARE(sink.lines.isEmpty() ? None : sink.lines.join(QLatin1Char(' ')), sent);
        QCOMPARE(test::AccountFixture::field(3, "CsIniFore"), cumulative);
        // Only a sent line closes the dialog; a refused amount leaves it open.
        QCOMPARE(accepted.count(), sent == None ? 0 : 1);
        // Column 8 shows the cumulative deposit as soon as it is stored, without waiting for the
        // switch.
        if (sent != None)
            QCOMPARE(cells.value({3, 8}), cumulative);
        // The balance is the switch's: it changes with the reply only.
        QCOMPARE(test::AccountFixture::field(3, "CsFore"), QStringLiteral("20.00"));
    }

    // With account 4's row removed, the dialog has nothing to change, so confirming rejects it and
    // sends no line.
    void depositWithoutRowClosesAndSendsNothing() {
        test::AccountFixture::removeRow(4);
        frmAccountDeposit dialog(4, *table, sink);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.txtInput->setText(QStringLiteral("5"));
        dialog.confirm();
        QVERIFY(sink.lines.isEmpty());
        QCOMPARE(rejected.count(), 1);
    }

    // The dialog picks its option from the stored text and code. Group roaming "FF12" shows group
    // 18, which is hexadecimal 12. Global roaming hides the input, and an extension shows its
    // number rather than its port code.
    void roamOpening() {
        frmRoamRangeSetup group(7, AccountText::GroupRoam, QStringLiteral("FF12"), sink,
                                test::fakeExtensionPorts());
        QCOMPARE(group.windowTitle(), QStringLiteral("漫游范围设置"));
        QVERIFY(group.optGroupRoam->isChecked());
        QCOMPARE(group.txtInput->text(), QStringLiteral("18"));
        QVERIFY(!group.txtInput->isHidden());
        frmRoamRangeSetup global(7, AccountText::GlobalRoam, QStringLiteral("FFFF"), sink,
                                 test::fakeExtensionPorts());
        QVERIFY(global.optGlobalRoam->isChecked());
        QVERIFY(global.txtInput->isHidden());
        frmRoamRangeSetup extension(7, QStringLiteral("8001"), QStringLiteral("0001"), sink,
                                    test::fakeExtensionPorts());
        QVERIFY(extension.optExtRoam->isChecked());
        QCOMPARE(extension.txtInput->text(), QStringLiteral("8001"));
    }

    // An extension number the fake ports do not know is refused with their message, and the dialog
    // stays open. A known number sends its port code, so 8001 is sent as 0001 where FFFF stood.
    // Group 3 is sent as FF03.
    void roamByGroupAndByExtension() {
        frmRoamRangeSetup dialog(7, AccountText::GlobalRoam, QStringLiteral("FFFF"), sink,
                                 test::fakeExtensionPorts());
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.optExtRoam->setChecked(true);
        dialog.txtInput->setText(QStringLiteral("8999"));
        dialog.confirm();
        QCOMPARE(prompter.lastText(), test::UnknownNumberMessage);
        QVERIFY(sink.lines.isEmpty());
        QCOMPARE(accepted.count(), 0);
        dialog.txtInput->setText(QStringLiteral("8001"));
        dialog.confirm();
        QCOMPARE(sink.lines, (QStringList{"CC320400070001"}));
        QCOMPARE(accepted.count(), 1);

        frmRoamRangeSetup byGroup(7, AccountText::GlobalRoam, QStringLiteral("FFFF"), sink,
                                  test::fakeExtensionPorts());
        byGroup.optGroupRoam->setChecked(true);
        byGroup.txtInput->setText(QStringLiteral("3"));
        byGroup.confirm();
        QCOMPARE(sink.lines.last(), QStringLiteral("CC32040007FF03"));
    }

    // The balance dialog opens with 0.00 selected. 1000 is outside 0 to 999, so confirming
    // prompts, sends nothing, skips the callback and reselects the typed text for correction.
    void extensionDepositBalance() {
        int moved = 0;
        frmDepositRemain dialog(5, sink, [&moved] { ++moved; });
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("押金余额"));
        QCOMPARE(dialog.txtMoney->text(), QStringLiteral("0.00"));
        QCOMPARE(dialog.txtMoney->selectedText(), QStringLiteral("0.00"));
        dialog.txtMoney->setText(QStringLiteral("1000"));
        dialog.confirm();
        QCOMPARE(prompter.lastText(), QStringLiteral("参数只能在0到999之间"));
        QVERIFY(sink.lines.isEmpty());
        QCOMPARE(moved, 0);
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(dialog.txtMoney->selectedText(), QStringLiteral("1000"));

        // Setting 12.5 for extension 5 sends whole units and hundredths as bytes, 12 as 0C and 50
        // as 32. It then runs the callback once and accepts.
        dialog.optSet->setChecked(true);
        dialog.txtMoney->setText(QStringLiteral("12.5"));
        dialog.confirm();
        QCOMPARE(sink.lines, (QStringList{"CC2245000500000C32"}));
        QCOMPARE(moved, 1);
        QCOMPARE(accepted.count(), 1);
    }
};

// Builds a main that runs every private slot, calling init before each test and cleanup after it.
QTEST_MAIN(AccountDialogsTest)
#include "tst_AccountDialogs.moc"
