#include "link/SwitchMessage.h"
#include "transfer/TransferFixture.h"
#include "transfer/TransferTexts.h"
#include "transfer/VoiceDownload.h"

#include <QtTest>

using namespace pabx;
using Outcome = VoiceDownload::Outcome;

namespace {
bool isBlock(const QByteArray& write) {
    return write.size() == VoiceImage::BlockBytes;
}
QString lineOf(const QByteArray& write) {
    return QString::fromLatin1(write).chopped(1);
}
} // namespace

// The voice download on the console's link with a fake switch: the erase and write phases, the
// blocks paced by the transport, the state box, and what stops it.
class VoiceDownloadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TransferFixture> f;

    // A switch that reports both phases: erase started and done at once, the write started with
    // its echo; `reportWriteDone` adds the end of the write after the last block.
    void answerPhases(int expectedBlocks = -1) {
        f->onWrite = [this, expectedBlocks, blocks = 0](const QByteArray& write) mutable {
            if (isBlock(write)) {
                if (++blocks == expectedBlocks)
                    f->link.transport.feedLine(QStringLiteral("CC030C02OK"));
                return;
            }
            const QString line = lineOf(write);
            if (line.startsWith(QStringLiteral("CC030B"))) {
                f->link.transport.feedLine(line);
                f->link.transport.feedLine(line + QStringLiteral("OK"));
            } else if (line.startsWith(QStringLiteral("CC030C"))) {
                f->link.transport.feedLine(line);
            }
        };
    }
    QStringList lines() const {
        QStringList lines;
        for (const QByteArray& write : f->writes())
            if (!isBlock(write))
                lines.append(lineOf(write));
        return lines;
    }
    QByteArray blocksSent() const {
        QByteArray bytes;
        for (const QByteArray& write : f->writes())
            if (isBlock(write))
                bytes.append(write);
        return bytes;
    }

private slots:
    void init() { f = std::make_unique<test::TransferFixture>(); }
    void cleanup() { f.reset(); }

    void selfRecordedPromptEndToEnd() {
        const QString path = f->file(5000);
        answerPhases(2);
        QCOMPARE(f->voice.download(VoiceKind::SelfRecorded, path), Outcome::Sent);
        f->settle(); // the switch reports the end of its write later

        // the keep-alive is the first line after the blocks
        QCOMPARE(lines().mid(0, 3), (QStringList{"CC030B02", "CC030C0202", KeepAliveLine}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray expected = file.readAll();
        expected.append(2 * 4096 - expected.size(), '\0');
        QCOMPARE(blocksSent(), expected);
        QVERIFY(!f->link.link.SendSuspended());
        QCOMPARE(f->voice.stateText(), QStringList({TransferText::EraseStarted, TransferText::EraseDone,
                                                    TransferText::WriteStarted, TransferText::WriteDone})
                                           .join(QLatin1Char('\n')));
        QVERIFY(f->prompter.messages.isEmpty());
    }

    // One block in flight on TCP (the next one waits for the send to complete); an empty output
    // buffer on the serial port. The link-alive time is refreshed before every block.
    void blocksArePacedByTheTransport_data() {
        QTest::addColumn<LinkKind>("kind");
        QTest::newRow("TCP") << LinkKind::Network;
        QTest::newRow("serial") << LinkKind::Serial;
    }
    void blocksArePacedByTheTransport() {
        QFETCH(LinkKind, kind);
        f.reset(); // one fake clock at a time
        f = std::make_unique<test::TransferFixture>(kind);
        const QString path = f->file(10 * 4096 + 5); // 11 blocks
        answerPhases();
        auto phases = f->onWrite;
        int steps = 0, blocksInFlight = 0, staleAliveTimes = 0;
        bool busy = false;
        f->onWrite = [&](const QByteArray& write) {
            phases(write);
            if (!isBlock(write))
                return;
            blocksInFlight += busy ? 1 : 0;
            // written in the step before this one, right after the alive time was set
            staleAliveTimes += f->link.clock->now() - *f->link.link.LastAliveTime() > f->step_ + 0.5 ? 1 : 0;
            busy = true;
        };
        f->eachStep = [&] {
            if (busy && ++steps % 3 != 0)
                return; // the transport takes three steps per block, lines pass at once
            busy = false;
            if (kind == LinkKind::Network)
                f->link.transport.completeSend();
            else
                f->link.transport.pendingOutput = 0;
        };
        f->transportKeepsUp = false;
        f->step_ = 5; // long steps: without the refreshed alive time the link would fall
        QCOMPARE(f->voice.download(VoiceKind::SelfRecorded, path), Outcome::Sent);
        f->settle();
        QCOMPARE(blocksSent().size(), qsizetype(11 * 4096));
        QCOMPARE(blocksInFlight, 0);
        QCOMPARE(staleAliveTimes, 0);
        QVERIFY(f->link.link.LinkUp());
    }

    // A file that does not fit its kind, or cannot be read, is refused before anything is sent.
    void refusedFiles_data() {
        QTest::addColumn<VoiceKind>("kind");
        QTest::addColumn<qsizetype>("size");  // -1: no such file
        QTest::addColumn<QString>("message"); // empty: the file's name appears in the message
        QTest::addColumn<QString>("title");
        QTest::newRow("self-recorded too large")
            << VoiceKind::SelfRecorded << qsizetype(1048577) << TransferText::VoiceTooLarge
            << TransferText::TooLargeTitle;
        QTest::newRow("fixed one byte short")
            << VoiceKind::Fixed << qsizetype(1003519) << TransferText::FixedVoiceWrong
            << TransferText::FileErrorTitle;
        QTest::newRow("cannot be read") << VoiceKind::Fixed << qsizetype(-1) << QString() << QString();
    }
    void refusedFiles() {
        QFETCH(VoiceKind, kind);
        QFETCH(qsizetype, size);
        QFETCH(QString, message);
        QFETCH(QString, title);
        const QString path = size < 0 ? f->directory.filePath("voice.pcm") : f->file(size, "voice.pcm");
        QCOMPARE(f->voice.download(kind, path), Outcome::NotStarted);
        QCOMPARE(f->prompter.messages.size(), 1);
        if (message.isEmpty())
            QVERIFY(f->prompter.lastText().contains("voice.pcm"));
        else
            QCOMPARE(f->prompter.lastText(), message);
        QCOMPARE(f->prompter.messages.first().title, title);
        QVERIFY(f->link.sent().isEmpty());
        QVERIFY(f->writes().isEmpty());
    }

    void fixedVoiceSetIsSentWhole() {
        const QString path = f->file(1003520);
        answerPhases();
        QCOMPARE(f->voice.download(VoiceKind::Fixed, path), Outcome::Sent);
        QCOMPARE(lines().mid(0, 2), (QStringList{"CC030B00", "CC030C00"}));
        QCOMPARE(blocksSent().size(), qsizetype(1003520));
    }

    // Closing the window abandons the download wherever it stands and resumes the send queue; a
    // switch that never reports a phase keeps the window waiting until then.
    void closingTheWindowAbandonsTheDownload_data() {
        QTest::addColumn<bool>("switchReports");
        QTest::addColumn<int>("blocksBeforeClosing");
        QTest::newRow("erase never reported") << false << 0;
        QTest::newRow("after three blocks") << true << 3;
    }
    void closingTheWindowAbandonsTheDownload() {
        QFETCH(bool, switchReports);
        QFETCH(int, blocksBeforeClosing);
        const QString path = f->file(20 * 4096);
        if (switchReports)
            answerPhases();
        f->eachStep = [&] {
            const bool due = switchReports ? blocksSent().size() == blocksBeforeClosing * 4096
                                           : f->link.clock->now() > 1000 + 600;
            if (due)
                f->voice.cancel();
        };
        f->step_ = switchReports ? 0.05 : 1;
        QCOMPARE(f->voice.download(VoiceKind::SelfRecorded, path), Outcome::Cancelled);
        QCOMPARE(blocksSent().size(), qsizetype(blocksBeforeClosing) * 4096);
        QVERIFY(!f->link.link.SendSuspended());
        QVERIFY(f->prompter.messages.isEmpty());
        QCOMPARE(lines().filter(QStringLiteral("CC030C")).isEmpty(), !switchReports); // the write announced?
    }

    // A block the transport refuses leaves the switch's voice memory incomplete: the download
    // stops and says so, and the send queue works again.
    void aRefusedBlockStopsTheDownload() {
        const QString path = f->file(8 * 4096);
        answerPhases();
        auto phases = f->onWrite;
        f->onWrite = [&](const QByteArray& write) {
            phases(write);
            if (isBlock(write) && blocksSent().size() == 2 * 4096)
                f->link.transport.refuseWrites = true;
        };
        QCOMPARE(f->voice.download(VoiceKind::SelfRecorded, path), Outcome::Broken);
        QCOMPARE(blocksSent().size(), qsizetype(2 * 4096));
        QCOMPARE(f->prompter.texts(), QStringList{TransferText::VoiceSendBroken});
        QCOMPARE(f->prompter.messages.first().icon, MsgIcon::Error);
        QVERIFY(!f->link.link.SendSuspended());
    }

    void stateBox_data() {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("eraseDone");
        QTest::addColumn<bool>("writeStarted");
        const QString idle = TransferText::StateIdle + "\n";
        QTest::newRow("the first report replaces the idle text")
            << QStringList{"CC030B02"} << true << TransferText::EraseStarted << false << false;
        QTest::newRow("erase done is added")
            << QStringList{"CC030B02", "CC030B02OK"} << true
            << TransferText::EraseStarted + "\n" + TransferText::EraseDone << true << false;
        QTest::newRow("OK anywhere in the line")
            << QStringList{"CC030BOK02"} << true << idle + "\n" + TransferText::EraseDone << true << false;
        QTest::newRow("write started and done")
            << QStringList{"CC030C0202", "CC030C0202OK"} << true
            << idle + "\n" + TransferText::WriteStarted + "\n" + TransferText::WriteDone << false << true;
        QTest::newRow("other phases change nothing")
            << QStringList{"CC030A", "CC03", "CC030DOK"} << true << idle << false << false;
        QTest::newRow("box not shown: only the flags")
            << QStringList{"CC030B02OK", "CC030C0202"} << false << idle << true << true;
    }
    void stateBox() {
        QFETCH(QStringList, reports);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(bool, eraseDone);
        QFETCH(bool, writeStarted);
        f->voice.resetStateText();
        f->voice.setStateBoxShown(shown);
        for (const QString& report : reports)
            f->link.receive(report);
        QCOMPARE(f->voice.stateText(), text);
        QCOMPARE(f->voice.eraseDone(), eraseDone);
        QCOMPARE(f->voice.writeStarted(), writeStarted);
    }

    // Type 03 goes to the upgrade while its reply mode is on, to the voice download otherwise.
    void upgradeReplyModeTakesTheReports() {
        f->voice.resetStateText();
        f->replies.setUpgradeMode(true);
        f->link.receive(QStringLiteral("CC030B02OK"));
        QVERIFY(!f->voice.eraseDone());
        f->replies.setUpgradeMode(false);
        f->link.receive(QStringLiteral("CC030B02OK"));
        QVERIFY(f->voice.eraseDone());
    }

    void choosingThePromptSendsIt() {
        f->voice.choosePrompt(true);
        f->voice.choosePrompt(false);
        QCOMPARE(f->link.sent(), (QStringList{"CC124401", "CC124400"}));
    }
};

QTEST_GUILESS_MAIN(VoiceDownloadTest)
#include "tst_VoiceDownload.moc"
