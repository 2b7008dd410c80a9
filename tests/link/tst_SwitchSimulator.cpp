/*
 * Tests the simulated switch through a fixture that builds a SwitchSimulator, installs its reply
 * tables and attaches a recording endpoint, all under a scoped fake clock. Each test feeds bytes
 * with receive or say, moves the fake clock and calls tick to release queued lines, then takes
 * whatever reached the endpoint. The tests cover line assembly across reads, prefix reply rules,
 * wire-speed pacing, ticket resending and acknowledgement, the silent switch and generated
 * traffic. They also check ticket and line-event layouts and command-line option parsing.
 */
#include "SimOptions.h"
#include "SwitchSimulator.h"
#include "link/Codecs.h"
#include "support/FakeClock.h"

#include <QCommandLineParser>
#include <QtTest>

using namespace pabx;
using namespace pabx::sim;

namespace {
// Collects the lines the simulated switch sends.
class RecordingEndpoint final : public SimEndpoint {
public:
    // Splits only on CR and skips empty pieces, so a trailing CR adds no blank entry; an LF, if
    // one were sent, would stay at the front of the next piece.
    void sendBytes(const QByteArray& bytes) override {
        for (const QByteArray& line : bytes.split('\r'))
            if (!line.isEmpty())
                lines.append(QString::fromLatin1(line));
    }
    // Returns everything collected and leaves the list empty, so each check sees only the lines
    // sent since the previous take.
    QStringList take() { return std::exchange(lines, {}); }
    QStringList lines;
};

// The fixed seed keeps generated traffic the same on every run. Starting serials at 0xFE lets the
// ticket test reach FF and then wrap to 00 after two tickets.
SimOptions quietOptions() {
    SimOptions options;
    options.seed = 42;
    options.firstSerial = 0xFE;
    return options;
}

// The clock is declared before the simulator, and members are built in declaration order, so the
// fake clock is in place before the simulator is constructed.
struct SimFixture {
    explicit SimFixture(SimOptions options = quietOptions()) : simulator(options) {
        installReplyTables(simulator);
        simulator.attach(&console);
    }
    // Appends the CR that completes a line; without it the simulator would hold the text as an
    // unfinished fragment.
    void say(const QString& line) { simulator.receive(&console, line.toLatin1() + '\r'); }

    test::ScopedFakeClock clock;
    SwitchSimulator simulator;
    RecordingEndpoint console;
};

// QCommandLineParser treats the first element as the program name, so one is prepended. Errors
// from Qt's own parsing come from errorText; value and range errors come from readSimOptions
// through the same error pointer.
std::optional<SimOptions> parse(const QStringList& arguments, QString* error) {
    QCommandLineParser parser;
    addSimOptions(parser);
    if (!parser.parse(QStringList{"pabx-switchsim"} + arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    return readSimOptions(parser, error);
}
} // namespace

class SwitchSimulatorTest : public QObject {
    Q_OBJECT
private slots:
    // A fragment with no CR gets no reply yet, and an acknowledgement with no ticket waiting
    // (serial 33 here) is answered with nothing.
    void repliesToTheConsole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("replies");
        QTest::newRow("keep-alive") << QByteArray("CC0909\r") << QStringList{"CC0909"};
        QTest::newRow("setting is echoed")
            << QByteArray("CC2218000538001FFF\r") << QStringList{"CC2218000538001FFF"};
        QTest::newRow("time lines") << QByteArray("CC120125010507\rCC1202080509\r")
                                    << QStringList{"CC120125010507", "CC1202080509"};
        QTest::newRow("split over reads and CR LF") << QByteArray("CC09") << QStringList{};
        QTest::newRow("stray acknowledgement") << QByteArray("CC6533\r") << QStringList{};
    }
    // Each row gets a fresh fixture, so no reply state or partial line carries over between rows.
    void repliesToTheConsole() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, replies);
        SimFixture f;
        f.simulator.receive(&f.console, bytes);
        QCOMPARE(f.console.take(), replies);
    }

    // "CC09" is kept until the next read completes it; the LF after the CR is not counted as part
    // of the following line, and both completed lines are logged in receivedLines.
    void linesSplitOverReads() {
        SimFixture f;
        f.simulator.receive(&f.console, "CC09");
        f.simulator.receive(&f.console, "09\r\nCC0909\r");
        QCOMPARE(f.console.take(), (QStringList{"CC0909", "CC0909"}));
        QCOMPARE(f.simulator.receivedLines(), (QStringList{"CC0909", "CC0909"}));
    }

    // "CC2101FF" matches both rules and takes the longer CC2101 one. A rule returning several
    // lines sends the first at once and queues the rest. The reply to "CC2102", from the CC21
    // rule, waits behind "second" until tick runs after the clock has moved.
    void replyRulesTakeTheLongestPrefix() {
        SimFixture f;
        f.simulator.setReplyRule("CC21", [](const QString&) { return QStringList{"CC21short"}; });
        f.simulator.setReplyRule("CC2101", [](const QString& c) {
            return QStringList{c + "long", "second"};
        });
        f.say("CC2101FF");
        f.say("CC2102");
        QCOMPARE(f.console.take(), QStringList{"CC2101FFlong"}); // the rest follows on the wire
        f.clock->advance(0.01);
        f.simulator.tick();
        QCOMPARE(f.console.take(), (QStringList{"second", "CC21short"}));
    }

    // A block read is echoed at once; its block lines follow back to back, each when the line
    // before it has crossed the 115200-baud wire; a line sent meanwhile waits behind them.
    void blockReadLeavesAtWireSpeed() {
        SimFixture f;
        f.say("CC2003000000FF"); // ports 0-255: the echo and 32 block lines
        QCOMPARE(f.console.take(), QStringList{"CC2003000000FF"});
        // Both durations come from SimWire, and each loop step advances exactly one block-line
        // time.
        const double echoTime = SimWire::duration("CC2003000000FF");
        const double blockTime = SimWire::duration(QStringLiteral("CC21030000") + QString(16, 'F'));
        // Sent after the block read, so it must queue behind all 32 block lines.
        f.simulator.sendLine("CC0909");
        QStringList lines;
        for (int step = 1; step <= 40; ++step) {
            f.clock->advance(blockTime);
            f.simulator.tick();
            const QStringList arrived = f.console.take();
            // One line per line time: the first block line once the echo has crossed the wire.
            QCOMPARE(arrived.size(), step * blockTime >= echoTime && lines.size() < 33 ? 1 : 0);
            lines += arrived;
        }
        QCOMPARE(lines.size(), 33);
        QCOMPARE(lines.first(), "CC210300000101010101010101");
        QCOMPARE(lines.at(31).left(10), "CC210300F8");
        QCOMPARE(lines.last(), "CC0909");
    }

    // With resendInterval 5 the waiting ticket goes out again after exactly 5 seconds: 4.9 is not
    // enough, 4.9 + 0.1 is. An acknowledgement for a serial other than the oldest is ignored and
    // both tickets stay pending. Acknowledging FE sends FF at once, and the third ticket wraps to
    // 00.
    void ticketIsResentUntilAcknowledged() {
        SimOptions options = quietOptions();
        options.resendInterval = 5;
        SimFixture f(options);
        const QString first = f.simulator.queueTicket();
        const QString second = f.simulator.queueTicket();
        QCOMPARE(first.mid(4, 2), QString("FE"));
        QCOMPARE(second.mid(4, 2), QString("FF"));
        QCOMPARE(f.console.take(), QStringList{first}); // only the oldest goes out

        f.clock->advance(4.9);
        f.simulator.tick();
        QVERIFY(f.console.take().isEmpty());
        f.clock->advance(0.1);
        f.simulator.tick();
        QCOMPARE(f.console.take(), QStringList{first}); // same serial again

        f.say("CC65FF"); // not the waiting one
        QVERIFY(f.console.take().isEmpty());
        QCOMPARE(f.simulator.pendingTickets(), 2);
        f.say("CC65FE");
        QCOMPARE(f.console.take(), QStringList{second});
        QCOMPARE(f.simulator.acknowledgedTickets(), 1);
        f.say("CC65FF");
        QCOMPARE(f.simulator.pendingTickets(), 0);
        QCOMPARE(f.simulator.queueTicket().mid(4, 2), QString("00")); // serials wrap after FF
    }

    // After 10 seconds the switch goes silent. Replies, tickets and events all stop reaching the
    // endpoint, yet incoming lines are still recorded.
    void silentSwitchSendsNothing() {
        SimOptions options = quietOptions();
        options.silentAfter = 10;
        SimFixture f(options);
        f.say("CC0909");
        QCOMPARE(f.console.take(), QStringList{"CC0909"});
        f.clock->advance(10);
        f.simulator.tick();
        QVERIFY(f.simulator.silent());
        f.say("CC0909");
        f.simulator.queueTicket();
        f.simulator.sendNextEvent();
        f.clock->advance(30);
        f.simulator.tick();
        QVERIFY(f.console.take().isEmpty());
        QCOMPARE(f.simulator.receivedLines().size(), 2); // it still listens
    }

    // Over 10 one-second ticks, a 2-second ticket interval gives 5 tickets, all still pending
    // because none is acknowledged. A 1-second event interval gives 10 line-event lines, counted
    // by their CC91 or CC92 prefix.
    void generatedTraffic() {
        SimOptions options = quietOptions();
        options.ticketInterval = 2;
        options.eventInterval = 1;
        SimFixture f(options);
        for (int i = 0; i < 10; ++i) {
            f.clock->advance(1);
            f.simulator.tick();
        }
        QCOMPARE(f.simulator.pendingTickets(), 5);
        const QStringList lines = f.console.take();
        QCOMPARE(lines.filter(QRegularExpression("^CC9[12]")).size(), 10);
    }

    // Every generated ticket decodes the way the console reads tickets.
    void ticketsHaveValidFields() {
        TicketGenerator generator(7, 32);
        const QDateTime end(QDate(2026, 3, 1), QTime(0, 0, 30));
        QSet<QChar> classes;
        for (int i = 0; i < 500; ++i) {
            // The serial cycles through all 256 two-digit values. The fields are read at fixed
            // offsets: start time from 6, caller from 24, account from 34, called number from 38,
            // duration from 62, charge from 68 and rate from 76.
            const QString line = generator.next(Hex2(i % 256), end);
            QCOMPARE(line.size(), TicketGenerator::LineLength);
            QVERIFY(line.startsWith("CC65" + Hex2(i % 256)));
            const QDateTime start = QDateTime::fromString("20" + line.mid(6, 12), "yyyyMMddHHmmss");
            QVERIFY2(start.isValid(), qPrintable(line));
            const QString caller = StripFill(line.mid(24, 8));
            QVERIFY(caller.size() == 4 && caller.toInt() >= 8001 && caller.toInt() <= 8032);
            const QString account = line.mid(34, 4);
            QVERIFY(account == "FFFF" || HexValue(account).value_or(-1) < 100);
            const QString called = WireToDial(StripFill(line.mid(38, 24)));
            QVERIFY(QRegularExpression("^[0-9*#]+$").match(called).hasMatch());
            classes.insert(called.at(0));
            const int seconds = *HexValue(line.mid(62, 2)) * 3600 + *HexValue(line.mid(64, 2)) * 60 +
                                *HexValue(line.mid(66, 2));
            // The encoded duration equals start-to-end, so the end time passed to next is the
            // call's end.
            QCOMPARE(start.secsTo(end), qint64(seconds));
            const Money charge = *FeeFromHex(line.mid(68, 4));
            const Money rate = *FeeFromHex(line.mid(76, 4));
            // The charge is the rate per started minute, capped at 2559900 units. For example, 61
            // seconds counts as (61 + 59) / 60 = 2 minutes.
            QCOMPARE(charge.units, qMin<qint64>(2559900, rate.units * ((seconds + 59) / 60)));
        }
        // Across 500 tickets, called numbers starting with each of 0, 1, 6 and 8 must occur.
        QVERIFY(classes.contains('0') && classes.contains('1') && classes.contains('6') &&
                classes.contains('8'));
    }

    void lineEventLayout_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // Numbers are written as four hex digits: 300 is 012C, and in the answered row 31 is 001F.
        // The dialled digits come next, padded with F, as "123FFFFFFFFFFF" shows.
        QTest::newRow("off-hook") << LineEventGenerator::extensionEvent("01", 300)
                                  << "CC910001012C0000"
                                     "0000FFFFFFFFFFFFFF";
        QTest::newRow("ringing") << LineEventGenerator::ringingEvent(7)
                                 << "CC910003000000070000FFFFFFFFFFFFFF";
        QTest::newRow("talking") << LineEventGenerator::talkingEvent(5, 7)
                                 << "CC910004000500070000FFFFFFFFFFFFFF";
        QTest::newRow("trunk seized")
            << LineEventGenerator::trunkSeizedEvent(2) << "CC910012000000020000FFFFFFFFFFFFFF";
        QTest::newRow("outgoing") << LineEventGenerator::outgoingEvent(5, 2, "123")
                                  << "CC910013000500020000123FFFFFFFFFFF";
        QTest::newRow("trunk idle") << LineEventGenerator::trunkEvent("20", 2)
                                    << "CC910020000200000000FFFFFFFFFFFFFF";
        QTest::newRow("incoming") << LineEventGenerator::incomingEvent(2, 7, "")
                                  << "CC910023000200070000FFFFFFFFFFFFFF";
        QTest::newRow("answered") << LineEventGenerator::answeredEvent(31, 7)
                                  << "CC910024001F00070000FFFFFFFFFFFFFF";
        QTest::newRow("indicator") << LineEventGenerator::indicatorEvent(3, true) << "CC920301";
    }
    void lineEventLayout() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
    }

    void options_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::addColumn<int>("port");
        QTest::addColumn<double>("ticketInterval");
        QTest::addColumn<bool>("pty");
        QTest::newRow("defaults") << QStringList{} << "" << 9100 << 0.0 << false;
        QTest::newRow("everything") << QStringList{"--port", "0",          "--ticket-interval",
                                                   "2.5",    "--pty-link", "/tmp/x"}
                                    << "" << 0 << 2.5 << true;
        QTest::newRow("bad port") << QStringList{"--port", "70000"} << "--port takes a number from 0 to 65535"
                                  << 0 << 0.0 << false;
        QTest::newRow("bad serial") << QStringList{"--first-serial", "XYZ"}
                                    << "--first-serial takes two hexadecimal digits" << 0 << 0.0 << false;
        QTest::newRow("no such firmware frame")
            << QStringList{"--echo-stop-at", "1024"} << "--echo-stop-at takes a number from 0 to 1023" << 0
            << 0.0 << false;
        QTest::newRow("wake clock standing still")
            << QStringList{"--wake-speed", "0"} << "--wake-speed takes a number from 0.01 to 3600" << 0 << 0.0
            << false;
    }
    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(int, port);
        QFETCH(double, ticketInterval);
        QFETCH(bool, pty);
        QString problem;
        const std::optional<SimOptions> options = parse(arguments, &problem);
        // An empty expected error means the arguments must be accepted; otherwise the message must
        // match word for word and nothing else is checked.
        QCOMPARE(problem, error);
        if (!error.isEmpty())
            return;
        QVERIFY(options);
        QCOMPARE(options->port, port);
        QCOMPARE(options->ticketInterval, ticketInterval);
        QCOMPARE(options->pty, pty);
        QCOMPARE(options->listenAddress, QString("127.0.0.1"));
    }
};

QTEST_MAIN(SwitchSimulatorTest)
#include "tst_SwitchSimulator.moc"
