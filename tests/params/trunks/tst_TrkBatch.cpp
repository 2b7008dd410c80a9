/*
 * Drives RunTrunkBatch against a fresh installation and checks every line the recording link saw,
 * in order, for each of the three modes. Each test builds a request from a mode, item codes and a
 * zero-based trunk range. The callback passed with it records which view columns and trunks the
 * batch asks to refresh, so that hand-back is checked too. init builds a new fixture and empties
 * the link and the pending list, so each test sees only its own batch.
 */
#include "core/Databases.h"
#include "params/RecordingBatchLink.h"
#include "params/trunks/TrkBatch.h"
#include "params/trunks/TrkFixture.h"

#include <QtTest>

using namespace pabx;

namespace {
// Entries the batch sends before its first item line.
const QStringList Opening = {"CC0600", "CC911000"};
// Entries every batch ends with, even after a cancel, as the cancel rows check.
const QStringList Closing = {"CC911001", "CC0601", "hide"};
} // namespace

// The trunk batch's exact line sequences in its three modes, its placeholders and its stop on
// cancel.
class TrkBatchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TrkFixture> fixture;
    test::RecordingBatchLink link;
    // One tuple per refresh callback: the columns named by the known items, then the first and
    // last trunk of the range.
    QList<std::tuple<QList<int>, int, int>> pending;

    void run(const QString& mode, const QStringList& items, int first, int last) {
        RunTrunkBatch(
            {mode, items, first, last}, link,
            [this](const QList<int>& columns, int from, int to) {
                pending.append({columns, from, to});
            },
            switchDb());
    }

private slots:
    void init() {
        fixture = std::make_unique<test::TrkFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        // Replacing the link drops what the previous test recorded and set on it.
        link = test::RecordingBatchLink();
        pending.clear();
    }
    void cleanup() { fixture.reset(); }

    void readAsksForEveryItemAndEndsTheRead() {
        // A read line is CC40, the item code, then the first and last trunk as four hex digits
        // each, so range 0 to 15 gives 0000 and 000F. After the last item, CC0400 ends the read.
        run(BatchMode::Read, {"09", "13", "31"}, 0, 15);
        const QStringList expected = QStringList{"show 3"} + Opening +
                                     QStringList{"confirm CC40090000000F", "confirm CC40130000000F",
                                                 "confirm CC40310000000F", "CC0400"} +
                                     Closing;
        QCOMPARE(link.entries, expected);
        // Items 09, 13 and 31 map to view columns 1, 10 and 27, handed back once with the whole
        // range.
        QCOMPARE(pending, (QList<std::tuple<QList<int>, int, int>>{{{1, 10, 27}, 0, 15}}));
    }

    // Items form the outer loop and trunks the inner one. Each line is CC42, the item, the trunk
    // as four hex digits, then the value in wire form: 50 becomes 32, 12 becomes 0C, port 0010
    // becomes 000A, and 17951 is filled with F to eight characters.
    void unifiedWritesTheValueToEveryTrunk() {
        run(BatchMode::Unified,
            {"3450", "0912", "110010", "0801", "13" + QString(32, 'F'), "2117951", "0402"}, 2, 3);
        QCOMPARE(link.confirmedLines(),
                 (QStringList{"CC4234000232", "CC4234000332", "CC420900020C", "CC420900030C",
                              "CC42110002000A", "CC42110003000A", "CC4208000201", "CC4208000301",
                              "CC42130002" + QString(32, 'F'), "CC42130003" + QString(32, 'F'),
                              "CC4221000217951FFF", "CC4221000317951FFF", "CC4204000202", "CC4204000302"}));
        QCOMPARE(link.entries.mid(1, 2), Opening);
        QCOMPARE(link.entries.mid(link.entries.size() - 3), Closing);
    }

    void replaceSendsTheStoredValues() {
        // Trunk 1 gets non-factory values for items 26, 11, 30 and 13 while trunk 2 keeps the
        // factory ones, so each pair of lines shows that values come from each trunk's own row.
        test::TrkFixture::setField(1, "CsTrkAutoWay", "12");
        test::TrkFixture::setField(1, "CsTrkInside1", "10");
        test::TrkFixture::setField(1, "CsLxCheck", "1");
        test::TrkFixture::setField(1, "CsTrkGroupCall", "0003" + QString(28, 'F'));
        run(BatchMode::Replace, {"26", "11", "08", "30", "13"}, 1, 2);
        QCOMPARE(link.confirmedLines(),
                 (QStringList{"CC422600010C", "CC4226000200", "CC42110001000A", "CC421100020000",
                              "CC42080001FF", "CC42080002FF", "CC4230000101", "CC4230000200",
                              "CC421300010003" + QString(28, 'F'), "CC42130002" + QString(32, 'F')}));
    }

    void replaceSkipsMissingRowsWithoutShifting() {
        // With trunk 1's row gone, no line is sent for it. Trunk 2 still sends its own value, 07,
        // and does not shift into trunk 1's place.
        test::TrkFixture::removeRow(1);
        test::TrkFixture::setField(2, "CsTrkGroup", "7");
        run(BatchMode::Replace, {"09"}, 0, 2);
        QCOMPARE(link.confirmedLines(), (QStringList{"CC4209000000", "CC4209000207"}));
    }

    void unknownItemsTravelNowhere() {
        // None of 07, 99 and x is a trunk item, so nothing is confirmed, yet the refresh still
        // comes with no columns and the full range.
        run(BatchMode::Read, {"07", "99", "x"}, 0, 7);
        QVERIFY(link.confirmedLines().isEmpty());
        QCOMPARE(pending, (QList<std::tuple<QList<int>, int, int>>{{{}, 0, 7}}));
    }

    void cancelStopsTheBatchAndStillCloses_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("cancelAfter");
        QTest::addColumn<QStringList>("confirmed");
        QTest::newRow("read, between items")
            << BatchMode::Read << QStringList{"03", "04", "05"} << 1 << QStringList{"CC40030000001F"};
        QTest::newRow("unified, between trunks") << BatchMode::Unified << QStringList{"0301", "0401"} << 2
                                                 << QStringList{"CC4203000001", "CC4203000101"};
        QTest::newRow("replace, between trunks")
            << BatchMode::Replace << QStringList{"03", "04"} << 3
            << QStringList{"CC4203000001", "CC4203000101", "CC4203000201"};
    }
    void cancelStopsTheBatchAndStillCloses() {
        QFETCH(QString, mode);
        QFETCH(QStringList, items);
        QFETCH(int, cancelAfter);
        QFETCH(QStringList, confirmed);
        // The link cancels after this many confirmed lines. A read therefore stops between items,
        // while unified and replace stop between trunks of the first item.
        link.cancelAfter = cancelAfter;
        run(mode, items, 0, 31);
        QCOMPARE(link.confirmedLines(), confirmed);
        // A cancelled read never sends its closing CC0400, but the closing entries still follow.
        QVERIFY(!link.entries.contains("CC0400"));
        QCOMPARE(link.entries.mid(link.entries.size() - 3), Closing);
    }
};

QTEST_MAIN(TrkBatchTest)
#include "tst_TrkBatch.moc"
