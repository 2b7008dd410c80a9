// Ticket forwarding as the console runs it: to the simulator's forwarding peer over TCP (tickets
// once and in order, the peer's lines to the switch, reconnection after the peer goes away), and
// to a serial port played by a pseudo-terminal.
#include "SimEndpoints.h"
#include "SimForwardPeer.h"
#include "SwitchSimulator.h"
#include "app/CommandIds.h"
#include "app/Console.h"
#include "app/frmMain.h"
#include "commsetup/frmCommSetup.h"
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "link/LinkTexts.h"
#include "link/MessageDispatcher.h"
#include "link/SwitchLink.h"
#include "link/TicketForwarder.h"
#include "operators/CurrentOperator.h"
#include "operators/Rights.h"
#include "support/FakeClock.h"
#include "support/FakeTicketStore.h"
#include "support/LinkFixture.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QApplication>
#include <QRadioButton>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace pabx;
using namespace pabx::sim;

namespace {
constexpr int WaitMs = 5000;

QStringList forwardedLines(const QStringList& tickets) {
    QStringList lines;
    for (const QString& ticket : tickets)
        lines.append(QString::fromLatin1(forwardedTicketText(ticket)).chopped(2));
    return lines;
}

// The far end of a serial line: a pseudo-terminal whose device the console opens as its port.
class PeerTerminal {
public:
    PeerTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        device_ = QString::fromLocal8Bit(::ptsname(master_));
        // Kept open so the line stays up, and raw so nothing is echoed or translated.
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        termios raw{};
        ::tcgetattr(slave_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
    ~PeerTerminal() {
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
    }
    bool ok() const { return slave_ >= 0; }
    const QString& device() const { return device_; }
    QByteArray read() {
        char buffer[1024];
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        return count > 0 ? QByteArray(buffer, qsizetype(count)) : QByteArray();
    }
    void write(const QByteArray& bytes) {
        QCOMPARE(::write(master_, bytes.constData(), size_t(bytes.size())), bytes.size());
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString device_;
};
} // namespace

class ForwardingEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void consoleForwardsToTheSimulatorsPeer() {
        test::ScopedFakeClock clock;
        test::ScriptedPrompter prompter;
        test::TempInstallation dir;
        QVERIFY2(dir.ok(), qPrintable(dir.error()));
        closeDatabases(); // the console opens them itself
        SimOptions options;
        options.seed = 18;
        options.firstSerial = 0x40;
        SwitchSimulator simulator(options);
        installReplyTables(simulator);
        SimTcpServer server(simulator);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        SimForwardPeer peer;
        QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
        const quint16 peerPort = peer.port();
        SaveClass settings(dir.path());
        settings.writeLong(LongSlot::LinkKind, -1);
        settings.writeString(StringSlot::SwitchHost, "127.0.0.1");
        settings.writeLong(LongSlot::NetworkPort, server.port());
        settings.writeLong(LongSlot::ForwardTransport, 2);
        settings.writeString(StringSlot::ForwardPeerHost, "127.0.0.1");
        settings.writeLong(LongSlot::ForwardPeerPort, peerPort);
        settings.writeLong(LongSlot::ForwardContent, 2);

        Console console(dir.path());
        QVERIFY(console.start());
        test::FakeTicketStore store;
        console.dispatcher().setTicketStore(&store);
        SwitchLink& link = console.link();
        QCOMPARE(console.window().paneText(Pane::Forwarding),
                 LinkText::ForwardingNetworkPrefix + "127.0.0.1:" + QString::number(peerPort));
        QTRY_VERIFY_WITH_TIMEOUT(peer.hasClient() && server.hasClient(), WaitMs);

        // "通讯设置" shows these settings while the main window waits.
        currentOperator().rights.insert(Right::CommSettings, true);
        console.window().ExecuteCommand(Command::CommSettings);
        auto* settingsDialog = console.window().findChild<frmCommSetup*>();
        QVERIFY(settingsDialog && settingsDialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), settingsDialog);
        QVERIFY(settingsDialog->rbnNetRetrans->isChecked() && settingsDialog->rbnExtForm->isChecked());
        settingsDialog->reject();

        // Three tickets; the store refuses the second once, so the switch sends it again.
        store.results.enqueue(TicketStoreResult::Stored);
        store.results.enqueue(TicketStoreResult::Failed);
        const QStringList tickets{simulator.queueTicket(), simulator.queueTicket(), simulator.queueTicket()};
        QTRY_COMPARE_WITH_TIMEOUT(store.offered.size(), 2, WaitMs);
        clock->advance(5);
        simulator.tick(); // the resend
        QTRY_COMPARE_WITH_TIMEOUT(simulator.acknowledgedTickets(), 3, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(peer.receivedLines(), forwardedLines(tickets), WaitMs);

        // The peer's extension commands reach the switch with the port in place of the number.
        peer.sendLine("CC0909");
        peer.sendLine("CC22039999FFFF03");
        peer.sendLine("CC22038001FFFF03");
        QTRY_VERIFY_WITH_TIMEOUT(simulator.receivedLines().contains("CC2203000103"), WaitMs);
        QVERIFY(!simulator.receivedLines().contains("CC0909FFFF03"));
        // The unknown extension is noted in pane 3, never in a box that would hold reception up.
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(console.window().paneText(Pane::Forwarding),
                 LinkText::peerLineDropped("CC22039999FFFF03", QStringLiteral("弹性号码不存在，请核对！")));

        // The peer goes away and comes back: the supervision reconnects, and tickets flow again.
        peer.close();
        QTRY_VERIFY_WITH_TIMEOUT(!peer.hasClient(), WaitMs);
        const QString whileDown = simulator.queueTicket();
        QTRY_COMPARE_WITH_TIMEOUT(simulator.acknowledgedTickets(), 4, WaitMs);
        QVERIFY(peer.listen(QHostAddress::LocalHost, peerPort));
        simulator.sendLine("CC0909");
        QTRY_VERIFY_WITH_TIMEOUT((link.linkTick(), peer.hasClient()), WaitMs);
        const QString afterwards = simulator.queueTicket();
        QTRY_COMPARE_WITH_TIMEOUT(peer.receivedLines().size(), 4, WaitMs);
        QCOMPARE(peer.receivedLines().last(), forwardedLines({afterwards}).first());
        QVERIFY(!peer.receivedLines().contains(forwardedLines({whileDown}).first())); // not kept for later
    }

    void serialForwardingThroughAPseudoTerminal() {
        PeerTerminal terminal;
        if (!terminal.ok())
            QSKIP("No pseudo-terminal here");
        qputenv("PABX_SERIAL_PORT_3", terminal.device().toLocal8Bit());
        test::LinkFixture f;
        test::FakeTicketStore store;
        f.dispatcher.setTicketStore(&store);
        const SaveClass settings(f.settingsDirectory);
        settings.writeLong(LongSlot::ForwardTransport, 1);
        settings.writeLong(LongSlot::ForwardSerialPort, 3);
        settings.writeString(StringSlot::ForwardLineSettings, "9600,N,8,1");
        settings.writeLong(LongSlot::ForwardContent, 1);
        const std::unique_ptr<TicketForwarder> forwarder = RetransSetupInit(settings, f.link, {});
        f.link.setForwarding(forwarder.get());
        QCOMPARE(forwarder->paneText(), LinkText::ForwardingSerialPrefix + "3");

        const QString ticket = QStringLiteral("CC6512") + QString(82, QLatin1Char('0'));
        f.receive(ticket);
        QByteArray received;
        QTRY_VERIFY_WITH_TIMEOUT((received += terminal.read(), received.endsWith("\r\n")), WaitMs);
        QCOMPARE(received, forwardedTicketText(ticket));

        terminal.write("CC0909\r");
        QTRY_VERIFY_WITH_TIMEOUT((f.link.receiveTick(), f.link.queuedLines().contains("CC0909")), WaitMs);
        qunsetenv("PABX_SERIAL_PORT_3");
    }
};

QTEST_MAIN(ForwardingEndToEndTest)
#include "tst_ForwardingEndToEnd.moc"
