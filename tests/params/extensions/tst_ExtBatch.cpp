/*
 * Drives RunExtBatch against a recording link and a grid made of two callbacks, then checks the
 * exact order of progress steps, plain sends and confirmed lines for the read, unified and replace
 * modes. init gives each test a fresh ExtFixture, so database edits never reach the next test, and
 * resets the link so its counters start again. An expected frame is Opening, then the item lines,
 * then Closing; a completed read also sends CC0400 before Closing. The cancel cases show the
 * engine checking TransferCancelled between items or ports, but not between one port's eight
 * talk-limit lines.
 */
#include "core/Databases.h"
#include "params/grid/BatchLink.h"
#include "params/extensions/ExtBatch.h"
#include "params/extensions/ExtFixture.h"

#include <QtTest>

using namespace pabx;

namespace {

// Records the batch's sends and progress steps in order; the operator "closes the progress
// window" after a number of confirmed sends.
class RecordingBatchLink final : public BatchLink {
public:
    // Plain sends are recorded unchanged; only confirmed sends carry the "confirm " prefix, which
    // confirmedLines strips again.
    void SendCommand(const QString& line) override { entries.append(line); }
    // Always reports success, so cancelling is simulated only through shown. With cancelAfter at
    // -1 the pre-incremented counter, which starts from 1, never matches, and a test that leaves
    // it alone never cancels.
    bool SendAndConfirm(const QString& line) override {
        entries.append(QStringLiteral("confirm ") + line);
        if (++confirmed == cancelAfter)
            shown = false;
        return true;
    }
    // Each ShowProgress marks the window open again, so a cancel reached in one batch does not
    // carry into the next run.
    void ShowProgress(int maximum) override {
        shown = true;
        entries.append(QStringLiteral("show %1").arg(maximum));
    }
    void HideProgress() override {
        shown = false;
        entries.append(QStringLiteral("hide"));
    }
    // A hidden window counts as cancelled, whether HideProgress hid it or the confirm count
    // reached cancelAfter.
    bool TransferCancelled() const override { return !shown; }

    // Drops the 8-character "confirm " prefix, so "confirm CC2203000001" becomes "CC2203000001"
    // and tests compare bare command lines.
    QStringList confirmedLines() const {
        QStringList lines;
        for (const QString& entry : entries)
            if (entry.startsWith(QLatin1String("confirm ")))
                lines.append(entry.mid(8));
        return lines;
    }

    QStringList entries;
    int confirmed = 0;
    int cancelAfter = -1;
    bool shown = false;
};

// Every frame starts, after its show step, with these two sends and ends with these three entries,
// even when the batch is cancelled or sends nothing to the switch.
const QStringList Opening = {"CC0600", "CC911000"};
const QStringList Closing = {"CC911001", "CC0601", "hide"};

} // namespace

// The batch engine's exact line sequences in its three modes, its placeholders and its stop on cancel.
class ExtBatchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ExtFixture> fixture;
    RecordingBatchLink link;
    // One tuple per showPending call: the grid columns to mark, then the first and last port.
    QList<std::tuple<QList<int>, int, int>> pending;
    // Texts the batch writes into the grid, keyed by port and column.
    QMap<QPair<int, int>, QString> cells;
    ExtBatchGrid grid;

    // The link keeps appending across runs, so a test that runs twice clears link.entries in
    // between.
    void run(const QString& mode, const QStringList& items, int first, int last) {
        RunExtBatch({mode, items, first, last}, link, grid, switchDb());
    }

private slots:
    // Each test starts from a new installation. The link is replaced so that confirmed,
    // cancelAfter and shown return to their defaults. The callbacks are bound again to this test's
    // containers.
    void init() {
        fixture = std::make_unique<test::ExtFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        link = RecordingBatchLink();
        pending.clear();
        cells.clear();
        grid.showPending = [this](const QList<int>& columns, int first, int last) {
            pending.append({columns, first, last});
        };
        grid.setCell = [this](int port, int column, const QString& text) {
            cells.insert({port, column}, text);
        };
    }
    void cleanup() { fixture.reset(); }

    // A read asks once per item for the whole range, with ports 0 and 511 sent as 0000 and 01FF.
    // The show maximum is 646: 3 items × 2, plus 64 block replies each for 03 and 18, plus 64 × 8
    // for the talk limits 14.
    void readAsksForEveryItemAndEndsTheRead() {
        run(ExtBatchMode::Read, {"03", "18", "14"}, 0, 511);
        const QStringList expected = QStringList{"show 646"} + Opening +
                                     QStringList{"confirm CC2003000001FF", "confirm CC2018000001FF",
                                                 "confirm CC2014000001FF", "CC0400"} +
                                     Closing;
        QCOMPARE(link.entries, expected);
        // One pending call covers the whole range with four columns for the three items.
        QCOMPARE(pending, (QList<std::tuple<QList<int>, int, int>>{{{4, 21, 22, 16}, 0, 511}}));
    }

    // The bar's maximum is what the batch moves it by: per command its confirm and its echo, and
    // for a read every block reply of eight ports (per call class for the talk limits).
    void progressMaximumCountsWhatMovesTheBar_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("maximum");
        QTest::newRow("read, one block") << ExtBatchMode::Read << QStringList{"03"} << 0 << 4 << 3;
        QTest::newRow("read, two blocks") << ExtBatchMode::Read << QStringList{"03"} << 0 << 15 << 4;
        QTest::newRow("read across a group boundary")
            << ExtBatchMode::Read << QStringList{"03"} << 5 << 9 << 4;
        QTest::newRow("read, talk limits over 512 ports")
            << ExtBatchMode::Read << QStringList{"03", "14"} << 0 << 511 << 66 + 514;
        QTest::newRow("unified") << ExtBatchMode::Unified << QStringList{"0301", "14", "4412.5"} << 4 << 5
                                 << 4 + 32;
        QTest::newRow("replace") << ExtBatchMode::Replace << QStringList{"03"} << 0 << 7 << 16;
        QTest::newRow("nothing for the switch")
            << ExtBatchMode::Unified << QStringList{"4412.5"} << 0 << 7 << 1;
    }
    // Traced against the rows: ports 5 to 9 cross the block boundary at 8, giving 2 blocks plus
    // confirm and echo, 4. Unified 0301 over ports 4 and 5 is 2 × 2, and 14 is 8 classes × 2 ports
    // × 2 = 32. The deposit-only unified row sends nothing yet still expects 1.
    void progressMaximumCountsWhatMovesTheBar() {
        QFETCH(QString, mode);
        QFETCH(QStringList, items);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, maximum);
        run(mode, items, first, last);
        QCOMPARE(link.entries.first(), QStringLiteral("show %1").arg(maximum));
    }

    // Item 00 with 8000 numbers port p as 8000 + p: the port is four uppercase hex digits and the
    // number is decimal followed by FFFF. Port 10 therefore confirms CC2200000A8010FFFF.
    void unifiedNumbersPortsConsecutively() {
        run(ExtBatchMode::Unified, {"008000"}, 0, 15);
        QStringList expected;
        for (int port = 0; port < 16; ++port)
            expected.append(QStringLiteral("CC2200%1%2FFFF")
                                .arg(port, 4, 16, QLatin1Char('0'))
                                .toUpper()
                                .arg(8000 + port));
        QCOMPARE(link.confirmedLines(), expected);
        QCOMPARE(link.entries.mid(1, 2), Opening);
        QCOMPARE(link.entries.mid(link.entries.size() - 3), Closing);
    }

    // Ordinary items go item by item, each over ports 4 then 5, and the talk limits come last,
    // port by port across all eight classes. 0612 sends the group as 0C; 45-12.5 sends sign 01,
    // whole part 000C and cents 32. A bare 14 sends 00 for every class.
    void unifiedWritesEveryItemToEveryPort() {
        run(ExtBatchMode::Unified, {"0301", "0612", "18071E02", "22A00F", "45-12.5", "14"}, 4, 5);
        QStringList expected = {"CC2203000401",       "CC2203000501",      "CC220600040C",   "CC220600050C",
                                "CC22180004071E02",   "CC22180005071E02",  "CC22220004A00F", "CC22220005A00F",
                                "CC2245000401000C32", "CC2245000501000C32"};
        for (int port : {4, 5})
            for (int cls = 0; cls < 8; ++cls)
                expected.append(QStringLiteral("CC22140") + QString::number(cls) + "000" +
                                QString::number(port) + "00");
        QCOMPARE(link.confirmedLines(), expected);
    }

    // The cumulative deposit is written to CsIniFore of ports 2 and 3 only and shown in grid
    // column 46. Nothing goes to the switch, yet the frame is still opened and closed around it.
    void unifiedCumulativeDepositStaysLocal() {
        run(ExtBatchMode::Unified, {"4412.5"}, 2, 3);
        QVERIFY(link.confirmedLines().isEmpty());
        const QStringList expected = QStringList{"show 1"} + Opening + Closing;
        QCOMPARE(link.entries, expected);
        QCOMPARE(test::ExtFixture::field(2, "CsIniFore"), QStringLiteral("12.50"));
        QCOMPARE(test::ExtFixture::field(3, "CsIniFore"), QStringLiteral("12.50"));
        QCOMPARE(test::ExtFixture::field(4, "CsIniFore"), QStringLiteral("0.00"));
        QCOMPARE(cells.value({3, 46}), QStringLiteral("12.50"));
    }

    // Replace sends each port's stored columns: port 1's grade 3 goes as 03 while port 2 sends its
    // factory 01. The wake-up line joins CsWakeTime and CsWakeType, so port 1 sends 071E02 and
    // port 2 its stored FFFF00. A blank number goes out as sixteen F.
    void replaceSendsTheStoredValues() {
        test::ExtFixture::setField(1, "CsGradeA", "3");
        test::ExtFixture::setField(1, "CsWakeTime", "071E");
        test::ExtFixture::setField(1, "CsWakeType", "02");
        test::ExtFixture::setField(2, "CsTransNumber1", " ");
        test::ExtFixture::setField(2, "CsCallLimit", "0100000000000000");
        run(ExtBatchMode::Replace, {"03", "18", "00", "54"}, 1, 2);
        QCOMPARE(link.confirmedLines(),
                 (QStringList{"CC2203000103", "CC2203000201", "CC22180001071E02", "CC22180002FFFF00",
                              "CC220000018001FFFF", "CC220000028002FFFF", "CC22540001FFFFFFFFFFFFFFFF",
                              "CC22540002FFFFFFFFFFFFFFFF"}));
        // Port 2's CsCallLimit starts with 01, so class 0 sends 01 and the other seven classes
        // send 00.
        link.entries.clear();
        run(ExtBatchMode::Replace, {"14"}, 2, 2);
        QCOMPARE(link.confirmedLines(),
                 (QStringList{"CC221400000201", "CC221401000200", "CC221402000200", "CC221403000200",
                              "CC221404000200", "CC221405000200", "CC221406000200", "CC221407000200"}));
    }

    // With port 1's row gone, ports 0 and 2 are sent and port 2 keeps its own grade 04 rather than
    // taking port 1's place.
    void replaceSkipsMissingRowsWithoutShifting() {
        test::ExtFixture::removeRow(1);
        test::ExtFixture::setField(2, "CsGradeA", "4");
        run(ExtBatchMode::Replace, {"03"}, 0, 2);
        QCOMPARE(link.confirmedLines(), (QStringList{"CC2203000001", "CC2203000204"}));
    }

    // None of these items is sent in read or replace mode; a read still makes its pending call,
    // with no columns.
    void localAndUnknownItemsTravelNowhere() {
        run(ExtBatchMode::Read, {"44", "46", "99", "x"}, 0, 7);
        QVERIFY(link.confirmedLines().isEmpty());
        QCOMPARE(pending, (QList<std::tuple<QList<int>, int, int>>{{{}, 0, 7}}));
        link.entries.clear();
        run(ExtBatchMode::Replace, {"44"}, 0, 7);
        QVERIFY(link.confirmedLines().isEmpty());
    }

    void cancelStopsTheBatchAndStillCloses_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("cancelAfter");
        QTest::addColumn<QStringList>("confirmed");
        QTest::newRow("read, between items")
            << ExtBatchMode::Read << QStringList{"03", "04", "05"} << 1 << QStringList{"CC2003000000FF"};
        QTest::newRow("unified, between ports") << ExtBatchMode::Unified << QStringList{"0301", "0401"} << 2
                                                << QStringList{"CC2203000001", "CC2203000101"};
        QTest::newRow("replace, between ports")
            << ExtBatchMode::Replace << QStringList{"03", "04"} << 3
            << QStringList{"CC2203000001", "CC2203000101", "CC2203000201"};
        QTest::newRow("talk limits finish their port")
            << ExtBatchMode::Unified << QStringList{"14"} << 3
            << QStringList{"CC221400000000", "CC221401000000", "CC221402000000", "CC221403000000",
                           "CC221404000000", "CC221405000000", "CC221406000000", "CC221407000000"};
    }
    // cancelAfter counts confirmed lines over ports 0 to 255. On cancel the read's closing line
    // CC0400 is left out but Closing still comes. The talk-limit row cancels after 3 confirms, yet
    // all 8 classes of port 0 go out, so the check comes only after a whole port.
    void cancelStopsTheBatchAndStillCloses() {
        QFETCH(QString, mode);
        QFETCH(QStringList, items);
        QFETCH(int, cancelAfter);
        QFETCH(QStringList, confirmed);
        link.cancelAfter = cancelAfter;
        run(mode, items, 0, 255);
        QCOMPARE(link.confirmedLines(), confirmed);
        QVERIFY(!link.entries.contains("CC0400"));
        QCOMPARE(link.entries.mid(link.entries.size() - 3), Closing);
    }

    // Each class takes its two characters of the 16-character value in order, 01 for class 0 up to
    // 08 for class 7, and port 300 is sent as 012C.
    void talkLimitsOfOnePort() {
        SendTalkLimits(link, 300, QStringLiteral("0102030405060708"));
        QCOMPARE(link.confirmedLines(),
                 (QStringList{"CC221400012C01", "CC221401012C02", "CC221402012C03", "CC221403012C04",
                              "CC221404012C05", "CC221405012C06", "CC221406012C07", "CC221407012C08"}));
    }
};

QTEST_MAIN(ExtBatchTest)
#include "tst_ExtBatch.moc"
