/*
 * Runs the firmware upgrade and the voice download against a SwitchSimulator attached to the
 * fixture's fake transport. Each console write is forwarded to the simulator, whole or in
 * fixed-size pieces. The simulator's options drop or corrupt echoes, or stop them from a given
 * frame. After each run, SimTransfers holds the bytes the simulator assembled and writes them into
 * the fixture's temporary directory. Those bytes, in memory and on disk, are compared with the
 * image the console built.
 */
#include "SimOptions.h"
#include "SimTransfers.h"
#include "SwitchSimulator.h"
#include "params/SimLinkEndpoint.h"
#include "transfer/TransferFixture.h"
#include "transfer/TransferTexts.h"

#include <QtTest>

using namespace pabx;

namespace {
// Returns an empty array when the file cannot be opened, so a missing file never equals a
// non-empty image.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Both transfers against the switch simulator over the console's own link: what the simulator
// stores is compared byte for byte with what the console meant to send.
class TransferEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TransferFixture> f;
    std::unique_ptr<sim::SwitchSimulator> simulator;
    std::unique_ptr<test::SimLinkEndpoint> endpoint;
    // Shared with the simulator by installTransfers; cleanup drops the simulator, then this, then
    // the fixture.
    std::shared_ptr<sim::SimTransfers> transfers;

    // The console's writes reach the simulator in pieces of at most `chunk` bytes (0: whole).
    void connectSimulator(sim::SimOptions options, int chunk = 0) {
        // A fixed seed makes the simulator's randomness repeatable, so the same echoes are lost or
        // corrupted on every run.
        options.seed = 5;
        // The simulator writes received files into the fixture's temporary directory, where
        // firmwareFile and voiceFile look for them.
        options.transferDir = f->directory.path();
        simulator = std::make_unique<sim::SwitchSimulator>(options);
        sim::installReplyTables(*simulator);
        transfers = sim::installTransfers(*simulator);
        endpoint = std::make_unique<test::SimLinkEndpoint>(f->link.transport);
        simulator->attach(endpoint.get());
        f->onWrite = [this, chunk](const QByteArray& write) {
            // For a 20-byte write with chunk 7, the pieces start at 0, 7 and 14 and have 7, 7 and
            // 6 bytes; mid trims the last piece.
            const qsizetype piece = chunk > 0 ? chunk : write.size();
            for (qsizetype at = 0; at < write.size(); at += piece)
                simulator->receive(endpoint.get(), write.mid(at, piece));
        };
    }
    QString firmwareFile() const { return f->directory.filePath(sim::SimTransfers::FirmwareFile); }
    QString voiceFile() const { return f->directory.filePath(sim::SimTransfers::VoiceFile); }

private slots:
    void init() { f = std::make_unique<test::TransferFixture>(); }
    void cleanup() {
        simulator.reset();
        transfers.reset();
        f.reset();
    }

    void upgrade_data() {
        QTest::addColumn<qsizetype>("fileSize");
        QTest::addColumn<int>("dropEvery");
        QTest::addColumn<int>("corruptEvery");
        QTest::addColumn<int>("stopAtFrame");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<bool>("completes");
        // 262143 bytes, the largest image the upgrade accepts.
        QTest::newRow("largest image") << qsizetype(262143) << 0 << 0 << -1 << 0 << true;
        QTest::newRow("frames arriving in pieces") << qsizetype(5000) << 0 << 0 << -1 << 7 << true;
        QTest::newRow("every third echo lost") << qsizetype(5000) << 3 << 0 << -1 << 0 << true;
        QTest::newRow("every fourth echo wrong") << qsizetype(5000) << 0 << 4 << -1 << 0 << true;
        // Frames 0 to 4 are echoed, then frame 5 is sent six times without an echo, so the
        // simulator receives 5 + 6 = 11 frames.
        QTest::newRow("no echo from frame 5 on") << qsizetype(5000) << 0 << 0 << 5 << 0 << false;
    }
    void upgrade() {
        QFETCH(qsizetype, fileSize);
        QFETCH(int, dropEvery);
        QFETCH(int, corruptEvery);
        QFETCH(int, stopAtFrame);
        QFETCH(int, chunk);
        QFETCH(bool, completes);
        sim::SimOptions options;
        options.echoDropEvery = dropEvery;
        options.echoCorruptEvery = corruptEvery;
        options.echoStopAtFrame = stopAtFrame;
        connectSimulator(options, chunk);
        f->replies.setUpgradeMode(true);
        QVERIFY(f->upgrade.loadFile(f->file(fileSize)));
        const QByteArray image = f->upgrade.image()->bytes();

        const auto outcome = f->upgrade.run();
        f->settle(); // "CC05FF" reaches the switch

        // Only the stop row is expected to fail; lost or wrong echoes must still end in a complete
        // upgrade.
        QCOMPARE(outcome, completes ? FirmwareUpgrade::Outcome::Completed : FirmwareUpgrade::Outcome::Failed);
        if (completes) {
            QCOMPARE(transfers->firmware(), image);
            QCOMPARE(readFile(firmwareFile()), image);
            QVERIFY(f->prompter.messages.isEmpty());
            // lost and wrong echoes were made good by sending the frame again
            QCOMPARE(transfers->framesReceived() > f->upgrade.image()->frameCount(),
                     dropEvery + corruptEvery > 0);
        } else {
            // A failed upgrade leaves no firmware file behind.
            QVERIFY(!QFile::exists(firmwareFile()));
            QCOMPARE(transfers->framesReceived(), stopAtFrame + 6);
            QCOMPARE(f->prompter.texts(), QStringList{TransferText::UpgradeFailed});
        }
        QVERIFY(!f->link.link.SendSuspended());
        QVERIFY(f->link.link.LinkUp());
    }

    void voice_data() {
        QTest::addColumn<VoiceKind>("kind");
        QTest::addColumn<qsizetype>("fileSize");
        QTest::addColumn<LinkKind>("link");
        QTest::newRow("self-recorded over TCP")
            << VoiceKind::SelfRecorded << qsizetype(10000) << LinkKind::Network;
        QTest::newRow("fixed set over serial") << VoiceKind::Fixed << qsizetype(1003520) << LinkKind::Serial;
    }
    void voice() {
        QFETCH(VoiceKind, kind);
        QFETCH(qsizetype, fileSize);
        QFETCH(LinkKind, link);
        f.reset(); // one fake clock at a time
        f = std::make_unique<test::TransferFixture>(link);
        connectSimulator({});
        const QString path = f->file(fileSize);
        // Clears earlier state texts, so the comparison below sees only this download's four texts
        // joined by newlines.
        f->voice.resetStateText();

        QCOMPARE(f->voice.download(kind, path), VoiceDownload::Outcome::Sent);
        f->settle(); // the end of the write is reported later

        // The expected bytes are those of a VoiceImage built for this kind from the same file, not
        // the raw file contents.
        const VoiceImage image(kind, readFile(path));
        QCOMPARE(transfers->voice(), image.bytes());
        QCOMPARE(readFile(voiceFile()), image.bytes());
        QCOMPARE(f->voice.stateText(), QStringList({TransferText::EraseStarted, TransferText::EraseDone,
                                                    TransferText::WriteStarted, TransferText::WriteDone})
                                           .join(QLatin1Char('\n')));
        QVERIFY(!f->link.link.SendSuspended());
    }

    // A switch whose upgrade was abandoned takes lines again a few seconds later, so a voice
    // download can follow a failed upgrade.
    void voiceAfterAnAbandonedUpgrade() {
        sim::SimOptions options;
        // Every echo is lost, so the upgrade is bound to fail.
        options.echoDropEvery = 1;
        connectSimulator(options);
        f->replies.setUpgradeMode(true);
        QVERIFY(f->upgrade.loadFile(f->file(100)));
        QCOMPARE(f->upgrade.run(), FirmwareUpgrade::Outcome::Failed);
        // Waiting one second past the simulator's idle time lets the abandoned upgrade lapse
        // before the download.
        f->settle(sim::SimTransfers::IdleSeconds + 1);
        // With upgrade mode off, replies go to the voice download instead of the upgrade.
        f->replies.setUpgradeMode(false);
        f->eachStep = [this] {
            if (f->link.clock->now() > 1100)
                f->voice.cancel(); // a switch still deaf to lines would keep the window waiting
        };
        QCOMPARE(f->voice.download(VoiceKind::SelfRecorded, f->file(100, "voice.pcm")),
                 VoiceDownload::Outcome::Sent);
        f->settle();
        // The simulator holds 4096 bytes, not the file's 100, so the whole download reached it
        // after the failed upgrade.
        QCOMPARE(transfers->voice().size(), qsizetype(4096));
    }
};

QTEST_GUILESS_MAIN(TransferEndToEndTest)
#include "tst_TransferEndToEnd.moc"
