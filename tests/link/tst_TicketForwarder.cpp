// Ticket forwarding on a fake transport: the forwarded line, the three content modes, the peer's
// buffer, the set-up at start and the pane texts.
#include "core/SaveClass.h"
#include "link/LinkTexts.h"
#include "link/SerialLine.h"
#include "link/TicketForwarder.h"
#include "support/FakeTicketStore.h"
#include "support/LinkFixture.h"

#include <QtTest>

using namespace pabx;

namespace {
// An 88-character ticket line with the given serial.
QString ticket(const QString& serial) {
    return QStringLiteral("CC65") + serial +
           QStringLiteral(
               "2612140830000000008001FFFF00FFFF013912345678FFFFFFFFFFFF00020500140000000A00000000");
}

// Translates only the extension numbers 8001 (port 0) and 8002 (port 1); 9999 is unknown.
PeerCommand byNumber(const QString& line) {
    // Only CC2203 commands are translated; anything else returns an empty command, which the
    // by-number mode drops without a note.
    if (!line.startsWith(QLatin1String("CC2203")))
        return {};
    // Characters 6–13 hold the F-padded extension number, which is replaced by a four-digit port.
    // For example, "CC22038002FFFF03" becomes "CC2203" + "0001" + "03" = "CC2203000103".
    const QString number = line.mid(6, 8);
    if (number == QLatin1String("8001FFFF"))
        return {line.left(6) + "0000" + line.mid(14), {}};
    if (number == QLatin1String("8002FFFF"))
        return {line.left(6) + "0001" + line.mid(14), {}};
    // No line plus a message: the forwarder drops the command and shows this message in pane 3.
    return {{}, QStringLiteral("弹性号码不存在，请核对！")};
}

// The console's link with a forwarder on a fake peer transport (connected).
struct ForwardFixture : test::LinkFixture {
    explicit ForwardFixture(RetransContent content = RetransContent::TicketsOnly,
                            RetransTransport transport = RetransTransport::Network) {
        RetransConfig config;
        config.transport = transport;
        config.content = content;
        config.peerHost = QStringLiteral("127.0.0.1");
        config.peerPort = 8800;
        // The forwarder takes ownership of the transport, so peer is only an observer pointer
        // taken before the move. It stays usable while forwarder lives.
        auto owned = std::make_unique<test::FakeTransport>();
        peer = owned.get();
        peer->connected = true;
        forwarder = std::make_unique<TicketForwarder>(config, std::move(owned), link, byNumber);
        // Forwarding is wired into the link and the store into the dispatcher, so receive() stores
        // each ticket and hands it on to the peer.
        link.setForwarding(forwarder.get());
        dispatcher.setTicketStore(&store);
    }
    // Lines the peer sends; each receive tick passes at most one on.
    void peerSends(const QByteArray& bytes) { peer->feed(bytes); }

    test::FakeTransport* peer;
    std::unique_ptr<TicketForwarder> forwarder;
    test::FakeTicketStore store;
};
} // namespace

class TicketForwarderTest : public QObject {
    Q_OBJECT
private slots:
    void forwardedTicketLine() {
        const QByteArray text = forwardedTicketText(ticket("4A"));
        // The forwarded text is "T ", the line without its "CC65" prefix (84 characters), then CR
        // LF, giving 88 bytes.
        QCOMPARE(text, "T " + ticket("4A").mid(4).toLatin1() + "\r\n");
        QCOMPARE(text.size(), 2 + 84 + 2);
        // A longer line is cut after its character 88.
        QCOMPARE(forwardedTicketText(ticket("4A") + "XYZ"), text);
    }

    // Every ticket reaches the peer once and in order, repeats and refused stores included.
    void ticketsReachThePeerOnceInOrder() {
        // One store result succeeds and one fails. Even so, each serial is written to the peer
        // exactly once and in arrival order, and repeated serials are not sent again.
        ForwardFixture f;
        f.store.results.enqueue(TicketStoreResult::Stored);
        f.store.results.enqueue(TicketStoreResult::Failed);
        for (const char* serial : {"01", "01", "02", "02", "03"})
            f.receive(ticket(serial));
        QCOMPARE(f.peer->writtenTexts(),
                 (QStringList{forwardedTicketText(ticket("01")), forwardedTicketText(ticket("02")),
                              forwardedTicketText(ticket("03"))}));
    }

    // A ticket that arrives while the peer is down is not kept for later.
    void peerDownDropsTheTicket() {
        // The ticket is still stored, as the two commits show; only the peer copy is lost while
        // the transport is down.
        ForwardFixture f;
        f.peer->connected = false;
        f.receive(ticket("01"));
        f.peer->connected = true;
        f.receive(ticket("02"));
        QCOMPARE(f.peer->writtenTexts(), QStringList{forwardedTicketText(ticket("02"))});
        QCOMPARE(f.store.committed.size(), 2);
    }

    void contentModes_data() {
        QTest::addColumn<int>("content");
        QTest::addColumn<QString>("peerLine");
        QTest::addColumn<QString>("toSwitch"); // empty: nothing
        QTest::addColumn<QString>("note");     // pane 3 afterwards, empty: unchanged
        const int none = int(RetransContent::TicketsOnly), pass = int(RetransContent::PassLines),
                  number = int(RetransContent::ByNumber);
        // TicketsOnly never reads the peer. PassLines sends commands unchanged after dropping a
        // leading LF, and notes non-commands and blanks in pane 3. ByNumber translates through
        // byNumber and drops untranslatable lines, noting only those with a message. An empty line
        // is ignored without a note.
        QTest::newRow("tickets only: nothing is read") << none << "CC0909"
                                                       << ""
                                                       << "";
        QTest::newRow("as it is: keep-alive") << pass << "CC0909"
                                              << "CC0909"
                                              << "";
        QTest::newRow("as it is: by-number command unchanged") << pass << "CC22038001FFFF03"
                                                               << "CC22038001FFFF03"
                                                               << "";
        QTest::newRow("as it is: LF of CR LF dropped") << pass << "\nCC0909"
                                                       << "CC0909"
                                                       << "";
        QTest::newRow("as it is: not a command")
            << pass << "hello"
            << "" << LinkText::peerLineDropped("hello", LinkText::PeerLineNotCommand);
        QTest::newRow("as it is: blank in the payload")
            << pass << "CC22 03"
            << "" << LinkText::peerLineDropped("CC22 03", LinkText::PeerLineNotCommand);
        QTest::newRow("as it is: empty line") << pass << ""
                                              << ""
                                              << "";
        QTest::newRow("by number: grade") << number << "CC22038002FFFF03"
                                          << "CC2203000103"
                                          << "";
        QTest::newRow("by number: after CR LF") << number << "\nCC22038001FFFF05"
                                                << "CC2203000005"
                                                << "";
        QTest::newRow("by number: keep-alive dropped") << number << "CC0909"
                                                       << ""
                                                       << "";
        QTest::newRow("by number: unknown extension")
            << number << "CC22039999FFFF03"
            << ""
            << LinkText::peerLineDropped("CC22039999FFFF03", QStringLiteral("弹性号码不存在，请核对！"));
    }
    void contentModes() {
        QFETCH(int, content);
        QFETCH(QString, peerLine);
        QFETCH(QString, toSwitch);
        QFETCH(QString, note);
        ForwardFixture f{RetransContent(content)};
        f.forwarder->open();
        const QString paneBefore = f.forwarder->paneText();
        // The monitor is switched on before the peer line arrives so that a dropped line is logged
        // there. paneBefore is taken after open, so only the drop can change pane 3.
        f.link.setMonitorOn(true);
        f.peerSends(peerLine.toLatin1() + '\r');
        f.link.receiveTick();
        QCOMPARE(f.link.queuedLines(), toSwitch.isEmpty() ? QStringList() : QStringList{toSwitch});
        QCOMPARE(f.forwarder->paneText(), note.isEmpty() ? paneBefore : note);
        // A dropped line is noted in the signal monitor as well.
        QCOMPARE(f.link.monitorLog().rowCount(), note.isEmpty() ? 0 : 1);
        if (!note.isEmpty())
            QCOMPARE(f.link.monitorLog().cellText(0, SignalMonitorLog::ReceivedColumn), note);
        if (content == int(RetransContent::TicketsOnly))
            QCOMPARE(f.peer->incoming, peerLine.toLatin1() + '\r'); // never read
    }

    void onePeerLinePerReceiveTick() {
        ForwardFixture f(RetransContent::PassLines);
        // Both lines arrive in one read, yet each receiveTick passes on only one; the third tick
        // finds nothing left.
        f.peerSends("CC0909\r\nCC1200\r\n");
        f.link.receiveTick();
        QCOMPARE(f.link.queuedLines(), QStringList{"CC0909"});
        f.link.receiveTick();
        QCOMPARE(f.link.queuedLines(), (QStringList{"CC0909", "CC1200"}));
        f.link.receiveTick();
        QCOMPARE(f.link.queuedLines().size(), 2);
    }

    void peerGarbageIsBounded() {
        ForwardFixture f(RetransContent::PassLines);
        // 257 characters without a CR exceed the 256 limit and are discarded, so the next command
        // is read on its own rather than joined to the junk.
        f.peerSends(QByteArray(257, 'x'));
        f.link.receiveTick(); // more than 256 characters without a CR are thrown away
        f.peerSends("CC0909\r");
        f.link.receiveTick();
        QCOMPARE(f.link.queuedLines(), QStringList{"CC0909"});
    }

    void modesChangeAtOnce() {
        ForwardFixture f(RetransContent::TicketsOnly);
        // setModes applies without reopening: PassLines starts reading on the next tick, and Off
        // stops ticket forwarding at once.
        f.forwarder->setModes(RetransTransport::Network, RetransContent::PassLines);
        f.peerSends("CC0909\r");
        f.link.receiveTick();
        QCOMPARE(f.link.queuedLines(), QStringList{"CC0909"});
        f.forwarder->setModes(RetransTransport::Off, RetransContent::PassLines);
        f.receive(ticket("01"));
        QVERIFY(f.peer->written.isEmpty());
        // The transport set up at start is the only one: serial forwarding needs a restart.
        f.forwarder->setModes(RetransTransport::Serial, RetransContent::PassLines);
        f.receive(ticket("02"));
        QVERIFY(f.peer->written.isEmpty());
    }

    void openingSetsPaneThree_data() {
        QTest::addColumn<int>("transport");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("pane");
        // Serial expects port 2, the RetransConfig default, since the fixture never sets
        // serialPort. The network rows show host:port from the fixture; a failed open switches to
        // the failure texts.
        QTest::newRow("off") << int(RetransTransport::Off) << true << LinkText::ForwardingOff;
        QTest::newRow("serial") << int(RetransTransport::Serial) << true
                                << LinkText::ForwardingSerialPrefix + "2";
        QTest::newRow("serial unavailable")
            << int(RetransTransport::Serial) << false << LinkText::ForwardingSerialUnavailable;
        QTest::newRow("network") << int(RetransTransport::Network) << true
                                 << LinkText::ForwardingNetworkPrefix + "127.0.0.1:8800";
        QTest::newRow("network failed")
            << int(RetransTransport::Network) << false << LinkText::NetworkFailedPrefix + "127.0.0.1:8800";
    }
    void openingSetsPaneThree() {
        QFETCH(int, transport);
        QFETCH(bool, opens);
        QFETCH(QString, pane);
        ForwardFixture f{RetransContent::TicketsOnly, RetransTransport(transport)};
        // The fake's open result decides which pane 3 text open() must produce.
        f.peer->openSucceeds = opens;
        f.forwarder->open();
        QCOMPARE(f.forwarder->paneText(), pane);
    }

    // The supervision reopens a dropped peer connection; a connection that is up is left alone.
    void supervisionReopensThePeer() {
        ForwardFixture f;
        // With connectOnOpen false a reopened peer stays down, so the last call would reopen it
        // again if Off mode did not stop the supervision.
        f.peer->connectOnOpen = false;
        // The peer is still connected here, so no open is attempted.
        f.forwarder->reopenNetworkIfDown();
        QCOMPARE(f.peer->openCount, 0);
        f.peer->connected = false;
        f.forwarder->reopenNetworkIfDown();
        QCOMPARE(f.peer->openCount, 1);
        f.forwarder->setModes(RetransTransport::Off, RetransContent::TicketsOnly);
        f.forwarder->reopenNetworkIfDown();
        QCOMPARE(f.peer->openCount, 1);
    }

    void setupAtStartRepairsTheSettings_data() {
        QTest::addColumn<qint32>("storedPort");
        QTest::addColumn<QString>("storedLine");
        QTest::addColumn<qint32>("storedTransport");
        QTest::addColumn<qint32>("storedContent");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("transport");
        QTest::addColumn<int>("content");
        // An empty store yields port 2, the default line settings, and transport and content 0.
        // Line settings with only three fields fall back to the default, and port 17 becomes 2
        // while port 16 is kept. Transport 7 becomes 0, and content 9 becomes 2.
        QTest::newRow("empty store") << 0 << "" << 0 << 0 << 2 << DefaultRetransLine << 0 << 0;
        QTest::newRow("as stored") << 5 << "9600,O,7,2" << 2 << 1 << 5 << "9600,O,7,2" << 2 << 1;
        QTest::newRow("two commas, port 17")
            << 17 << "9600,N,8" << 1 << 2 << 2 << DefaultRetransLine << 1 << 2;
        QTest::newRow("unknown transport and content")
            << 16 << "1200,E,7,1" << 7 << 9 << 16 << "1200,E,7,1" << 0 << 2;
    }
    void setupAtStartRepairsTheSettings() {
        QFETCH(qint32, storedPort);
        QFETCH(QString, storedLine);
        QFETCH(qint32, storedTransport);
        QFETCH(qint32, storedContent);
        QFETCH(int, port);
        QFETCH(QString, line);
        QFETCH(int, transport);
        QFETCH(int, content);
        // Each row writes to a fresh temporary settings directory, so no stored value leaks
        // between rows.
        QTemporaryDir dir;
        const SaveClass settings(dir.path());
        settings.writeLong(LongSlot::ForwardSerialPort, storedPort);
        settings.writeString(StringSlot::ForwardLineSettings, storedLine);
        settings.writeLong(LongSlot::ForwardTransport, storedTransport);
        settings.writeLong(LongSlot::ForwardContent, storedContent);
        const RetransConfig config = loadRetransConfigAtStart(settings);
        QCOMPARE(config.serialPort, port);
        QCOMPARE(config.lineSettings, line);
        QCOMPARE(int(config.transport), transport);
        QCOMPARE(int(config.content), content);
        // The line settings and the transport are stored repaired; the port is not.
        QCOMPARE(settings.readString(StringSlot::ForwardLineSettings), line);
        QCOMPARE(settings.readLong(LongSlot::ForwardTransport), transport);
        QCOMPARE(settings.readLong(LongSlot::ForwardSerialPort), storedPort);
    }

    void serialLineSettings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Line settings take the form baud, parity, data bits, stop bits. Parity may be lower case
        // and is written back upper case. Four data bits, three stop bits, a non-numeric baud, an
        // unknown parity letter or a missing field make the text invalid.
        QTest::newRow("default") << "2400,N,8,1" << true;
        QTest::newRow("odd, 7, 2") << "9600,O,7,2" << true;
        QTest::newRow("lower-case parity") << "9600,e,8,1" << true;
        QTest::newRow("unknown parity") << "9600,X,8,1" << false;
        QTest::newRow("baud not a number") << "fast,N,8,1" << false;
        QTest::newRow("four data bits") << "9600,N,4,1" << false;
        QTest::newRow("three stop bits") << "9600,N,8,3" << false;
        QTest::newRow("three fields") << "9600,N,8" << false;
    }
    void serialLineSettings() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<SerialLine> line = parseSerialLine(text);
        QCOMPARE(line.has_value(), valid);
        if (valid)
            QCOMPARE(serialLineText(*line), text.toUpper());
        // Unusable line settings leave the forwarding without a serial port.
        RetransConfig config;
        config.transport = RetransTransport::Serial;
        config.lineSettings = text;
        // With Serial transport, makeRetransTransport returns null exactly when the line settings
        // fail to parse.
        QCOMPARE(makeRetransTransport(config) != nullptr, valid);
    }
};

QTEST_MAIN(TicketForwarderTest)
#include "tst_TicketForwarder.moc"
