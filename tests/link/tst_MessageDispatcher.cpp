/*
 * Exercises MessageDispatcher on single received lines: which lines count as signs of life, how
 * the two characters after "CC" pick a registered handler, that every line reaches the monitor
 * log, that upgrade notices open one warning box at a time after the receive tick, and how tickets
 * are stored, acknowledged, skipped as repeats, forwarded and their serial persisted. Lines go in
 * either straight through dispatcher.ComDataHandling or through the fixture's receive path.
 * Results are read back from the link's send queue, the fake store's committed list, the recording
 * forwarder and the SaveClass settings in the fixture's directory.
 */
#include "core/SaveClass.h"
#include "link/LinkTexts.h"
#include "support/FakeTicketStore.h"
#include "support/LinkFixture.h"
#include "support/RecordingForwarding.h"
#include "support/ScriptedPrompter.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pabx;

// Registers TicketStoreResult with Qt's metatype system so that QList<Result> can be a QTest data
// column in tickets_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(pabx::TicketStoreResult)

namespace {
// An 88-character ticket line with the given serial; "4A/B" is a ticket of serial 4A for another
// call (another caller) than "4A".
QString ticket(const QString& serialAndCall) {
    // The first two characters are the serial, so "4A/B" and "4A" share serial "4A".
    const QString serial = serialAndCall.left(2);
    // Only the "/B" suffix changes the caller field: "05/B" gives 8002 and "05" gives 8001, which
    // makes two tickets with one serial differ.
    const QString caller =
        serialAndCall.endsWith(QLatin1String("/B")) ? QStringLiteral("8002") : QStringLiteral("8001");
    // "CC65" takes offsets 0 to 3, the serial 4 and 5, the fixed block 6 to 23 and the caller 24
    // to 27, which are the offsets callOf reads back; the tail brings the length to 88.
    return QStringLiteral("CC65") + serial + QStringLiteral("261214083000000000") + caller +
           QStringLiteral("FFFF"
                          "00"
                          "FFFF"
                          "013912345678FFFFFFFFFFFF"
                          "000205"
                          "0014"
                          "0000"
                          "000A"
                          "00000000");
}

// "4A" or "4A/B" back from a ticket line.
QString callOf(const QString& line) {
    // Traced: for ticket("05/B"), mid(4, 2) is "05" and mid(24, 4) is "8002", so the result is
    // "05/B"; any other caller gives plain "05".
    return line.mid(4, 2) + (line.mid(24, 4) == QLatin1String("8002") ? QStringLiteral("/B") : QString());
}

using Result = TicketStoreResult;

// The console's link with a ticket store and a forwarding service installed.
struct TicketFixture : test::LinkFixture {
    // The members are built before this body runs, so both pointers are valid when installed;
    // without setTicketStore no ticket is acknowledged, as noStoreMeansNoAcknowledgement shows.
    TicketFixture() {
        dispatcher.setTicketStore(&store);
        link.setForwarding(&forwarding);
    }
    test::FakeTicketStore store;
    test::RecordingForwarding forwarding;
};
} // namespace

// Each slot builds its own fixture, so no link, store or settings state carries from one data row
// to the next.
class MessageDispatcherTest : public QObject {
    Q_OBJECT
private slots:
    // Guards the helper's layout: if the fixed parts changed length, the serial and caller offsets
    // used by callOf would no longer line up.
    void ticketLineIsWellFormed() { QCOMPARE(ticket("00").size(), 88); }

    // A keep-alive must be exactly "CC0909", while type 13 counts with or without payload; one
    // leading character is tolerated but two are not.
    void signsOfLife_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("alive");
        QTest::newRow("keep-alive") << "CC0909" << true;
        QTest::newRow("LF then keep-alive") << "\nCC0909" << true;
        QTest::newRow("two characters then keep-alive") << "xyCC0909" << false;
        QTest::newRow("other type 09") << "CC0908" << false;
        QTest::newRow("keep-alive with more") << "CC090900" << false;
        QTest::newRow("type 13 alone") << "CC13" << true;
        QTest::newRow("type 13 with payload") << "CC13FFFF0102" << true;
        QTest::newRow("LF then type 13") << "\nCC1300" << true;
        QTest::newRow("too short") << "CC1" << false;
    }
    void signsOfLife() {
        QFETCH(QString, line);
        QFETCH(bool, alive);
        test::LinkFixture f;
        f.dispatcher.ComDataHandling(line);
        // LastAliveTime only gets a value when the line counted as a sign of life, so has_value()
        // tells the two cases apart.
        QCOMPARE(f.link.LastAliveTime().has_value(), alive);
    }

    void routing_data() {
        QTest::addColumn<QString>("line");
        // The stray-character rows show that handlers get the line with its single leading
        // character removed, while a line with two leading characters, lower-case "cc" or an
        // unregistered type reaches no handler.
        QTest::addColumn<QStringList>("handled"); // "type:line" as the handlers saw it
        QTest::newRow("registered type") << "CC2201000512" << QStringList{"22:CC2201000512"};
        QTest::newRow("stray leading character") << "\nCC4101" << QStringList{"41:CC4101"};
        QTest::newRow("two stray characters") << "\r\nCC4101" << QStringList{};
        QTest::newRow("type without owner") << "CC7701" << QStringList{};
        QTest::newRow("lower-case frame") << "cc2201" << QStringList{};
        QTest::newRow("frame only") << "CC22" << QStringList{"22:CC22"};
    }
    void routing() {
        QFETCH(QString, line);
        QFETCH(QStringList, handled);
        test::LinkFixture f;
        QStringList seen;
        // type is captured by value so each lambda keeps its own "22" or "41"; the recorded entry
        // names the handler that ran.
        for (const char* type : {"22", "41"})
            f.handlers.registerHandler(type,
                                       [&, type](const QString& l) { seen.append(QString(type) + ":" + l); });
        f.dispatcher.ComDataHandling(line);
        QCOMPARE(seen, handled);
    }

    // Rows are newest first: row 3 holds the first line fed and row 0 the empty last one, and the
    // received column keeps the leading LF unchanged.
    void everyLineReachesTheMonitor() {
        test::LinkFixture f;
        f.link.setMonitorOn(true);
        for (const QString& line : {"CC0909", "garbage", "\nCC13", ""})
            f.dispatcher.ComDataHandling(line);
        SignalMonitorLog& log = f.link.monitorLog();
        QCOMPARE(log.rowCount(), 4);
        QCOMPARE(log.cellText(0, SignalMonitorLog::ReceivedColumn), QString());
        QCOMPARE(log.cellText(1, SignalMonitorLog::ReceivedColumn), QString("\nCC13"));
        QCOMPARE(log.cellText(3, SignalMonitorLog::ReceivedColumn), QString("CC0909"));
        // A received line leaves the sent column empty but always gets a timestamp.
        QVERIFY(log.cellText(3, SignalMonitorLog::SentColumn).isEmpty());
        QVERIFY(!log.cellText(3, SignalMonitorLog::TimeColumn).isEmpty());
    }

    // Types 02, 38 and 39 are handled without a prompt or a reply; processEvents lets any deferred
    // box appear before the checks.
    void repliesWithoutActionAreConsumed() {
        test::ScriptedPrompter prompter;
        test::LinkFixture f;
        for (const QString& line : {"CC0200", "CC3801", "CC3901"})
            f.dispatcher.ComDataHandling(line);
        QCoreApplication::processEvents();
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(f.link.queuedLines().isEmpty());
    }

    // The box opens after the receive tick, whatever the payload, and one at a time: notices that
    // arrive while it is open (reception goes on underneath) open no box of their own.
    void upgradeCompleteWarnsOneBoxAtATime() {
        // The prompter records every box instead of showing it; whileShown runs while a box is
        // open.
        test::ScriptedPrompter prompter;
        test::LinkFixture f;
        f.dispatcher.ComDataHandling("CC05");
        f.dispatcher.ComDataHandling("\nCC05XYZ");
        // Two notices, one with a leading LF and a payload, have arrived, but no box may open
        // inside the receive tick that handled them.
        QVERIFY(prompter.messages.isEmpty()); // not inside the receive tick
        // whileShown clears itself first so it runs for the first box only; it then feeds 40 more
        // notices and pumps events to prove none of them opens a nested box.
        prompter.whileShown = [&] {
            prompter.whileShown = {}; // while the operator reads, the switch sends 40 more
            for (int i = 0; i < 40; ++i)
                f.receive("CC05");
            QCoreApplication::processEvents();
        };
        QCoreApplication::processEvents();
        // Exactly one box for the two notices before it and the 40 during it.
        QCOMPARE(prompter.texts(), QStringList{LinkText::UpgradeComplete});
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Warning);

        // Once the first box has closed, a new notice opens a second box.
        f.receive("CC05"); // after the box was closed: a new one
        QCoreApplication::processEvents();
        QCOMPARE(prompter.messages.size(), 2);
    }

    // Each step: a ticket arrives and the store answers as given (Stored when not scripted). The
    // store may already hold tickets from before a restart of the console. Afterwards: what was
    // acknowledged, what was committed during the run and the last serial.
    void tickets_data() {
        // A repeat is acknowledged again but not committed, while a different call that carries
        // the last serial is committed. A Failed answer is neither acknowledged nor moves the
        // serial, and RejectedKept counts as committed.
        QTest::addColumn<QString>("initialSerial");
        QTest::addColumn<QStringList>("storedBefore");
        QTest::addColumn<QStringList>("tickets");
        QTest::addColumn<QList<Result>>("answers");
        QTest::addColumn<QStringList>("acknowledged");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("lastSerial");
        // An acknowledgement is the ticket's first six characters, "CC65" plus the serial, as in
        // "CC654A".
        QTest::newRow("new ticket") << "" << QStringList{} << QStringList{"4A"} << QList<Result>{}
                                    << QStringList{"CC654A"} << QStringList{"4A"} << "4A";
        QTest::newRow("repeat of the last")
            << "" << QStringList{} << QStringList{"4A", "4A"} << QList<Result>{}
            << QStringList{"CC654A", "CC654A"} << QStringList{"4A"} << "4A";
        // Only a ticket that matches the last one is skipped: 4A, 4B, 4A commits all three.
        QTest::newRow("same serial after another")
            << "" << QStringList{} << QStringList{"4A", "4B", "4A"} << QList<Result>{}
            << QStringList{"CC654A", "CC654B", "CC654A"} << QStringList{"4A", "4B", "4A"} << "4A";
        QTest::newRow("other call with the last serial")
            << "" << QStringList{} << QStringList{"05", "05/B"} << QList<Result>{}
            << QStringList{"CC6505", "CC6505"} << QStringList{"05", "05/B"} << "05";
        // Serial 4A loaded from settings and already in the store makes the first 4A a repeat
        // after the restart; 4B is new and becomes the last serial.
        QTest::newRow("repeat after a restart")
            << "4A" << QStringList{"4A"} << QStringList{"4A", "4B"} << QList<Result>{}
            << QStringList{"CC654A", "CC654B"} << QStringList{"4B"} << "4B";
        QTest::newRow("other call with the last serial after a restart")
            << "05" << QStringList{"05"} << QStringList{"05/B"} << QList<Result>{} << QStringList{"CC6505"}
            << QStringList{"05/B"} << "05";
        QTest::newRow("failed store is not acknowledged")
            << "" << QStringList{} << QStringList{"4A"} << QList<Result>{Result::Failed} << QStringList{}
            << QStringList{} << "";
        // With 49 as the last serial, the failed 4A gets no acknowledgement; the resend is stored
        // and then acknowledged once.
        QTest::newRow("failed store, stored on the resend")
            << "49" << QStringList{} << QStringList{"4A", "4A"}
            << QList<Result>{Result::Failed, Result::Stored} << QStringList{"CC654A"} << QStringList{"4A"}
            << "4A";
        QTest::newRow("rejected line is kept and acknowledged")
            << "" << QStringList{} << QStringList{"4A"} << QList<Result>{Result::RejectedKept}
            << QStringList{"CC654A"} << QStringList{"4A"} << "4A";
    }
    void tickets() {
        QFETCH(QString, initialSerial);
        QFETCH(QStringList, storedBefore);
        QFETCH(QStringList, tickets);
        QFETCH(QList<Result>, answers);
        QFETCH(QStringList, acknowledged);
        QFETCH(QStringList, stored);
        QFETCH(QString, lastSerial);
        TicketFixture f;
        // The serial must be in settings before loadLastTicketSerial reads it; an empty string
        // stands for no serial.
        SaveClass(f.settingsDirectory).writeString(StringSlot::LastTicketSerial, initialSerial);
        f.dispatcher.loadLastTicketSerial();
        // Pre-filled committed lines stand for tickets kept before a restart; they are cut off
        // again before the comparison.
        for (const QString& call : storedBefore)
            f.store.committed.append(ticket(call));
        // Answers are used in order; once the queue is empty the fake store answers Stored.
        for (Result answer : answers)
            f.store.results.enqueue(answer);
        for (const QString& call : tickets)
            f.receive(ticket(call));

        QCOMPARE(f.sent(), acknowledged);
        QStringList storedCalls;
        // Only lines committed during this run count, turned back into labels such as "05/B" by
        // callOf.
        for (const QString& line : f.store.committed.mid(storedBefore.size()))
            storedCalls.append(callOf(line));
        QCOMPARE(storedCalls, stored);
        QCOMPARE(f.dispatcher.LastTicketSerial(), lastSerial);
        // The serial reaches settings as soon as a ticket is committed, not only on exit.
        QCOMPARE(SaveClass(f.settingsDirectory).readString(StringSlot::LastTicketSerial), lastSerial);
        // The peer gets each ticket once, when it is committed.
        QCOMPARE(f.forwarding.forwarded, f.store.committed.mid(storedBefore.size()));
    }

    // The store hook fires during the commit and sees nothing queued and no serial yet, so both
    // the acknowledgement and the serial update come only after the commit returns.
    void acknowledgementFollowsTheCommit() {
        TicketFixture f;
        QStringList queuedWhileStoring;
        QString serialWhileStoring;
        f.store.beforeStore = [&](const QString&) {
            queuedWhileStoring = f.link.queuedLines();
            serialWhileStoring = f.dispatcher.LastTicketSerial();
        };
        f.receive(ticket("07"));
        QVERIFY(queuedWhileStoring.isEmpty());
        QVERIFY(serialWhileStoring.isEmpty());
        QCOMPARE(f.link.queuedLines(), QStringList{"CC6507"});
        QCOMPARE(SaveClass(f.settingsDirectory).readString(StringSlot::LastTicketSerial), QString("07"));
    }

    // Without a ticket store the dispatcher neither acknowledges nor records a serial.
    void noStoreMeansNoAcknowledgement() {
        test::LinkFixture f;
        f.receive(ticket("07"));
        QVERIFY(f.link.queuedLines().isEmpty());
        QVERIFY(f.dispatcher.LastTicketSerial().isEmpty());
    }

    // Three failures in a row emit ticketStoreFailed once with its text; the fourth try stores the
    // ticket, emits ticketStoreRecovered once, and only that try is acknowledged.
    void storeWarningOnceUntilRecovered() {
        TicketFixture f;
        QSignalSpy failed(&f.dispatcher, &MessageDispatcher::ticketStoreFailed);
        QSignalSpy recovered(&f.dispatcher, &MessageDispatcher::ticketStoreRecovered);
        f.store.results = QQueue<Result>({Result::Failed, Result::Failed, Result::Failed, Result::Stored});
        for (int i = 0; i < 3; ++i)
            f.receive(ticket("10"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), LinkText::TicketStoreFailed);
        QVERIFY(f.dispatcher.ticketStoreFailing());
        QVERIFY(recovered.isEmpty());
        f.receive(ticket("10"));
        QCOMPARE(recovered.size(), 1);
        QVERIFY(!f.dispatcher.ticketStoreFailing());
        QCOMPARE(f.sent(), QStringList{"CC6510"});
    }

    // An exception out of the store is treated like a Failed answer: no acknowledgement, and the
    // store counts as failing.
    void throwingStoreCountsAsFailed() {
        TicketFixture f;
        f.store.beforeStore = [](const QString&) {
            throw std::runtime_error("disk");
        };
        f.receive(ticket("10"));
        QVERIFY(f.link.queuedLines().isEmpty());
        QVERIFY(f.dispatcher.ticketStoreFailing());
    }

    // Lines too short to hold a serial are still offered to the store (the LF already removed from
    // the second) but never set the last serial, so they cannot match a later ticket as a repeat.
    void truncatedTicketIsNeverARepeat() {
        TicketFixture f;
        QVERIFY(f.dispatcher.LastTicketSerial().isEmpty());
        f.receive("CC65");
        f.receive("\nCC65A");
        QCOMPARE(f.store.offered, (QStringList{"CC65", "CC65A"}));
        QVERIFY(f.dispatcher.LastTicketSerial().isEmpty());
    }

    void exitStoresTheSerial() {
        TicketFixture f;
        f.receive(ticket("3C"));
        // Settings are emptied after the ticket so that only storeLastTicketSerial can put "3C"
        // back, from the serial held in memory.
        SaveClass(f.settingsDirectory).writeString(StringSlot::LastTicketSerial, "");
        f.dispatcher.storeLastTicketSerial();
        QCOMPARE(SaveClass(f.settingsDirectory).readString(StringSlot::LastTicketSerial), QString("3C"));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(MessageDispatcherTest)
#include "tst_MessageDispatcher.moc"
