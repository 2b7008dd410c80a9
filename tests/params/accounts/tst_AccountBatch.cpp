/*
 * Runs RunAccountBatch against a recording link and the fixture's database, then compares the
 * link's full record, or only its confirmed lines, with hand-built sequences. Each test gets a
 * fresh fixture and a reset link. The refresh callback is captured in pending, so a test can check
 * which columns and which account range the batch asks to reload.
 */
#include "core/Databases.h"
#include "params/RecordingBatchLink.h"
#include "params/accounts/AccountBatch.h"
#include "params/accounts/AccountFixture.h"

#include <QtTest>

using namespace pabx;

// The account batch's exact line sequences in its three modes, its placeholders and its stop on
// cancel.
class AccountBatchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::AccountFixture> fixture;
    test::RecordingBatchLink link;
    // One entry per refresh callback: the columns, the first account and the last account.
    QList<std::tuple<QList<int>, int, int>> pending;

    void run(const QString& mode, const QStringList& items, int first, int last) {
        RunAccountBatch({mode, items, first, last}, link, switchDb(),
                        [this](const QList<int>& columns, int from, int to) {
                            pending.append({columns, from, to});
                        });
    }

private slots:
    void init() {
        fixture = std::make_unique<test::AccountFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        // Assigning a new link zeroes its confirm counter and its cancel threshold between tests.
        link = test::RecordingBatchLink();
        pending.clear();
    }
    void cleanup() { fixture.reset(); }

    void readAsksForEveryItemAndEndsTheRead() {
        run(BatchMode::Read, {"01", "04", "10", "03"}, 0, 14);
        // Item 03 gets no read line, so the progress maximum is 3. Each read covers accounts 0 to
        // 14 (000E), and CC0400 ends the read without a confirm.
        const QStringList expected = QStringList{"show 3"} + test::BatchOpening +
                                     QStringList{"confirm CC30010000000E", "confirm CC30040000000E",
                                                 "confirm CC30100000000E", "CC0400"} +
                                     test::BatchClosing;
        QCOMPARE(link.entries, expected);
        // Items 01, 04 and 10 map to columns 1, 4 and 9, reloaded once for the whole range.
        QCOMPARE(pending, (QList<std::tuple<QList<int>, int, int>>{{{1, 4, 9}, 0, 14}}));
    }

    void unifiedWritesEveryItemToEveryAccount() {
        run(BatchMode::Unified, {"0101", "0207", "04FF00", "050A", "06FFFF", "0700", "1070"}, 2, 3);
        // Lines go item by item, each item to account 2 and then account 3. Adjacent literals
        // join, so item 10's value 70 goes out as 00004600.
        QCOMPARE(link.confirmedLines(),
                 (QStringList{"CC3201000201", "CC3201000301", "CC3202000207", "CC3202000307",
                              "CC32040002FF00", "CC32040003FF00", "CC320500020A", "CC320500030A",
                              "CC32060002FFFF", "CC32060003FFFF", "CC3207000200", "CC3207000300",
                              "CC321000020000"
                              "4600",
                              "CC321000030000"
                              "4600"}));
        QCOMPARE(link.entries.mid(1, 2), test::BatchOpening);
        QCOMPARE(link.entries.mid(link.entries.size() - 3), test::BatchClosing);
    }

    void unifiedLeavesOutAnAmountTheWireCannotCarry() {
        // 10abc is not an amount and 70000 is beyond the field, so only 0101 reaches the switch.
        run(BatchMode::Unified, {"10abc", "1070000", "0101"}, 0, 0);
        QCOMPARE(link.confirmedLines(), (QStringList{"CC3201000001"}));
    }

    void replaceSendsTheStoredValues() {
        test::AccountFixture::setField(1, "CsOnOff", "1");
        test::AccountFixture::setField(1, "CsLevelA", "3");
        test::AccountFixture::setField(1, "CsRoam", "FF03");
        test::AccountFixture::setField(1, "CsKeep", "30");
        test::AccountFixture::setField(1, "CsPass", "12FF");
        test::AccountFixture::setField(1, "CsForeMode", "00");
        test::AccountFixture::setField(1, "CsFore", "12.50");
        test::AccountFixture::setField(2, "CsKeep", "x");
        test::AccountFixture::setField(2, "CsFore", "x");
        // Account 2's unreadable hold time and balance send no line, while its other items go out
        // with their stored values. Account 1's hold time 30 goes out as 1E and its balance 12.50
        // as 00000C32.
        run(BatchMode::Replace, {"01", "02", "04", "05", "06", "07", "10"}, 1, 2);
        QCOMPARE(link.confirmedLines(),
                 (QStringList{"CC3201000101", "CC3201000200", "CC3202000103", "CC3202000201",
                              "CC32040001FF03", "CC32040002FFFF", "CC320500011E",
                              "CC32060001"
                              "12FF",
                              "CC32060002FFFF", "CC3207000100", "CC32070002FF",
                              "CC32100001"
                              "00000C32"}));
    }

    void replaceOfAMissingAccountShiftsNothing() {
        test::AccountFixture::removeRow(1);
        // Account 1 has no row and gets no line, and account 2 still gets its own value.
        run(BatchMode::Replace, {"05"}, 0, 2);
        QCOMPARE(link.confirmedLines(), (QStringList{"CC320500000A", "CC320500020A"}));
    }

    void closingTheProgressWindowStopsTheRun() {
        // The third confirmed send hides the progress window, so the batch stops after account 2
        // but still sends its closing lines.
        link.cancelAfter = 3;
        run(BatchMode::Unified, {"0101", "0202"}, 0, 9);
        QCOMPARE(link.confirmedLines(), (QStringList{"CC3201000001", "CC3201000101", "CC3201000201"}));
        QCOMPARE(link.entries.mid(link.entries.size() - 3), test::BatchClosing);
    }
};

QTEST_MAIN(AccountBatchTest)
#include "tst_AccountBatch.moc"
