// The console's link against the switch simulator, over real TCP on loopback and over a
// pseudo-terminal for the serial path.
#include "SimEndpoints.h"
#include "SwitchSimulator.h"
#include "app/Console.h"
#include "app/frmMain.h"
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "link/LinkTexts.h"
#include "link/MessageDispatcher.h"
#include "link/SerialTransport.h"
#include "link/SwitchLink.h"
#include "link/frmSignalMonitor.h"
#include "support/FakeClock.h"
#include "support/FakeTicketStore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

using namespace pabx;
using namespace pabx::sim;

namespace {
constexpr int WaitMs = 5000;

SimOptions simOptions() {
    SimOptions options;
    options.port = 0;
    options.seed = 11;
    options.firstSerial = 0x20;
    return options;
}

frmSignalMonitor* visibleMonitor() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* monitor = qobject_cast<frmSignalMonitor*>(widget); monitor && monitor->isVisible())
            return monitor;
    return nullptr;
}
} // namespace

class ConsoleLinkTest : public QObject {
    Q_OBJECT
private slots:
    void consoleAgainstTheSimulatorOverTcp() {
        test::ScopedFakeClock clock;
        test::ScriptedPrompter prompter;
        test::TempInstallation dir;
        QVERIFY2(dir.ok(), qPrintable(dir.error()));
        closeDatabases(); // the console opens them itself
        SwitchSimulator simulator(simOptions());
        installReplyTables(simulator);
        SimTcpServer server(simulator);
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        // The chosen port is kept so the server can listen on the same port again after it is
        // closed.
        const quint16 port = server.port();
        // Settings are written to the installation before `Console` is built so that `start()`
        // finds the simulator's address and the port the server picked.
        SaveClass settings(dir.path());
        settings.writeLong(LongSlot::LinkKind, -1);
        settings.writeString(StringSlot::SwitchHost, "127.0.0.1");
        settings.writeLong(LongSlot::NetworkPort, port);

        Console console(dir.path());
        QVERIFY(console.start());
        test::FakeTicketStore store;
        console.dispatcher().setTicketStore(&store);
        QStringList lineEvents;
        // Handlers for line types 91 and 92 only collect lines, so the test can count the event
        // that `sendNextEvent` delivers.
        for (const char* type : {"91", "92"})
            console.handlers().registerHandler(type, [&](const QString& line) { lineEvents.append(line); });
        SwitchLink& link = console.link();
        frmMain& window = console.window();
        QCOMPARE(window.paneText(Pane::LinkPort),
                 LinkText::NetworkPrefix + "127.0.0.1:" + QString::number(port));

        // The keep-alive queued at opening is answered; the next supervision tick finds the link up
        // and sets the switch's clock.
        QTRY_VERIFY_WITH_TIMEOUT(link.LastAliveTime().has_value(), WaitMs);
        // Supervision is ticked by hand, so link state changes exactly when the test asks for it.
        link.linkTick();
        QCOMPARE(window.paneText(Pane::LinkState), LinkText::SwitchConnected);
        QTRY_COMPARE_WITH_TIMEOUT(simulator.receivedLines().filter(QRegularExpression("^CC120[12]")).size(),
                                  2, WaitMs);

        // F11 in the main window opens the signal monitor, which then shows both directions.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(&window, &release);
        frmSignalMonitor* monitor = visibleMonitor();
        QVERIFY(monitor);
        QVERIFY(link.MonitorOn());

        // The database cannot take the ticket: no acknowledgement, a warning in the status bar.
        store.results.enqueue(TicketStoreResult::Failed);
        const QString ticket = simulator.queueTicket();
        QTRY_COMPARE_WITH_TIMEOUT(store.offered.size(), 1, WaitMs);
        QCOMPARE(window.paneText(Pane::Ready), LinkText::TicketStoreFailed);
        // Waits long enough for any wrong acknowledgement to arrive before asserting that there
        // was none.
        QTest::qWait(200);
        QCOMPARE(simulator.acknowledgedTickets(), 0);

        // The switch sends it again: now it is stored, then acknowledged, and the serial is kept.
        clock->advance(5);
        simulator.tick();
        QTRY_COMPARE_WITH_TIMEOUT(simulator.acknowledgedTickets(), 1, WaitMs);
        QCOMPARE(store.committed, QStringList{ticket});
        QCOMPARE(window.paneText(Pane::Ready), QString("就绪"));
        // The serial appears as the hex digits of `firstSerial` (0x20 gives "20"), both in the
        // console and in the saved settings.
        QCOMPARE(console.lastTicketSerial(), QString("20"));
        QCOMPARE(SaveClass(dir.path()).readString(StringSlot::LastTicketSerial), QString("20"));

        simulator.sendNextEvent();
        QTRY_COMPARE_WITH_TIMEOUT(lineEvents.size(), 1, WaitMs);
        SignalMonitorLog& log = link.monitorLog();
        bool sawSent = false, sawReceived = false;
        for (int row = 0; row < log.rowCount(); ++row) {
            // The acknowledgement line is logged with its trailing carriage return, so the exact
            // sent text is compared.
            sawSent |= log.cellText(row, SignalMonitorLog::SentColumn) == "CC6520\r";
            sawReceived |= log.cellText(row, SignalMonitorLog::ReceivedColumn) == ticket;
        }
        QVERIFY(sawSent && sawReceived);

        // A silent switch: after 32 s the link is lost.
        simulator.setSilent(true);
        // 32 s of fake time without any reply is enough for the next tick to declare the link
        // lost. The interval then drops to the link-down rate.
        clock->advance(32);
        link.linkTick();
        QCOMPARE(window.paneText(Pane::LinkState), LinkText::SwitchLinkLost);
        QCOMPARE(link.linkIntervalMs(), SwitchLink::LinkDownIntervalMs);

        // The switch goes away and comes back on the same port: every third tick reconnects.
        server.close();
        // A short pause lets the close take effect before the port is bound again.
        QTest::qWait(50);
        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        simulator.setSilent(false);
        // The comma expression ticks the link on every retry. Reconnection is only attempted on
        // some ticks, so it may take several tries before the server has a client.
        QTRY_VERIFY_WITH_TIMEOUT((link.linkTick(), server.hasClient()), WaitMs);
        QTRY_VERIFY_WITH_TIMEOUT((link.linkTick(), link.LinkUp()), WaitMs);
        QCOMPARE(window.paneText(Pane::LinkState), LinkText::SwitchConnected);
        // The reconnection must not repeat the line that is sent once per run.
        QCOMPARE(simulator.receivedLines().filter(QRegularExpression("^CC1201")).size(), 1); // once per run

        monitor->close();
        QVERIFY(!link.MonitorOn());
        window.endProgram();
        // Ending the program leaves the saved ticket serial unchanged.
        QCOMPARE(SaveClass(dir.path()).readString(StringSlot::LastTicketSerial), QString("20"));
    }

    void serialPathOverAPseudoTerminal() {
        test::ScopedFakeClock clock;
        SwitchSimulator simulator(simOptions());
        installReplyTables(simulator);
        SimPty pty(simulator);
        // The serial path is skipped on systems with no pseudo-terminal.
        if (!pty.open())
            QSKIP(qPrintable("No pseudo-terminal here: " + pty.errorString()));
        SwitchLink link(LinkKind::Serial, std::make_unique<SerialTransport>(1, pty.devicePath()));
        QStringList handled;
        link.setLineHandler([&](const QString& line) { handled.append(line); });
        // Timers are started before `open()`, which here needs no console or settings; the
        // transport takes port 1 and the pseudo-terminal's device.
        link.startTimers();
        link.open();
        QCOMPARE(link.portText(), LinkText::SerialPortPrefix + "1");

        const QString ticket = simulator.queueTicket();
        link.SendCommand("CC2218000538001FFF");
        // The handler is expected to see the sent command as well as the ticket.
        QTRY_VERIFY_WITH_TIMEOUT(handled.contains(ticket) && handled.contains("CC2218000538001FFF"), WaitMs);
        // The line sent at opening arrives first, then the command.
        QCOMPARE(simulator.receivedLines().mid(0, 2), (QStringList{"CC0909", "CC2218000538001FFF"}));
    }
};

QTEST_MAIN(ConsoleLinkTest)
#include "tst_ConsoleLink.moc"
