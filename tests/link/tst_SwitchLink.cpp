/*
 * Exercises SwitchLink over a fake transport and clock: framing received bytes into CR-terminated
 * lines, dispatching one line per receive tick, LastLine bookkeeping, and the send queue that
 * writes one line per send tick. Also covered are raw sends, monitor logging, opening texts, link
 * settings and serial device names. The supervision tests drive linkTick against the fake clock
 * for the 31-second rule, the tick intervals, the one-time clock and parameter setup on the first
 * up transition, the network reconnect cadence and the forwarding hooks. TimeSettingLines is
 * checked on its own and through SyncSwitchTime into a recording sink.
 */
#include "core/SaveClass.h"
#include "link/LinkSettings.h"
#include "link/LinkTexts.h"
#include "link/SwitchTime.h"
#include "support/LinkFixture.h"
#include "support/RecordingForwarding.h"
#include "support/RecordingSink.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

namespace {
// Builds a run of count copies of c, used for garbage and for over-long lines.
QString repeated(char c, int count) {
    return QString(count, QLatin1Char(c));
}
} // namespace

class SwitchLinkTest : public QObject {
    Q_OBJECT
private slots:
    // Each read is fed before one receive tick; a few more ticks then drain what is left.
    void receiveFraming_data() {
        // A CR ends a line and an LF is kept at the front of the next line; empty lines are
        // dispatched as "". A run of more than 256 characters without a CR is dropped and does not
        // join the line after it.
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("expected");
        const QString garbage = repeated('x', 300);
        QTest::newRow("two lines in one read")
            << QStringList{"CC0909\rCC2201\r"} << QStringList{"CC0909", "CC2201"};
        QTest::newRow("split line") << QStringList{"CC22", "01000", "5\r"} << QStringList{"CC22010005"};
        QTest::newRow("garbage then a line") << QStringList{garbage, "CC0909\r"} << QStringList{"CC0909"};
        QTest::newRow("256 characters are kept")
            << QStringList{repeated('y', 256), "\r"} << QStringList{repeated('y', 256)};
        QTest::newRow("257 characters are not")
            << QStringList{repeated('y', 257), "CC13\r"} << QStringList{"CC13"};
        QTest::newRow("empty lines count") << QStringList{"\r\r"} << QStringList{"", ""};
        QTest::newRow("LF stays in the line")
            << QStringList{"CC0909\r\nCC13\r\n"} << QStringList{"CC0909", "\nCC13"};
    }
    void receiveFraming() {
        QFETCH(QStringList, reads);
        QFETCH(QStringList, expected);
        // The link takes ownership of the transport, so a reference is kept beforehand to feed it
        // and switch it.
        auto transport = std::make_unique<test::FakeTransport>();
        test::FakeTransport& fake = *transport;
        fake.connected = true;
        SwitchLink link(LinkKind::Serial, std::move(transport));
        QStringList dispatched;
        link.setLineHandler([&](const QString& line) { dispatched.append(line); });
        for (const QString& read : reads) {
            fake.feed(read.toLatin1());
            link.receiveTick();
        }
        // Extra ticks are needed because each tick dispatches at most one line, so a read holding
        // two lines needs two ticks.
        for (int i = 0; i < 5; ++i)
            link.receiveTick();
        QCOMPARE(dispatched, expected);
    }

    void oneLinePerTickInOrder() {
        test::LinkFixture f;
        QStringList seen;
        f.handlers.registerHandler("22", [&](const QString& line) { seen.append(line); });
        // Three lines arrive in one read, but each receive tick dispatches only the oldest one
        // still waiting.
        f.transport.feed("CC2201\rCC2202\rCC2203\r");
        f.link.receiveTick();
        QCOMPARE(seen, QStringList{"CC2201"});
        f.link.receiveTick();
        QCOMPARE(seen, (QStringList{"CC2201", "CC2202"}));
    }

    // While the transport reports disconnected the tick reads nothing; the data fed meanwhile is
    // delivered once it reconnects.
    void nothingIsReadWhileDisconnected() {
        test::LinkFixture f;
        QStringList seen;
        f.handlers.registerHandler("22", [&](const QString& line) { seen.append(line); });
        f.transport.connected = false;
        f.transport.feed("CC2201\r");
        f.link.receiveTick();
        QVERIFY(seen.isEmpty());
        f.transport.connected = true;
        f.link.receiveTick();
        QCOMPARE(seen, QStringList{"CC2201"});
    }

    // LastLine follows replies and garbage but ignores type 09 (any payload) and type 13; a
    // leading LF is stripped before storing.
    void lastLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected"); // LastLine afterwards; "-" for unchanged
        QTest::newRow("reply") << "CC2201000512"
                               << "CC2201000512";
        QTest::newRow("keep-alive") << "CC0909"
                                    << "-";
        QTest::newRow("other type 09") << "CC0901"
                                       << "-";
        QTest::newRow("sign of life") << "CC13FFFF"
                                      << "-";
        QTest::newRow("LF before keep-alive") << "\nCC0909"
                                              << "-";
        QTest::newRow("LF before a reply") << "\nCC2201000512"
                                           << "CC2201000512";
        QTest::newRow("garbage") << "xyz"
                                 << "xyz";
    }
    void lastLine() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        test::LinkFixture f;
        // The fixture clock starts at 1000, so this baseline line is timed at 1000.0.
        f.receive("CC1201250105");
        // The 1.5 s step makes an updated LastLineTime read 1001.5, distinct from the baseline.
        f.clock->advance(1.5);
        f.receive(line);
        if (expected == "-") {
            QCOMPARE(f.link.LastLine(), QString("CC1201250105"));
            QCOMPARE(f.link.LastLineTime(), 1000.0);
        } else {
            QCOMPARE(f.link.LastLine(), expected);
            QCOMPARE(f.link.LastLineTime(), 1001.5);
        }
    }

    // The throwing handler for 22 does not keep the next tick from dispatching CC4101, and the
    // in-tick flag is cleared after the throw.
    void failingHandlerDoesNotStopReception() {
        test::LinkFixture f;
        QStringList seen;
        f.handlers.registerHandler("22", [](const QString&) { throw std::runtime_error("bad line"); });
        f.handlers.registerHandler("41", [&](const QString& line) { seen.append(line); });
        f.transport.feed("CC2201\rCC4101\r");
        f.link.receiveTick();
        f.link.receiveTick();
        QCOMPARE(seen, QStringList{"CC4101"});
        QVERIFY(!f.link.inReceiveTick());
    }

    void receiveTickIsNotReentered() {
        test::LinkFixture f;
        int depth = 0, maxDepth = 0;
        f.handlers.registerHandler("22", [&](const QString&) {
            ++depth;
            maxDepth = qMax(maxDepth, depth);
            // This nested call must return without dispatching, so depth never passes 1.
            f.link.receiveTick(); // what a pumping handler would cause
            --depth;
        });
        f.transport.feed("CC2201\rCC2202\r");
        f.link.receiveTick();
        QCOMPARE(maxDepth, 1);
        // The outer tick read everything the transport held, leaving its incoming queue empty.
        QCOMPARE(f.transport.incoming.size(), 0);
    }

    // While disconnected, queued lines stay and the send timer stays on; once connected, one line
    // per tick is written with a CR appended, and the timer turns off on the tick that finds the
    // queue empty.
    void queuedLinesWaitForTheTransport() {
        test::LinkFixture f;
        f.transport.connected = false;
        f.link.SendCommand("CC0909");
        f.link.SendCommand("CC2201000512");
        for (int i = 0; i < 10; ++i)
            f.link.sendTick();
        QVERIFY(f.transport.written.isEmpty());
        QVERIFY(f.link.sendTimerEnabled());
        QCOMPARE(f.link.queuedLines(), (QStringList{"CC0909", "CC2201000512"}));

        f.transport.connected = true;
        f.link.sendTick();
        QCOMPARE(f.transport.writtenTexts(), QStringList{"CC0909\r"});
        f.link.sendTick();
        QCOMPARE(f.transport.writtenTexts(), (QStringList{"CC0909\r", "CC2201000512\r"}));
        QVERIFY(f.link.sendTimerEnabled());
        f.link.sendTick();
        QVERIFY(!f.link.sendTimerEnabled());
    }

    // A refused write leaves the line at the head of the queue, and it is still delivered once
    // writes are accepted.
    void refusedWriteKeepsTheLine() {
        test::LinkFixture f;
        f.link.SendCommand("CC2201");
        f.transport.refuseWrites = true;
        f.link.sendTick();
        QCOMPARE(f.link.queuedLines(), QStringList{"CC2201"});
        f.transport.refuseWrites = false;
        QCOMPARE(f.sent(), QStringList{"CC2201"});
    }

    // A suspended link queues nothing and leaves the timer off; a CR inside the text splits it
    // into separate queued lines, and an empty text queues an empty line.
    void sendCommandQueueing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<QStringList>("queued");
        QTest::newRow("plain") << "CC0909" << false << QStringList{"CC0909"};
        QTest::newRow("suspended") << "CC0909" << true << QStringList{};
        QTest::newRow("CR inside splits") << "CC0600\rCC0601" << false << QStringList{"CC0600", "CC0601"};
        QTest::newRow("empty line") << "" << false << QStringList{""};
    }
    void sendCommandQueueing() {
        QFETCH(QString, text);
        QFETCH(bool, suspended);
        QFETCH(QStringList, queued);
        test::LinkFixture f;
        f.link.setSendSuspended(suspended);
        f.link.SendCommand(text);
        QCOMPARE(f.link.queuedLines(), queued);
        QCOMPARE(f.link.sendTimerEnabled(), !suspended);
    }

    // SendRaw writes the bytes at once with no CR, adds no monitor row and leaves the queue alone;
    // it returns false when the transport is disconnected.
    void rawSendingBypassesQueueAndMonitor() {
        test::LinkFixture f;
        f.link.setMonitorOn(true);
        f.link.SendCommand("CC0909");
        QVERIFY(f.link.SendRaw(QByteArray("\x01\x02", 2)));
        QCOMPARE(f.transport.written, QByteArrayList{QByteArray("\x01\x02", 2)});
        QCOMPARE(f.link.monitorLog().rowCount(), 0);
        QCOMPARE(f.link.queuedLines(), QStringList{"CC0909"});
        f.transport.connected = false;
        QVERIFY(!f.link.SendRaw("x"));

        // OutputPending reports the transport's unsent byte count, and SendDone stays false until
        // the fake completes the send.
        f.transport.pendingOutput = 4096;
        QCOMPARE(f.link.OutputPending(), 4096);
        QVERIFY(!f.link.SendDone());
        f.transport.completeSend();
        QVERIFY(f.link.SendDone());
    }

    // Sent lines are logged only while capture is on, in the sent column with their CR and an
    // empty received cell.
    void sentLinesReachTheMonitorWithTheirCr() {
        test::LinkFixture f;
        f.link.SendCommand("CC0909");
        f.link.sendTick();
        QCOMPARE(f.link.monitorLog().rowCount(), 0); // capture off
        f.link.setMonitorOn(true);
        f.link.SendCommand("CC2201");
        f.link.sendTick();
        QCOMPARE(f.link.monitorLog().rowCount(), 1);
        QCOMPARE(f.link.monitorLog().cellText(0, SignalMonitorLog::SentColumn), QString("CC2201\r"));
        QVERIFY(f.link.monitorLog().cellText(0, SignalMonitorLog::ReceivedColumn).isEmpty());
    }

    void openingSetsThePanes_data() {
        // kind 0 is serial and 1 is network; a successful open queues a keep-alive, a failed one
        // queues nothing, and portTextChanged fires exactly once either way.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<QString>("portText");
        QTest::addColumn<QStringList>("queued");
        const QStringList keepAlive{"CC0909"};
        QTest::newRow("serial") << 0 << true << LinkText::LinkNotEstablished << "使用串口3" << keepAlive;
        QTest::newRow("serial unavailable")
            << 0 << false << LinkText::LinkNotEstablished << LinkText::SerialPortUnavailable << QStringList{};
        QTest::newRow("network") << 1 << true << QString() << "使用网络连接：10.0.0.7:4001" << keepAlive;
        QTest::newRow("network failed")
            << 1 << false << QString() << "网络连接失败：10.0.0.7:4001" << QStringList{};
    }
    void openingSetsThePanes() {
        QFETCH(int, kind);
        QFETCH(bool, opens);
        QFETCH(QString, stateText);
        QFETCH(QString, portText);
        QFETCH(QStringList, queued);
        test::LinkFixture f{LinkKind(kind)};
        f.transport.openSucceeds = opens;
        // The port pane text embeds this target, the port number for serial and the host and port
        // for the network.
        f.transport.targetText = kind == 0 ? "3" : "10.0.0.7:4001";
        QSignalSpy portSpy(&f.link, &SwitchLink::portTextChanged);
        f.link.open();
        QCOMPARE(f.link.stateText(), stateText);
        QCOMPARE(f.link.portText(), portText);
        QCOMPARE(portSpy.size(), 1);
        QCOMPARE(f.link.queuedLines(), queued);
    }

    void linkSettings_data() {
        QTest::addColumn<int>("kindSlot");
        QTest::addColumn<int>("portSlot");
        QTest::addColumn<int>("expectedPort");
        QTest::addColumn<int>("storedPort");
        // Serial port values outside 1 to 16 in these rows (0, 17, -3) come back as 1 and are
        // written back to settings, while 16 is kept.
        QTest::newRow("fresh store") << 0 << 0 << 1 << 1;
        QTest::newRow("port 17") << 0 << 17 << 1 << 1;
        QTest::newRow("port -3") << 0 << -3 << 1 << 1;
        QTest::newRow("port 16") << 0 << 16 << 16 << 16;
        // Any nonzero kind slot, here -1, means network: the serial port reads as 1 but the stored
        // 0 is left unchanged, and host and TCP port come from settings.
        QTest::newRow("network leaves the serial port alone") << -1 << 0 << 1 << 0;
    }
    void linkSettings() {
        QFETCH(int, kindSlot);
        QFETCH(int, portSlot);
        QFETCH(int, expectedPort);
        QFETCH(int, storedPort);
        QTemporaryDir dir;
        SaveClass settings(dir.path());
        settings.writeLong(LongSlot::LinkKind, kindSlot);
        settings.writeLong(LongSlot::SerialPort, portSlot);
        settings.writeString(StringSlot::SwitchHost, "192.168.0.100");
        settings.writeLong(LongSlot::NetworkPort, 4001);
        const LinkSettings link = readLinkSettings(settings);
        QCOMPARE(link.kind, kindSlot ? LinkKind::Network : LinkKind::Serial);
        QCOMPARE(link.serialPort, expectedPort);
        QCOMPARE(settings.readLong(LongSlot::SerialPort), storedPort);
        if (kindSlot) {
            QCOMPARE(link.host, QString("192.168.0.100"));
            QCOMPARE(link.tcpPort, 4001);
        }
    }

    void serialDevices() {
        // The variables are cleared first so the host environment cannot change the default names.
        for (const char* name : {"PABX_SERIAL_PORT_1", "PABX_SERIAL_PORT_3", "PABX_SERIAL_PORT_4"})
            qunsetenv(name);
        // Without an override, port n maps to /dev/ttyS(n-1); an override is trimmed of blanks and
        // applies to its own port number only.
        QCOMPARE(serialDeviceName(1), QString("/dev/ttyS0"));
        QCOMPARE(serialDeviceName(3), QString("/dev/ttyS2"));
        qputenv("PABX_SERIAL_PORT_3", " /dev/ttyUSB0 ");
        QCOMPARE(serialDeviceName(3), QString("/dev/ttyUSB0"));
        QCOMPARE(serialDeviceName(4), QString("/dev/ttyS3"));
        qunsetenv("PABX_SERIAL_PORT_3");
    }

    // The 31-second rule, the intervals, and the way back up after the next keep-alive.
    void supervision() {
        test::LinkFixture f;
        QSignalSpy stateSpy(&f.link, &SwitchLink::stateTextChanged);
        // With nothing ever heard the link is down: down interval, lost text, and a keep-alive
        // queued to ask the switch.
        f.link.linkTick(); // never heard from the switch
        QVERIFY(!f.link.LinkUp());
        QCOMPARE(f.link.linkIntervalMs(), SwitchLink::LinkDownIntervalMs);
        QCOMPARE(f.link.stateText(), LinkText::SwitchLinkLost);
        QCOMPARE(f.link.queuedLines(), QStringList{"CC0909"});

        f.receive("CC0909");
        f.link.linkTick();
        QVERIFY(f.link.LinkUp());
        QCOMPARE(f.link.linkIntervalMs(), SwitchLink::LinkUpIntervalMs);
        QCOMPARE(f.link.stateText(), LinkText::SwitchConnected);

        // 31 s after the last sign of life the link still counts as up; at 32 s it goes down.
        f.clock->advance(31);
        f.link.linkTick();
        QVERIFY(f.link.LinkUp());
        f.clock->advance(1);
        f.link.linkTick();
        QVERIFY(!f.link.LinkUp());
        QCOMPARE(f.link.linkIntervalMs(), SwitchLink::LinkDownIntervalMs);
        QCOMPARE(f.link.stateText(), LinkText::SwitchLinkLost);

        // Any sign of life, here type 13, brings the link back up on the next tick.
        f.receive("CC13");
        f.link.linkTick();
        QVERIFY(f.link.LinkUp());
        // The four emissions match the four state changes: lost, connected, lost, connected.
        QCOMPARE(stateSpy.size(), 4); // lost, connected, lost, connected
    }

    // A keep-alive answer that arrives behind hundreds of block lines keeps the link up from the
    // moment it arrives, not only once its turn in the receive buffer comes.
    void signOfLifeCountsWhenItArrives() {
        test::LinkFixture f;
        f.receive("CC0909");
        f.link.linkTick();
        QByteArray read;
        for (int i = 0; i < 700; ++i)
            read += "CC211400000000000000000000000000\r";
        f.clock->advance(9);
        f.transport.feed(read + "CC0909\r");
        for (int tick = 0; tick < 520; ++tick) { // 26 s of one line per 50 ms tick
            f.clock->advance(0.05);
            f.link.receiveTick();
        }
        f.link.linkTick();
        // Without counting the keep-alive on arrival, the last sign of life would be 35 s old and
        // the link would be down.
        QVERIFY(f.link.LinkUp()); // 35 s after the first keep-alive, 26 s after the second arrived
        QVERIFY(f.link.LastLine().startsWith("CC2114")); // its turn has not come yet
    }

    void keepAliveIsRoundedToWholeSeconds() {
        test::LinkFixture f;
        f.clock->setNow(100.6);
        f.receive("CC0909");
        // 100.6 is rounded to 101 whole seconds.
        QCOMPARE(f.link.LastAliveTime(), std::optional<qint64>(101));
        // 132 − 101 = 31 s, which still counts as up; at the unrounded time it would already be
        // 31.4 s.
        f.clock->setNow(132.0); // 31 s after the rounded time
        f.link.linkTick();
        QVERIFY(f.link.LinkUp());
    }

    void timeAndParameterCheckOnlyOnTheFirstUpTransition() {
        test::LinkFixture f;
        f.clock->setDateTime(QDateTime(QDate(2025, 1, 5), QTime(8, 5, 9)));
        int checks = 0;
        f.link.setParameterCheckAction([&] { ++checks; });
        f.link.setTimeSyncPending(true);
        f.link.setParameterCheckPending(true);
        // While the link is down neither pending job runs; f.sent() then empties what this tick
        // queued.
        f.link.linkTick();
        QCOMPARE(checks, 0);
        QVERIFY(f.link.TimeSyncPending());
        f.sent();

        f.receive("CC0909");
        f.link.linkTick();
        // The up tick sends a keep-alive, the date line and the time line, and runs the parameter
        // check once; both pending flags are then cleared.
        QCOMPARE(f.sent(), (QStringList{"CC0909", "CC120125010507", "CC1202080509"}));
        QCOMPARE(checks, 1);

        // After a down and up cycle only keep-alives go out and the check count stays 1.
        f.clock->advance(40);
        f.link.linkTick(); // down
        f.receive("CC0909");
        f.link.linkTick(); // up again
        QCOMPARE(f.sent(), (QStringList{"CC0909", "CC0909"}));
        QCOMPARE(checks, 1);
    }

    // Date line: "CC1201" + yy mm dd + weekday with Monday 01 and Sunday 07, so the Sunday gives
    // 07, the Monday 01 and 29 Feb 2028, a Tuesday, 02. Time line: "CC1202" + hh mm ss.
    void timeSettingLines_data() {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Sunday") << QDateTime(QDate(2025, 1, 5), QTime(8, 5, 9))
                                << QStringList{"CC120125010507", "CC1202080509"};
        QTest::newRow("Monday evening") << QDateTime(QDate(2026, 12, 14), QTime(23, 59, 58))
                                        << QStringList{"CC120126121401", "CC1202235958"};
        QTest::newRow("leap day") << QDateTime(QDate(2028, 2, 29), QTime(0, 0, 0))
                                  << QStringList{"CC120128022902", "CC1202000000"};
    }
    void timeSettingLines() {
        QFETCH(QDateTime, time);
        QFETCH(QStringList, lines);
        QCOMPARE(TimeSettingLines(time), lines);
        // SyncSwitchTime reads the current time from the fake clock and must write the same two
        // lines to the sink.
        test::ScopedFakeClock clock;
        clock->setDateTime(time);
        test::RecordingSink sink;
        SyncSwitchTime(sink);
        QCOMPARE(sink.lines, lines);
    }

    void networkReconnectsEveryThirdTick_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("reopens"); // after nine ticks
        QTest::newRow("network down") << 1 << false << 3;
        QTest::newRow("network up") << 1 << true << 0;
        QTest::newRow("serial never") << 0 << false << 0;
    }
    void networkReconnectsEveryThirdTick() {
        QFETCH(int, kind);
        QFETCH(bool, connected);
        QFETCH(int, reopens);
        test::LinkFixture f{LinkKind(kind)};
        f.transport.connected = connected;
        // connectOnOpen false keeps the network link down after each reopen, so every third tick
        // retries.
        f.transport.connectOnOpen = false;
        QList<int> openCounts;
        for (int i = 0; i < 9; ++i) {
            f.link.linkTick();
            openCounts.append(f.transport.openCount);
        }
        QCOMPARE(f.transport.openCount, reopens);
        if (reopens)
            QCOMPARE(openCounts, (QList<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    }

    // Each receive tick services forwarding once, even with nothing to read; reopen is not called
    // while the link is down.
    void forwardingHooks() {
        test::LinkFixture f;
        test::RecordingForwarding forwarding;
        f.link.setForwarding(&forwarding);
        f.link.receiveTick();
        f.link.receiveTick();
        QCOMPARE(forwarding.serviced, 2);
        f.link.linkTick(); // down: no reopen on the up path
        QCOMPARE(forwarding.reopens, 0);
        f.receive("CC0909");
        f.link.linkTick(); // up
        QCOMPARE(forwarding.reopens, 1);
        // The first up tick calls reopen once; the next tick, which is also the third linkTick
        // overall, adds two more calls, making 3.
        f.link.linkTick(); // up, and the third tick
        QCOMPARE(forwarding.reopens, 3);
    }

    void clearBuffersEmptiesBothDirections() {
        test::LinkFixture f;
        QStringList seen;
        f.handlers.registerHandler("22", [&](const QString& line) { seen.append(line); });
        f.link.SendCommand("CC0909");
        f.transport.feed("CC2201\rCC22");
        f.link.receiveTick();
        // ClearBuffers drops the queued outgoing line and the half line "CC22", so the later
        // "02\r" becomes a line of its own that no handler claims.
        f.link.ClearBuffers();
        f.transport.feed("02\r");
        f.link.receiveTick();
        QVERIFY(f.link.queuedLines().isEmpty());
        QCOMPARE(seen, QStringList{"CC2201"}); // the half line went with the buffer
    }
};

// QTEST_MAIN supplies main, and the moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(SwitchLinkTest)
#include "tst_SwitchLink.moc"
