#include "support/FakeTicketStore.h"
#include "transfer/FirmwareUpgrade.h"
#include "transfer/TransferFixture.h"
#include "transfer/TransferTexts.h"

#include <QtTest>

using namespace pabx;
using Outcome = FirmwareUpgrade::Outcome;

namespace {
QString headerOf(const QByteArray& write) {
    return QString::fromLatin1(write.left(8));
}
bool isFrame(const QByteArray& write) {
    return write.size() == FirmwareImage::FrameBytes && write.startsWith("CC03");
}
} // namespace

// The upgrade's stop-and-wait loop on the console's link, with a fake switch that answers frames
// as each case says, on a fake clock.
class FirmwareUpgradeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TransferFixture> f;

    // The switch echoes a frame at its n-th arrival (0: never), with the echo text `echo` makes.
    void answerFrames(int echoOnTry, std::function<QString(const QString& header)> echo = nullptr) {
        f->onWrite = [this, echoOnTry, echo, tries = QHash<QString, int>()](const QByteArray& write) mutable {
            if (!isFrame(write))
                return;
            const QString header = headerOf(write);
            if (echoOnTry > 0 && ++tries[header] >= echoOnTry)
                f->link.transport.feedLine(echo ? echo(header) : header);
        };
    }
    bool load(qsizetype size) { return f->upgrade.loadFile(f->file(size)); }
    QStringList linesWritten() const {
        QStringList lines;
        for (const QByteArray& write : f->writes())
            if (!isFrame(write))
                lines.append(QString::fromLatin1(write).chopped(1));
        return lines;
    }

private slots:
    void init() {
        f = std::make_unique<test::TransferFixture>();
        f->replies.setUpgradeMode(true); // as the upgrade window sets it
    }
    void cleanup() { f.reset(); }

    void echoes_data() {
        QTest::addColumn<int>("echoOnTry"); // 0: the switch never answers
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("writesOfFirstFrame");
        QTest::addColumn<double>("seconds"); // from the first frame to the end, about
        QTest::newRow("echo at once") << 1 << Outcome::Completed << 1 << 0.1;
        QTest::newRow("echo on the sixth try") << 6 << Outcome::Completed << 6 << 2 * 15.0;
        QTest::newRow("never an echo") << 0 << Outcome::Failed << 6 << 18.0;
    }
    void echoes() {
        QFETCH(int, echoOnTry);
        QFETCH(Outcome, outcome);
        QFETCH(int, writesOfFirstFrame);
        QFETCH(double, seconds);
        QVERIFY(load(300)); // two frames
        answerFrames(echoOnTry);
        double firstFrameAt = 0;
        f->eachStep = [&] {
            if (firstFrameAt == 0 && !f->frames().isEmpty())
                firstFrameAt = f->link.clock->now();
        };

        QCOMPARE(f->upgrade.run(), outcome);

        const double took = f->link.clock->now() - firstFrameAt;
        QVERIFY2(qAbs(took - seconds) <= 0.2, qPrintable(QString::number(took)));
        const QByteArrayList frames = f->frames();
        QCOMPARE(std::count_if(frames.begin(), frames.end(),
                               [](const QByteArray& frame) { return headerOf(frame) == "CC030000"; }),
                 writesOfFirstFrame);
        QCOMPARE(frames.first(), f->upgrade.image()->frame(0));
        QVERIFY(!f->link.link.SendSuspended());
        f->link.sent();
        const QStringList lines = linesWritten();
        QCOMPARE(lines.first(), FirmwareUpgrade::OpenLine);
        if (outcome == Outcome::Completed) {
            QCOMPARE(frames.last(), f->upgrade.image()->frame(1));
            QVERIFY(f->prompter.messages.isEmpty());
            QCOMPARE(lines.count(FirmwareUpgrade::CloseLine), 1);
        } else {
            QCOMPARE(f->prompter.texts(), QStringList{TransferText::UpgradeFailed});
            QCOMPARE(f->prompter.messages.first().icon, MsgIcon::Error);
            QVERIFY(!lines.contains(FirmwareUpgrade::CloseLine));
        }
    }

    // Only the exact header of the frame in flight acknowledges it; a stray character in front of
    // the line is the usual frame-start correction.
    void onlyTheExactEchoAcknowledges_data() {
        QTest::addColumn<QString>("echo"); // for frame 11, address 00B0
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("exact") << "CC0300B0" << Outcome::Completed;
        QTest::newRow("stray LF in front") << "\nCC0300B0" << Outcome::Completed;
        QTest::newRow("lower-case digits") << "CC0300b0" << Outcome::Failed;
        QTest::newRow("address of the frame before") << "CC0300A0" << Outcome::Failed;
        QTest::newRow("address of the frame after") << "CC0300C0" << Outcome::Failed;
        QTest::newRow("something after the header") << "CC0300B0OK" << Outcome::Failed;
    }
    void onlyTheExactEchoAcknowledges() {
        QFETCH(QString, echo);
        QFETCH(Outcome, outcome);
        QVERIFY(load(12 * 256 - 1)); // twelve frames, the last one 00B0
        answerFrames(1, [echo](const QString& header) { return header == "CC0300B0" ? echo : header; });
        QCOMPARE(f->upgrade.run(), outcome);
        QCOMPARE(f->frames().size(), outcome == Outcome::Completed ? 12 : 11 + 6);
    }

    // While frames go out the switch hears nothing else: not the keep-alive of the supervision
    // ticks, not a ticket acknowledgement, not a command of another window. The echoes keep the
    // link counted as up.
    void nothingElseReachesTheSwitchDuringTheTransfer() {
        QVERIFY(load(40 * 256)); // 41 frames
        test::FakeTicketStore tickets;
        f->link.dispatcher.setTicketStore(&tickets);
        f->link.link.SendCommand(QStringLiteral("CC0907")); // queued before: dropped with the queue
        int steps = 0;
        answerFrames(1);
        f->eachStep = [&] {
            if (f->frames().isEmpty())
                return;
            ++steps;
            f->link.link.SendCommand(QStringLiteral("CC0907"));
            if (steps == 10)
                f->link.transport.feedLine(
                    QStringLiteral("CC6501800100000000000000000000000000000000000000"));
        };
        f->step_ = 0.5; // so supervision ticks run during the transfer
        QCOMPARE(f->upgrade.run(), Outcome::Completed);

        const QByteArrayList writes = f->writes();
        const qsizetype first = writes.indexOf(f->frames().first());
        const qsizetype last = writes.lastIndexOf(f->frames().last());
        QCOMPARE(last - first + 1, qsizetype(41));
        for (qsizetype i = first; i <= last; ++i)
            QVERIFY2(isFrame(writes.at(i)), writes.at(i).constData());
        QCOMPARE(tickets.committed.size(), 1); // stored; its acknowledgement could not go out
        QVERIFY(f->link.link.LinkUp());
        QVERIFY(f->link.link.queuedLines().contains(FirmwareUpgrade::CloseLine));
    }

    // Closing the window stops the upgrade at once, without a further line or message, and the
    // send queue works again, also when it happens during the pause after "CC0200".
    void closingTheWindowStopsTheUpgrade_data() {
        QTest::addColumn<int>("framesBeforeClosing"); // -1: during the pause after "CC0200"
        QTest::newRow("during the opening pause") << -1;
        QTest::newRow("after three frames") << 3;
    }
    void closingTheWindowStopsTheUpgrade() {
        QFETCH(int, framesBeforeClosing);
        QVERIFY(load(10 * 256));
        answerFrames(1);
        f->eachStep = [&] {
            const int frames = int(f->frames().size());
            if (framesBeforeClosing < 0 ? f->link.clock->now() > 1000.5 : frames == framesBeforeClosing)
                f->upgrade.cancel();
        };
        QCOMPARE(f->upgrade.run(), Outcome::Cancelled);
        QCOMPARE(f->frames().size(), qsizetype(qMax(0, framesBeforeClosing)));
        QVERIFY(!f->link.link.SendSuspended());
        QVERIFY(f->prompter.messages.isEmpty());
        QVERIFY(!f->link.link.queuedLines().contains(FirmwareUpgrade::CloseLine));
        f->link.link.SendCommand(QStringLiteral("CC0907"));
        QCOMPARE(f->link.sent().last(), QStringLiteral("CC0907"));
    }

    void linkDownRefusesTheUpgrade() {
        const QString path = f->file(100);
        f->link.clock->advance(40);
        f->link.link.linkTick();
        f->link.link.ClearSendQueue(); // its keep-alive
        QVERIFY(!f->link.link.LinkUp());
        QVERIFY(f->upgrade.loadFile(path)); // loading checks the link in the window, not here
        QCOMPARE(f->upgrade.run(), Outcome::NotStarted);
        QCOMPARE(f->prompter.texts(), QStringList{TransferText::LinkDown});
        QCOMPARE(f->prompter.messages.first().icon, MsgIcon::Information);
        QVERIFY(f->link.sent().isEmpty());
        QVERIFY(f->writes().isEmpty());
    }

    // A refused file leaves the image loaded before; nothing reaches the switch.
    void refusedFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qsizetype>("size"); // -1: no such file
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("262144 bytes") << "big.bin" << qsizetype(262144) << TransferText::FirmwareTooLarge
                                      << TransferText::TooLargeTitle;
        QTest::newRow("cannot be read") << "missing.bin" << qsizetype(-1) << QString() << QString();
    }
    void refusedFiles() {
        QFETCH(QString, name);
        QFETCH(qsizetype, size);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QVERIFY(load(10));
        const QString path = size < 0 ? f->directory.filePath(name) : f->file(size, name);
        QVERIFY(!f->upgrade.loadFile(path));
        QCOMPARE(f->prompter.messages.size(), 1);
        if (message.isEmpty())
            QVERIFY(f->prompter.lastText().contains(name));
        else
            QCOMPARE(f->prompter.lastText(), message);
        QCOMPARE(f->prompter.messages.first().title, title);
        QCOMPARE(f->upgrade.image()->bytes().size(), qsizetype(256));
        QVERIFY(f->writes().isEmpty());
    }

    void largestImageIsAccepted() {
        QVERIFY(load(262143));
        QCOMPARE(f->upgrade.image()->frameCount(), 1024);
        QVERIFY(f->prompter.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FirmwareUpgradeTest)
#include "tst_FirmwareUpgrade.moc"
