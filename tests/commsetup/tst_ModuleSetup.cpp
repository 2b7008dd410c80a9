// Finding, reading and writing the network module over UDP on loopback: which replies count, the
// checks before a write and their messages, and what goes out.
#include "ModuleFixture.h"
#include "commsetup/CommSetupTexts.h"
#include "link/Validation.h"
#include "support/ScriptedPrompter.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pabx;

namespace {
const MacAddress First{0x84, 0xC2, 0xE4, 0x00, 0x00, 0x01};
const MacAddress Second{0x84, 0xC2, 0xE4, 0x00, 0x00, 0x02};

// Head, then the MAC at 17-22, then zeros up to DatagramSize.
QByteArray reply(quint8 command, const MacAddress& mac) {
    QByteArray datagram = ModuleProtocol::Flag + '\0' + char(command);
    for (const quint8 byte : mac)
        datagram.append(char(byte));
    datagram.append(QByteArray(ModuleProtocol::DatagramSize - datagram.size(), '\0'));
    return datagram;
}

// The length byte 4 at offset 29 counts only the address, so the version follows at 30+4 = 34.
QByteArray searchReply(const MacAddress& mac) {
    QByteArray datagram = reply(0x84, mac);
    datagram[29] = 4; // address only, no name
    datagram[34] = 3; // version
    return datagram;
}

QByteArray readReply(const MacAddress& mac, quint16 port) {
    QByteArray datagram = reply(0x82, mac);
    // The port goes low byte first at 173 and high byte at 174.
    datagram[173] = char(port & 0xFF);
    datagram[174] = char(port >> 8);
    return datagram;
}

// The message RangeProblem gives for an empty text and the range 10000-49151; it is the first
// message expected for any port that is refused.
const QString PortRange = *RangeProblem(QString(), 10000, 49151);
} // namespace

class ModuleSetupTest : public QObject {
    Q_OBJECT
private slots:
    // With two modules answering, the last reply's module is the chosen one until a line is read.
    void repliesOfTheChosenModuleOnly() {
        ModuleSetup setup;
        QSignalSpy found(&setup, &ModuleSetup::moduleFound);
        QSignalSpy read(&setup, &ModuleSetup::configurationRead);
        QSignalSpy written(&setup, &ModuleSetup::configurationWritten);
        // Each search reply signals moduleFound, and the latest reply's module becomes the chosen
        // one.
        setup.handleDatagram(searchReply(First));
        setup.handleDatagram(searchReply(Second));
        QCOMPARE(found.size(), 2);
        QCOMPARE(setup.chosenModule(), std::optional<MacAddress>(Second));

        // Read and write replies from First are dropped because Second is chosen.
        setup.handleDatagram(readReply(First, 20000));
        setup.handleDatagram(reply(0x81, First));
        QCOMPARE(read.size(), 0);
        QCOMPARE(written.size(), 0);
        setup.handleDatagram(readReply(Second, 20000));
        setup.handleDatagram(reply(0x81, Second));
        QCOMPARE(read.size(), 1);
        // The first argument of configurationRead is the port from offsets 173-174.
        QCOMPARE(read.first().first().toInt(), 20000);
        QCOMPARE(written.size(), 1);

        // Requests (a console's own broadcast), short read replies and other datagrams count for nothing.
        setup.handleDatagram(reply(0x04, Second));
        // 200 bytes fall short of the 285 that a read reply must have.
        setup.handleDatagram(readReply(Second, 30000).left(200));
        setup.handleDatagram(QByteArray("hello"));
        QCOMPARE(found.size(), 2);
        QCOMPARE(read.size(), 1);
    }

    void searchReadAndWriteGoOut() {
        test::ModuleListener module;
        test::ScriptedPrompter prompter;
        ModuleSetup setup(module.ports());
        const NetworkAdapter adapter = test::loopbackAdapter();
        QVERIFY(setup.search(&adapter));
        // After each step, received() is expected to hold only the datagram that step sent.
        QCOMPARE(module.received(), QList<QByteArray>{searchDatagram()});
        // modify below succeeds with no search reply handled, so reading First is enough to give
        // it a module to write.
        QVERIFY(setup.readConfiguration(&adapter, First));
        QCOMPARE(module.received(), QList<QByteArray>{readDatagram(First)});
        QVERIFY(setup.modify(&adapter, QStringLiteral("Front desk"), QStringLiteral("192.168.1.50"),
                             QStringLiteral("20108")));
        const QList<QByteArray> writes = module.received();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().size(), 285);
        // Offset 16 holds the command, 0x01 for a write.
        QCOMPARE(writes.first().at(16), char(0x01));
        QCOMPARE(writes.first().mid(35, 11), QByteArray("Front desk") + '\0');
        QCOMPARE(writes.first().mid(70, 4), QByteArray("\xFF\x00\x00\x00", 4)); // the adapter's mask
        // A write that passes every check prompts nothing.
        QVERIFY(prompter.messages.isEmpty());
    }

    void noAdapterSendsNothing() {
        test::ModuleListener module;
        test::ScriptedPrompter prompter;
        ModuleSetup setup(module.ports());
        // With no adapter each call fails and prompts NoAdapter once; 200 ms of listening then
        // shows nothing was sent.
        QVERIFY(!setup.search(nullptr));
        QVERIFY(!setup.readConfiguration(nullptr, First));
        QCOMPARE(prompter.texts(), (QStringList{CommSetupText::NoAdapter, CommSetupText::NoAdapter}));
        QVERIFY(module.received(200).isEmpty());
    }

    void modifyChecks_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("sent");
        // A port outside the range or not a whole number gets two messages: the range problem,
        // then the module's own limit.
        const QStringList limit{PortRange, CommSetupText::ModulePortLimit};
        // Both ends of 10000-49151 are accepted.
        QTest::newRow("top of the range") << true << "PABX Net"
                                          << "192.168.1.50"
                                          << "49151" << QStringList() << true;
        QTest::newRow("bottom of the range") << true << "PABX Net"
                                             << "192.168.1.50"
                                             << "10000" << QStringList() << true;
        QTest::newRow("above the range") << true << "PABX Net"
                                         << "192.168.1.50"
                                         << "49152" << limit << false;
        QTest::newRow("below the range") << true << "PABX Net"
                                         << "192.168.1.50"
                                         << "9999" << limit << false;
        // A trailing letter is reported the same way as an out-of-range value.
        QTest::newRow("not a whole number") << true << "PABX Net"
                                            << "192.168.1.50"
                                            << "20000x" << limit << false;
        // Any blank field, or no chosen module, gives SearchFirst alone; the empty-port row shows
        // this check comes before the range check.
        QTest::newRow("empty name") << true << ""
                                    << "192.168.1.50"
                                    << "20000" << QStringList{CommSetupText::SearchFirst} << false;
        QTest::newRow("empty address") << true << "PABX Net"
                                       << ""
                                       << "20000" << QStringList{CommSetupText::SearchFirst} << false;
        QTest::newRow("empty port") << true << "PABX Net"
                                    << "192.168.1.50"
                                    << "" << QStringList{CommSetupText::SearchFirst} << false;
        QTest::newRow("no module chosen") << false << "PABX Net"
                                          << "192.168.1.50"
                                          << "20000" << QStringList{CommSetupText::SearchFirst} << false;
        // Each address part must be 0-255.
        QTest::newRow("address part above 255")
            << true << "PABX Net"
            << "192.168.1.300"
            << "20000" << QStringList{CommSetupText::AddressInvalid} << false;
        // A name over 20 bytes is warned about with NameTooLong but still sent, with its field all
        // zero.
        QTest::newRow("name too long, still sent")
            << true << "ABCDEFGHIJKLMNOPQRSTU"
            << "192.168.1.50"
            << "20000" << QStringList{CommSetupText::NameTooLong} << true;
    }
    void modifyChecks() {
        QFETCH(bool, chosen);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QStringList, messages);
        QFETCH(bool, sent);
        test::ModuleListener module;
        test::ScriptedPrompter prompter;
        ModuleSetup setup(module.ports());
        // A search reply from First makes it the chosen module.
        if (chosen)
            setup.handleDatagram(searchReply(First));
        const NetworkAdapter adapter = test::loopbackAdapter();
        QCOMPARE(setup.modify(&adapter, name, address, port), sent);
        QCOMPARE(prompter.texts(), messages);
        // Waits up to 2 s when a datagram is expected, but only 100 ms to show that none came.
        const QList<QByteArray> datagrams = module.received(sent ? 2000 : 100);
        QCOMPARE(datagrams.size(), sent ? 1 : 0);
        if (sent && name.size() > 20)
            QCOMPARE(datagrams.first().mid(35, 21), QByteArray(21, '\0'));
    }
};

QTEST_MAIN(ModuleSetupTest)
#include "tst_ModuleSetup.moc"
