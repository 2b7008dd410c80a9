/*
 * Checks that a verification run reads and writes switch parameter items through the fixture's
 * links. It compares the exact command lines sent with the expected ones. It also checks the step
 * labels and progress the run shows, that nothing is sent until the system parameters are
 * complete, and what cancelling stops. Each test gets a fresh fixture whose installation must be
 * ready. Expected lines are built from the opening pair, the item lines and the closing pair.
 */
#include "params/verification/VerificationFixture.h"
#include "params/verification/VerificationTexts.h"

#include <QtTest>

using namespace pabx;

namespace {

// Remembers what the run showed.
struct RecordingDisplay final : VerificationDisplay {
    void showTotal(const QString& text) override { total = text; }
    void showStep(const QString& text) override { steps.append(text); }
    void showProgress(int v, int max) override {
        value = v;
        maximum = max;
    }
    QString total;
    QStringList steps;
    // Starts at -1 so a run that never reports progress can be told apart from one that reports
    // zero.
    int value = -1;
    int maximum = -1;
};

// In these tests every run that sends anything starts with this pair and ends with the closing
// pair, cancelled runs included.
const QStringList Opening = {"CC0600", "CC911000"};
const QStringList Closing = {"CC911001", "CC0601"};

// The read lines of one item for ports (or trunks) 0..last.
QStringList readLines(const QString& prefix, const QList<int>& codes, const QString& last) {
    // Pads each code to at least two decimal digits and puts "0000" before the last field. For
    // example, prefix "CC20", code 3 and last "003F" give "CC20030000003F".
    QStringList lines;
    for (const int code : codes)
        lines.append(prefix + QString::number(code).rightJustified(2, QLatin1Char('0')) + "0000" + last);
    return lines;
}

// With 4 extension codes and 29 trunk codes, the default run has 1 + 4 + 29 = 34 steps, one per
// code.
const QList<int> ExtensionItem1Codes = {0, 3, 34, 36};
const QList<int> TrunkCodes = {9,  3,  8,  10, 2,  4,  5,  24, 13, 15, 14, 18, 19, 11, 12,
                               20, 28, 25, 1,  21, 22, 23, 26, 27, 30, 31, 40, 33, 41};

// Items that are not listed keep their default flags, and an item listed in both lists is both
// read and written.
VerifyChoices choose(const QList<int>& reads, const QList<int>& writes) {
    VerifyChoices choices;
    for (const int item : reads)
        choices[item].read = true;
    for (const int item : writes)
        choices[item].write = true;
    return choices;
}

} // namespace

// The verification run's exact line sequences, its labels and progress, the wait for the system
// parameters and cancelling.
class VerificationRunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::VerificationFixture> f;

private slots:
    void init() {
        f = std::make_unique<test::VerificationFixture>();
        QVERIFY2(f->installation.ok(), qPrintable(f->installation.error()));
    }
    void cleanup() { f.reset(); }

    // The last field of each read line is the hexadecimal last index taken from the replies: 64
    // ports give 003F and 8 trunks give 0007.
    void defaultChoicesReadWithTheCountsTheRepliesReport() {
        // The switch reports 64 extension ports and 8 trunks while the system parameters are read.
        f->replyCapacities = std::pair(64, 8);
        VerificationRun run(f->links());
        RecordingDisplay display;
        run.run(defaultVerifyChoices(), display);
        const QStringList expected = Opening + QStringList{"CC16FFFF"} +
                                     readLines("CC20", ExtensionItem1Codes, "003F") +
                                     readLines("CC40", TrunkCodes, "0007") + Closing;
        QCOMPARE(f->wire(), expected);
        // The fixture's log must begin with clearing the marks, before any line is sent.
        QCOMPARE(f->lines.first(), QStringLiteral("clear marks"));
        QCOMPARE(f->polls, 3); // no line before the system parameters were complete
        QCOMPARE(display.total, VerifyText::total(3));
        QCOMPARE(display.maximum, 34);
        QCOMPARE(display.value, 34);
        QCOMPARE(display.steps.first(), QStringLiteral("1 of 3 个操作正在进行中，当前正在读取综合参数"));
        QCOMPARE(display.steps[1], QStringLiteral("2 of 3 个操作正在进行中，当前正在读取分机号码参数"));
        QCOMPARE(display.steps.last(), QStringLiteral("3 of 3 个操作正在进行中，当前正在读取发送出局号参数"));
        QCOMPARE(display.steps.size(), 1 + 4 + 29);
    }

    // Item 0 gives one step and item 4 gives 29. Each of those 29 steps is labelled as the second
    // of two operations.
    void itemsZeroAndFourMakeThirtySteps() {
        VerificationRun run(f->links());
        RecordingDisplay display;
        run.run(choose({0, 4}, {}), display);
        QCOMPARE(display.maximum, 30);
        QCOMPARE(display.steps.size(), 30);
        QVERIFY(display.steps[0].startsWith(QStringLiteral("1 of 2 ")));
        for (int step = 1; step < 30; ++step)
            QVERIFY2(display.steps[step].startsWith(QStringLiteral("2 of 2 ")),
                     qPrintable(display.steps[step]));
    }

    // Reads come before writes. The wire holds the opening pair (2), the five item-3 reads, the
    // eight item-2 lines (four codes, two rows each), 58 trunk lines (29 codes, two rows each) and
    // the closing pair (2), 75 lines in all. Progress counts one step per code, so it runs to 5 +
    // 1 + 4 + 29.
    void mixedChoiceReadsFirstThenWritesTheStoredRows() {
        VerificationRun run(f->links());
        RecordingDisplay display;
        run.run(choose({3}, {0, 2, 4}), display);
        QStringList expected = Opening + readLines("CC20", {22, 57, 56, 30, 31}, "0001");
        expected +=
            QStringList{"CC22540000<E54: >", "CC22540001<E54: >", "CC22550000<E55: >",  "CC22550001<E55: >",
                        "CC22180000FFFF00",  "CC22180001FFFF00",  "CC22380000<E38:00>", "CC22380001<E38:00>"};
        expected +=
            QStringList{"CC42090000<T9:0>", "CC42090001<T9:0>", "CC42030000<T3:01>", "CC42030001<T3:01>"};
        const QStringList wire = f->wire();
        QCOMPARE(wire.mid(0, expected.size()), expected);
        const qsizetype lastRead = f->lines.indexOf(QStringLiteral("confirm CC203100000001"));
        // The log shows "upload" directly after the last read line is confirmed.
        QCOMPARE(f->lines.indexOf(QStringLiteral("upload")), lastRead + 1);
        QVERIFY(wire.contains(QStringLiteral("CC42340001<T33:20>")));
        QVERIFY(wire.contains(QStringLiteral("CC42330001<T33:200>")));
        QVERIFY(wire.contains(QStringLiteral("CC42130000<T13:") + QString(32, QLatin1Char('F')) + ">"));
        QCOMPARE(wire.mid(wire.size() - 4),
                 (QStringList{"CC42410000<T41:0>", "CC42410001<T41:0>"} + Closing));
        QCOMPARE(wire.size(), 2 + 5 + 8 + 58 + 2);
        QVERIFY(!wire.contains(QStringLiteral("CC16FFFF")));
        QCOMPARE(display.maximum, 5 + 1 + 4 + 29);
        QCOMPARE(display.value, display.maximum);
        QCOMPARE(display.steps[0], QStringLiteral("1 of 4 个操作正在进行中，当前正在读取热线方式参数"));
        QCOMPARE(display.steps[5], QStringLiteral("2 of 4 个操作正在进行中，当前正在设置交换机综合参数参数"));
        QCOMPARE(display.steps[8],
                 QStringLiteral("3 of 4 个操作正在进行中，当前正在设置交换机叫醒时间和叫醒次数参数"));
        QCOMPARE(display.steps.last(),
                 QStringLiteral("4 of 4 个操作正在进行中，当前正在设置交换机发送出局号参数"));
        QVERIFY(display.steps.contains(
            QStringLiteral("4 of 4 个操作正在进行中，当前正在设置交换机外线铃流检测最大值参数")));
    }

    // With 16 ports, item 1 writes all 16 ports for one code before starting the next code. The
    // row field runs from 0000 to 000F, so port 15 is at wire[17] and code 3 starts at wire[18].
    void theExtensionWriteCoversThePortsInUse() {
        appState().ExtPortCount = 16;
        VerificationRun run(f->links());
        RecordingDisplay display;
        run.run(choose({}, {1}), display);
        const QStringList wire = f->wire();
        QCOMPARE(wire.size(), 2 + 4 * 16 + 2);
        QCOMPARE(wire[2], QStringLiteral("CC22000000<E0:8000>"));
        QCOMPARE(wire[17], QStringLiteral("CC2200000F<E0:8015>"));
        QCOMPARE(wire[18], QStringLiteral("CC22030000<E3:1>"));
    }

    // Replies are held back for 1000 polls, so the run is still waiting when it is cancelled at
    // poll 5. Only the framing lines and the system-parameter line go out, and polling stops at 5.
    void cancelWhileWaitingSendsOnlyTheClosingPair() {
        VerificationRun run(f->links());
        f->repliesAfterPolls = 1000;
        f->onPoll = [&](int poll) {
            if (poll == 5)
                run.cancel();
        };
        RecordingDisplay display;
        run.run(defaultVerifyChoices(), display);
        QCOMPARE(f->wire(), Opening + QStringList{"CC16FFFF"} + Closing);
        QCOMPARE(f->polls, 5);
        QVERIFY(run.cancelled());
    }

    // The cancel arrives while the third port line is being confirmed. That line is already on the
    // wire, no later line follows, item 2 never starts, and the closing pair is still sent.
    void cancelStopsAWriteStepAtTheNextLine() {
        appState().ExtPortCount = 16;
        VerificationRun run(f->links());
        f->onConfirm = [&](const QString& line) {
            if (line.startsWith(QLatin1String("CC22000002")))
                run.cancel();
        };
        RecordingDisplay display;
        run.run(choose({}, {1, 2}), display);
        const QStringList written = {"CC22000000<E0:8000>", "CC22000001<E0:8001>", "CC22000002<E0:8002>"};
        QCOMPARE(f->wire(), Opening + written + Closing);
    }

    // With nothing chosen, not even the framing pair is sent. The display gets a single empty step
    // label.
    void nothingChosenSendsNothing() {
        VerificationRun run(f->links());
        RecordingDisplay display;
        run.run(VerifyChoices{}, display);
        QVERIFY(f->wire().isEmpty());
        QCOMPARE(display.steps, QStringList{QString()});
    }

    // Without the trunk converter, choosing the trunk write sends nothing at all, while reading
    // trunks still sends its full set of lines.
    void trunksAreNotWrittenWithoutTheirConverter() {
        VerificationRun run(f->links(false));
        QVERIFY(run.canWrite(0));
        QVERIFY(!run.canWrite(TrunksItem));
        RecordingDisplay display;
        run.run(choose({}, {TrunksItem}), display);
        QVERIFY(f->wire().isEmpty());
        run.run(choose({TrunksItem}, {}), display);
        QCOMPARE(f->wire(), Opening + readLines("CC40", TrunkCodes, "0001") + Closing);
    }
};

QTEST_MAIN(VerificationRunTest)
#include "tst_VerificationRun.moc"
