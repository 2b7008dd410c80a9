// A real console process receives tickets from the switch simulator over TCP and is killed
// (SIGKILL) several times while tickets flow. Every ticket the switch saw acknowledged must be in
// Bill, and no ticket may be there twice, whatever the moment of the kill.
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "support/TempInstallation.h"
#include "tickets/TicketFilter.h"
#include "tickets/TicketLine.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>
#include <set>

using namespace pabx;

namespace {

// The acknowledgement target grows by 12 each round, so three rounds end with at least 36
// acknowledged tickets in total.
constexpr int KillRounds = 3;
constexpr int AcknowledgedPerRound = 12;
// Every wait on the simulator or the console gives up after 30 seconds.
constexpr int WaitMs = 30000;

QString program(const QString& name) {
    // The simulator and console executables are looked for next to the test binary.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// What Bill keeps of a ticket, as one comparable text.
QString billKey(const QString& caller, const QString& recver, const QString& start, qint64 seconds,
                double total) {
    // The charge goes through FormatMoney on both sides, so a Total read back from Bill as a
    // double and a charge decoded from a line compare as the same text.
    return QStringLiteral("%1|%2|%3|%4|%5").arg(caller, recver, start).arg(seconds).arg(FormatMoney(total));
}

QString billKey(const DecodedTicket& ticket) {
    // The start time is turned into text through ticketTimeText so that it lines up with the
    // StartTime column read from Bill.
    return billKey(ticket.caller, ticket.recver, ticketTimeText(ticket.startTime), ticket.timeLen,
                   ticket.charge.toDouble());
}

// Follows the simulator's log of the lines it sent ("-> ") and received ("<- "): a ticket is
// acknowledged when the acknowledgement of its serial arrives while it is the ticket being sent.
class SimulatorLog {
public:
    void read(QProcess& simulator) {
        // Output can arrive in pieces, so any text after the last newline waits in pending_ until
        // the rest of its line comes.
        pending_ += QString::fromLatin1(simulator.readAllStandardOutput());
        qsizetype end;
        while ((end = pending_.indexOf(QLatin1Char('\n'))) >= 0) {
            const QString line = pending_.left(end).trimmed();
            pending_.remove(0, end + 1);
            take(line);
        }
    }
    int port() const { return port_; }
    const QStringList& acknowledged() const { return acknowledged_; }

private:
    void take(const QString& line) {
        // With port 0 the simulator listens on whatever port it gets and names it at the end of
        // this line, which sets port_.
        static const QRegularExpression listening(QStringLiteral("^Listening on .*:(\\d+)$"));
        if (const QRegularExpressionMatch match = listening.match(line); match.hasMatch())
            port_ = match.captured(1).toInt();
        else if (line.startsWith(QLatin1String("-> CC65")))
            head_ = line.mid(3);
        else if (line.startsWith(QLatin1String("<- CC65")) && !head_.isEmpty() &&
                 line.mid(7, 2) == head_.mid(4, 2)) {
            acknowledged_.append(head_);
            head_.clear();
        }
    }

    QString pending_;
    int port_ = 0;
    QString head_;
    QStringList acknowledged_;
};

} // namespace

class TicketCrashTest : public QObject {
    Q_OBJECT
private slots:
    void killedConsoleLosesNoAcknowledgedTicketAndStoresNoneTwice() {
        test::TempInstallation dir;
        QVERIFY2(dir.ok(), qPrintable(dir.error()));
        closeDatabases(); // the console process owns the files while it runs

        QProcess simulator;
        // Tickets are sent every 0.1 s, unacknowledged ones are resent after 1 s, the seed is
        // fixed and serials start at 00.
        simulator.start(program(QStringLiteral("pabx-switchsim")),
                        {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ticket-interval"),
                         QStringLiteral("0.1"), QStringLiteral("--resend-interval"), QStringLiteral("1"),
                         QStringLiteral("--seed"), QStringLiteral("612"), QStringLiteral("--first-serial"),
                         QStringLiteral("00"), QStringLiteral("--verbose"), QStringLiteral("--no-module")});
        QVERIFY2(simulator.waitForStarted(), qPrintable(simulator.errorString()));
        SimulatorLog log;
        // The comma expression reads fresh output before each test of the port, so QTRY keeps
        // polling until the listening line has come.
        QTRY_VERIFY_WITH_TIMEOUT((log.read(simulator), log.port() > 0), WaitMs);

        // The console reads its link settings from this installation, so they are written before
        // any console starts, with the port the simulator reported.
        SaveClass settings(dir.path());
        settings.writeLong(LongSlot::LinkKind, -1);
        settings.writeString(StringSlot::SwitchHost, QStringLiteral("127.0.0.1"));
        settings.writeLong(LongSlot::NetworkPort, log.port());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // offscreen lets the console, which needs a GUI platform, run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (int round = 1; round <= KillRounds; ++round) {
            QProcess console;
            console.setProcessEnvironment(environment);
            console.start(program(QStringLiteral("PABX")), {QStringLiteral("--home"), dir.path()});
            QVERIFY2(console.waitForStarted(), qPrintable(console.errorString()));
            // The target is cumulative: round 2 waits until 24 tickets have been acknowledged in
            // all.
            const qsizetype target = round * AcknowledgedPerRound;
            QTRY_VERIFY_WITH_TIMEOUT((log.read(simulator), log.acknowledged().size() >= target), WaitMs);
            // The console must still be running when it is killed, so the kill, and not a crash of
            // its own, is what ends it.
            QCOMPARE(console.state(), QProcess::Running);
            console.kill();
            QVERIFY(console.waitForFinished());
        }
        simulator.kill();
        simulator.waitForFinished();
        // Output still buffered after the kill is read, so acknowledgements from the last moments
        // count too.
        log.read(simulator);

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dir.file(BillDbFile));
        QVERIFY(db.open());
        // A multiset keeps duplicates, so a ticket stored twice shows up in count().
        std::multiset<QString> stored;
        {
            QSqlQuery rows(db);
            QVERIFY(rows.exec(QStringLiteral("SELECT Caller, Recver, StartTime, TimeLen, Total FROM Bill")));
            while (rows.next())
                stored.insert(billKey(rows.value(0).toString(), rows.value(1).toString(),
                                      rows.value(2).toString(), rows.value(3).toLongLong(),
                                      rows.value(4).toDouble()));
            QSqlQuery rejected(db);
            QVERIFY(rejected.exec(QStringLiteral("SELECT count(*) FROM BillRejected")) && rejected.next());
            // No line may have been put into BillRejected.
            QCOMPARE(rejected.value(0).toInt(), 0);
        }
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("check"));

        for (const QString& key : stored)
            QVERIFY2(stored.count(key) == 1, qPrintable(QStringLiteral("stored twice: ") + key));
        // Every acknowledged line must decode and its key must be in Bill exactly once.
        for (const QString& line : log.acknowledged()) {
            const std::optional<DecodedTicket> ticket = decodeTicketLine(line);
            QVERIFY2(ticket, qPrintable(line));
            QVERIFY2(stored.count(billKey(*ticket)) == 1,
                     qPrintable(QStringLiteral("acknowledged, not stored: ") + line));
        }
        QVERIFY(log.acknowledged().size() >= KillRounds * AcknowledgedPerRound);
    }
};

QTEST_GUILESS_MAIN(TicketCrashTest)
#include "tst_TicketCrash.moc"
