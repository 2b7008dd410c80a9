#include "link/PacedSending.h"
#include "link/frmProgressBar.h"
#include "support/FakeProgress.h"
#include "support/LinkFixture.h"

#include <QtTest>

using namespace pabx;

namespace {

// The link on a fake clock, with a switch that echoes a command the n-th time it receives it and
// may chatter other lines meanwhile; after the echo it may send further lines at once (in the same
// read as the echo) or in the read after it. Waiting moves the clock and runs the link's ticks.
struct PacedFixture : test::LinkFixture {
    static constexpr double Step = 0.05;

    PacedFixture() : paced(link) {
        paced.setProgressDisplay(&progress);
        paced.setEventPump([this](double maxSeconds) { runTicks(qMin(maxSeconds, Step)); });
    }

    void runTicks(double seconds) {
        clock->advance(seconds);
        link.sendTick();
        for (const QString& line : transport.writtenLines().mid(answered)) {
            ++answered;
            if (line == command && ++timesReceived == echoOnTry)
                echoPending = true;
        }
        for (const QString& line : std::exchange(nextRead, {}))
            transport.feedLine(line);
        if (echoPending && clock->now() >= chatterUntil) {
            transport.feedLine(command);
            echoPending = false;
            (followersInNextRead ? nextRead : pendingInThisRead) = followers;
            for (const QString& line : std::exchange(pendingInThisRead, {}))
                transport.feedLine(line);
        }
        if (chatterUntil > clock->now() && clock->now() >= nextChatter) {
            transport.feedLine("CC2101FFFF");
            nextChatter = clock->now() + 0.5;
        }
        link.receiveTick();
    }
    int sends() const { return int(transport.writtenLines().count(command)); }

    test::FakeProgress progress;
    PacedSender paced;
    QString command = QStringLiteral("CC2218000538001FFF");
    int echoOnTry = 0;        // 0: never
    bool echoPending = false; // the echo comes once the chatter has ended
    int timesReceived = 0;
    qsizetype answered = 0;
    double chatterUntil = 0;
    double nextChatter = 0;
    QStringList followers; // lines the switch sends right after the echo
    bool followersInNextRead = false;
    QStringList pendingInThisRead;
    QStringList nextRead;
};

// Block lines of eight ports, as the switch sends them after the echo of a block read.
QStringList blockLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(
            QStringLiteral("CC2103%1010101010101010101").arg(i * 8, 4, 16, QLatin1Char('0')).toUpper());
    return lines;
}
} // namespace

class PacedSendingTest : public QObject {
    Q_OBJECT
private slots:
    void sendAndConfirm_data() {
        QTest::addColumn<int>("echoOnTry");
        QTest::addColumn<double>("chatterSeconds");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("sends");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        QTest::newRow("echo at once") << 1 << 0.0 << true << 1 << 0.0 << 0.3;
        QTest::newRow("echo on the second try") << 2 << 0.0 << true << 2 << 1.1 << 1.6;
        QTest::newRow("no echo") << 0 << 0.0 << false << 4 << 4.4 << 5.2;
        QTest::newRow("a talking switch keeps the wait open") << 0 << 3.0 << false << 4 << 7.0 << 9.0;
        QTest::newRow("echo after long chatter") << 1 << 3.0 << true << 1 << 3.0 << 3.3;
    }
    void sendAndConfirm() {
        QFETCH(int, echoOnTry);
        QFETCH(double, chatterSeconds);
        QFETCH(bool, confirmed);
        QFETCH(int, sends);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        PacedFixture f;
        f.echoOnTry = echoOnTry;
        f.chatterUntil = f.clock->now() + chatterSeconds;
        f.progress.showProgress(1000);
        const double start = f.clock->now();
        QCOMPARE(f.paced.SendAndConfirm(f.command), confirmed);
        const double elapsed = f.clock->now() - start;
        QCOMPARE(f.sends(), sends);
        QVERIFY2(elapsed >= minSeconds && elapsed <= maxSeconds, qPrintable(QString::number(elapsed)));
        if (confirmed)
            QVERIFY(f.progress.value() >= 1);
    }

    void lastLineIsClearedBeforeSending() {
        PacedFixture f;
        f.receive(f.command); // an old echo must not confirm the new command
        QCOMPARE(f.link.LastLine(), f.command);
        f.echoOnTry = 0;
        QVERIFY(!f.paced.SendAndConfirm(f.command));
    }

    // A block read is answered with its echo and then, back to back, its block lines: the echo
    // counts however soon the next line replaces LastLine.
    void echoFollowedByMoreLines_data() {
        QTest::addColumn<bool>("inNextRead");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("one line in the same read") << false << 1;
        QTest::newRow("many lines in the same read") << false << 64;
        QTest::newRow("one line in the next read") << true << 1;
        QTest::newRow("many lines in the next read") << true << 64;
    }
    void echoFollowedByMoreLines() {
        QFETCH(bool, inNextRead);
        QFETCH(int, lineCount);
        PacedFixture f;
        f.command = QStringLiteral("CC200300000FFF");
        f.echoOnTry = 1;
        f.followers = blockLines(lineCount);
        f.followersInNextRead = inNextRead;
        const double start = f.clock->now();
        QVERIFY(f.paced.SendAndConfirm(f.command));
        QCOMPARE(f.sends(), 1);
        QVERIFY(f.clock->now() - start <= 0.3);
        QVERIFY(f.followers.contains(f.link.LastLine())); // LastLine still means the last line
    }

    // Only an echo that arrives after the command went out confirms it.
    void earlierEchoesDoNotConfirm_data() {
        QTest::addColumn<QString>("earlier");
        QTest::newRow("echo of the same line sent before") << "CC2218000538001FFF";
        QTest::newRow("echo of another line") << "CC2203000501";
    }
    void earlierEchoesDoNotConfirm() {
        QFETCH(QString, earlier);
        PacedFixture f;
        f.echoOnTry = 0; // the switch never answers the new send
        for (int i = 0; i < 3; ++i)
            f.link.SendCommand(QStringLiteral("CC0909")); // the command waits behind these...
        f.transport.feedLine(earlier);                    // ...while an earlier echo arrives
        QVERIFY(!f.paced.SendAndConfirm(f.command));
        QCOMPARE(f.sends(), PacedSender::Tries);
    }

    // Each confirmed command and each line received while waiting moves the bar one step; lines
    // the batch did not count leave it at its maximum instead of starting again at 0.
    void progressCountsRepliesAndStopsAtTheMaximum() {
        PacedFixture f;
        f.command = QStringLiteral("CC200300000FFF");
        f.echoOnTry = 1;
        f.followers = blockLines(3);
        f.receive(QStringLiteral("CC2201000501")); // before the batch: not counted
        f.paced.ShowProgress(10);
        QVERIFY(f.paced.SendAndConfirm(f.command));
        QCOMPARE(f.progress.value(), 1); // the confirm
        f.paced.WaitSeconds(0.5);        // the block lines come in
        f.echoOnTry = 2;                 // the next command: the echo after the block lines
        QVERIFY(f.paced.SendAndConfirm(f.command));
        QCOMPARE(f.progress.value(), 1 + 1 + 3 + 1); // echo, block lines, second confirm

        f.paced.ShowProgress(3);
        for (int i = 0; i < 5; ++i)
            f.paced.SetProgressBarValue();
        QCOMPARE(f.progress.value(), 3);
    }

    void transferCancelled() {
        PacedFixture f;
        QVERIFY(f.paced.TransferCancelled()); // no window, link down
        f.paced.ShowProgress(10);
        QVERIFY(f.paced.TransferCancelled()); // link down
        f.receive("CC0909");
        f.link.linkTick();
        QVERIFY(!f.paced.TransferCancelled());
        f.progress.hideProgress(); // the operator closed the window
        QVERIFY(f.paced.TransferCancelled());
    }

    void closingTheProgressWindowCancels() {
        test::LinkFixture f;
        frmProgressBar window;
        PacedSender paced(f.link);
        paced.setProgressDisplay(&window);
        f.receive("CC0909");
        f.link.linkTick();
        paced.ShowProgress(5);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QString("发送进度（关闭本窗口可中断传输过程）"));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        paced.SetProgressBarValue();
        QCOMPARE(window.value(), 1);
        QVERIFY(!paced.TransferCancelled());
        window.close();
        QVERIFY(paced.TransferCancelled());
    }

    void waitsRefuseToRunInsideTheReceiveTick() {
        PacedFixture f;
        bool echoed = true;
        double waited = -1;
        f.handlers.registerHandler("22", [&](const QString&) {
            const double start = f.clock->now();
            echoed = f.paced.WaitForEcho("CC2201");
            f.paced.WaitSeconds(5);
            waited = f.clock->now() - start;
        });
        f.receive("CC2201");
        QVERIFY(!echoed);
        QCOMPARE(waited, 0.0);
    }

    void waitSecondsRunsTheTicks() {
        PacedFixture f;
        f.link.SendCommand("CC0909");
        const double start = f.clock->now();
        f.paced.WaitSeconds(0.3);
        QVERIFY(f.clock->now() - start >= 0.3 - 1e-9);
        QCOMPARE(f.transport.writtenLines(), QStringList{"CC0909"});
    }
};

QTEST_MAIN(PacedSendingTest)
#include "tst_PacedSending.moc"
