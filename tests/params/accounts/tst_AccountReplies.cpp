/*
 * Feeds the switch's type-32 single-item and type-31 block replies straight to the handlers
 * AccountParameters registers, with no link, then checks the fixture's stored fields and the cells
 * map the listener fills. A type-32 line names one item and one account. A type-31 line names an
 * item and a first account, followed by values for consecutive accounts. Malformed lines must
 * store and report nothing.
 */
#include "link/MessageHandlers.h"
#include "params/accounts/AccountFixture.h"
#include "params/accounts/AccountParameters.h"

#include <QtTest>

using namespace pabx;

// The switch's type-32 and type-31 replies as the dispatcher hands them over: what they store in
// Account and which cell of the account view they change, and the lines that must change nothing.
class AccountRepliesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AccountFixture> fixture;
    std::unique_ptr<AccountParameters> table;
    MessageHandlers handlers;
    QMap<QPair<int, int>, QString> cells; // (account, column) -> text

    // Dispatches by the two characters after the leading CC, "32" or "31", as the message type.
    void receive(const QString& line) { (*handlers.find(line.mid(2, 2)))(line); }

private slots:
    void init() {
        fixture = std::make_unique<test::AccountFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        table = std::make_unique<AccountParameters>(fixture->directory, switchDb());
        // Registers the handlers that receive() looks up.
        table->registerHandlers(handlers);
        cells.clear();
        table->setCellListener([this](int account, int column, const QString& text) {
            cells.insert({account, column}, text);
        });
    }
    void cleanup() {
        table.reset();
        fixture.reset();
    }

    // Each line is CC32, the item code, a four-digit hexadecimal account, then the value, so 007F
    // is account 127. Each row gives the field stored and the single cell changed: port 0003 shows
    // as extension 8003, and the password cell shows √ rather than the stored code.
    void singleReplies_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("account");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("switch of account 0") << "CC3201000001" << 0 << "CsOnOff"
                                             << "1" << 1 << "√";
        QTest::newRow("grade") << "CC3202007F08" << 127 << "CsLevelA"
                               << "8" << 3 << "8";
        QTest::newRow("global roaming of account 5") << "CC32040005FFFF" << 5 << "CsRoam"
                                                     << "FFFF" << 4 << "全局漫游";
        QTest::newRow("group roaming") << "CC32040005FF01" << 5 << "CsRoam"
                                       << "FF01" << 4 << "组内漫游";
        QTest::newRow("bound to extension port 3") << "CC320400050003" << 5 << "CsRoam"
                                                   << "0003" << 4 << "8003";
        QTest::newRow("hold time") << "CC320500051E" << 5 << "CsKeep"
                                   << "30" << 5 << "30";
        QTest::newRow("password set") << "CC32060005123F" << 5 << "CsPass"
                                      << "123F" << 6 << "√";
        QTest::newRow("deposit mode") << "CC3207000500" << 5 << "CsForeMode"
                                      << "00" << 7 << "押金";
        QTest::newRow("balance 100.10") << "CC321000050000640A" << 5 << "CsFore"
                                        << "100.10" << 9 << "100.10";
    }
    void singleReplies() {
        QFETCH(QString, line);
        QFETCH(int, account);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(int, column);
        QFETCH(QString, text);
        receive(line);
        QCOMPARE(test::AccountFixture::field(account, field), stored);
        // Comparing the whole map also proves that no other cell changed.
        QCOMPARE(cells, (QMap<QPair<int, int>, QString>{{{account, column}, text}}));
    }

    // Item 10 from account 6: three four-byte balances fill accounts 6, 7 and 8, and account 9
    // keeps its default. 0000640A is 100 units and 10 hundredths, and the value starting with 01
    // is stored as negative. The hold-time block sets 1E and 0A, that is 30 and 10, on accounts 0
    // and 1.
    void blockReplyStoresEveryAccount() {
        receive(QStringLiteral("CC31100006") + "00000500" + "0000640A" + "01000032");
        QCOMPARE(test::AccountFixture::field(6, "CsFore"), QStringLiteral("5.00"));
        QCOMPARE(test::AccountFixture::field(7, "CsFore"), QStringLiteral("100.10"));
        QCOMPARE(test::AccountFixture::field(8, "CsFore"), QStringLiteral("-0.50"));
        QCOMPARE(test::AccountFixture::field(9, "CsFore"), QStringLiteral("0.00"));
        QCOMPARE(cells.value({8, 9}), QStringLiteral("-0.50"));
        receive(QStringLiteral("CC310500001E0A"));
        QCOMPARE(test::AccountFixture::field(0, "CsKeep"), QStringLiteral("30"));
        QCOMPARE(test::AccountFixture::field(1, "CsKeep"), QStringLiteral("10"));
    }

    // A reply for a missing row creates none; "<no row>" is what the fixture returns for an absent
    // row, and account 5 is left untouched.
    void accountWithoutRowGetsNone() {
        test::AccountFixture::removeRow(4);
        receive(QStringLiteral("CC3201000401"));
        QCOMPARE(test::AccountFixture::field(4, "CsOnOff"), QStringLiteral("<no row>"));
        QCOMPARE(test::AccountFixture::field(5, "CsOnOff"), QStringLiteral("0"));
    }

    // Covers an unknown item, too few digits, a non-hexadecimal digit, a block of an unknown item
    // and a block too short to name its first account.
    void unreadableRepliesChangeNothing_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown item") << "CC3203000501";
        QTest::newRow("short balance") << "CC3210000500006";
        QTest::newRow("hold time not hexadecimal") << "CC32050005G1";
        QTest::newRow("block of an unknown item") << "CC3108000001";
        QTest::newRow("block without first account") << "CC3101";
    }
    // Account 5's defaults, hold time 10 and balance 0.00, must survive each line, and no cell may
    // be reported.
    void unreadableRepliesChangeNothing() {
        QFETCH(QString, line);
        receive(line);
        QVERIFY(cells.isEmpty());
        QCOMPARE(test::AccountFixture::field(5, "CsKeep"), QStringLiteral("10"));
        QCOMPARE(test::AccountFixture::field(5, "CsFore"), QStringLiteral("0.00"));
    }
};

QTEST_MAIN(AccountRepliesTest)
#include "tst_AccountReplies.moc"
