/*
 * Tests BillTicketStore against a fresh temporary installation: each case builds a line with
 * ticketLine, passes it to storeTicketLine, and reads back the Bill and BillRejected tables of
 * billDb() or the Dest table of switchDb(). The returned TicketStoreResult tells apart a new row
 * (Stored), a repeat (AlreadyStored), an undecodable line kept as raw text (RejectedKept) and a
 * database error (Failed). Only Stored emits ticketStored, which the spies count. The last case
 * drives the store through a LinkFixture dispatcher to check acknowledgements and the last serial
 * carried over a restart.
 */
#include "BillRows.h"
#include "TicketLineBuilder.h"
#include "core/Databases.h"
#include "support/FakeClock.h"
#include "support/LinkFixture.h"
#include "support/TempInstallation.h"
#include "tickets/BillTicketStore.h"
#include "tickets/DestLookup.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace pabx;
using test::countRows;
using test::ticketLine;

namespace {

// Inserts one Dest row into the switch database. A failing QVERIFY here only returns from this
// helper and marks the test failed; the calling test keeps running.
void addDest(const QString& prefix, const QString& name, int ticketClass) {
    QSqlQuery query(switchDb());
    query.prepare(QStringLiteral("INSERT INTO Dest (csPre, csDest, csType) VALUES (?, ?, ?)"));
    query.addBindValue(prefix);
    query.addBindValue(name);
    query.addBindValue(ticketClass);
    QVERIFY(query.exec());
}

// Makes every insert into the table fail, as a full disk or a broken file would.
void breakInserts(const QString& table) {
    // The trigger name includes the table name, so each table gets its own trigger. RAISE(ABORT)
    // makes every INSERT into that table fail, so the table stays as it was.
    QVERIFY(QSqlQuery(billDb()).exec(
        QStringLiteral(
            "CREATE TRIGGER refuse%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
            .arg(table)));
}

} // namespace

class TicketStoreTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init and cleanup around every data row, so Dest rows and broken triggers never carry
    // over from one case to the next.
    void init() {
        installation_ = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation_->ok(), qPrintable(installation_->error()));
    }
    void cleanup() { installation_.reset(); }

    void storesEveryFieldCommittedAndAnnounced() {
        BillTicketStore store;
        QSignalSpy stored(&store, &BillTicketStore::ticketStored);
        // Only these fields are set; the builder supplies the rest, including the date and time
        // that appear as StartTime below.
        const QString line = ticketLine({.caller = "8001FFFF",
                                         .account = "0063",
                                         .called = "B010C",
                                         .duration = "010203",
                                         .charge = "0C05",
                                         .rate = "0032"});
        QCOMPARE(store.storeTicketLine(line), TicketStoreResult::Stored);

        // A second connection sees the row: it is committed, not pending.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        other.setDatabaseName(billDb().databaseName());
        // A separate named connection to the same file sees only committed data, so reading the
        // row here shows that storeTicketLine committed it.
        QVERIFY(other.open());
        {
            QSqlQuery row(other);
            // The indexes used below follow this column order: 0 is ID and 11 is Paid.
            QVERIFY(
                row.exec(QStringLiteral("SELECT ID, Caller, Acc, Recver, Dest, TShCls, StartTime, TimeLen, "
                                        "Feeratio, Total, Inf, Paid FROM Bill")));
            QVERIFY(row.next());
            QCOMPARE(row.value(1).toString(), QStringLiteral("8001"));
            QCOMPARE(row.value(2).toString(), QStringLiteral("100"));
            QCOMPARE(row.value(3).toString(), QStringLiteral("010"));
            QCOMPARE(row.value(4).toString(), QStringLiteral("星号功能")); // prefix "B" of the installation
            QCOMPARE(row.value(5).toInt(), 9);
            QCOMPARE(row.value(6).toString(), QStringLiteral("2024-03-01 08:30:05"));
            // The duration 010203, read as hours, minutes and seconds, gives 3600 + 120 + 3 =
            // 3723, and the Inf text 01:02:03.
            QCOMPARE(row.value(7).toInt(), 3723);
            QCOMPARE(row.value(8).toDouble(), 0.5);
            QCOMPARE(row.value(9).toDouble(), 12.05);
            QCOMPARE(row.value(10).toString(), QStringLiteral("01:02:03"));
            QCOMPARE(row.value(11).toInt(), 0);
            QCOMPARE(stored.size(), 1);
            // The signal's first argument carries a StoredTicket whose id must equal the ID the
            // database gave the row.
            QCOMPARE(stored.first().first().value<StoredTicket>().id, row.value(0).toLongLong());
            QVERIFY(!row.next());
        }
        other.close();
        // The handle is dropped before removeDatabase; otherwise Qt warns that the connection is
        // still in use.
        other = {};
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    }

    // Rows whose expected destination does not come from addDest below rely on the Dest rows of
    // the installation itself, including its entries for 0 and 00 and its fallback entry with
    // class 5.
    void classifiesByLongestPrefix_data() {
        QTest::addColumn<QString>("called");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("ticketClass");
        // Both 010 and 0105 match this number; the four-character prefix is longer, so its class 4
        // wins.
        QTest::newRow("four digits beat three") << "01055551234"
                                                << "北京朝阳" << 4;
        QTest::newRow("three digits beat the default 0") << "01012345678"
                                                         << "北京" << 1;
        QTest::newRow("default 0") << "03112345678"
                                   << "国内长途" << 1;
        QTest::newRow("default 00") << "0085212345678"
                                    << "国际长途" << 0;
        // Prefix 021 is inserted twice, with classes 1 and 2; the row inserted first is used.
        QTest::newRow("same prefix twice: first stored") << "02112345678"
                                                         << "上海甲" << 1;
        QTest::newRow("letter case ignored") << "B12C"
                                             << "星号十二" << 6;
        // The prefix 1234567890 is exactly ten characters long and matches the first ten digits of
        // this twelve-digit number.
        QTest::newRow("ten characters compared") << "123456789012"
                                                 << "十位字头" << 2;
        // The eleven-character prefix 98765432109 equals this whole number but is never chosen,
        // because only the first ten characters take part in the match.
        QTest::newRow("eleventh character never compared") << "98765432109"
                                                           << "市话默认" << 5;
        QTest::newRow("no prefix matches") << "88889999"
                                           << "市话默认" << 5;
        // The called field is left empty, which the row name calls an all-F number. It matches no
        // prefix and falls back to class 5.
        QTest::newRow("all-F number") << ""
                                      << "市话默认" << 5;
        // Under SQL LIKE rules, the prefix 9_ would match 9%. The fallback result shows that the
        // store compares prefixes as plain text.
        QTest::newRow("wildcards are plain characters") << "9%"
                                                        << "市话默认" << 5;
    }
    // The Dest rows are added before the store exists and before each line is stored, on top of
    // the installation's own rows.
    void classifiesByLongestPrefix() {
        addDest("010", "北京", 1);
        addDest("0105", "北京朝阳", 4);
        addDest("021", "上海甲", 1);
        addDest("021", "上海乙", 2);
        addDest("b12", "星号十二", 6);
        addDest("1234567890", "十位字头", 2);
        addDest("98765432109", "十一位字头", 3);
        addDest("9_", "通配", 3);

        QFETCH(QString, called);
        BillTicketStore store;
        QSignalSpy stored(&store, &BillTicketStore::ticketStored);
        QCOMPARE(store.storeTicketLine(ticketLine({.called = called})), TicketStoreResult::Stored);
        QSqlQuery row(billDb());
        // Each data row has a new installation, so the Bill table holds exactly the one row stored
        // above.
        QVERIFY(row.exec(QStringLiteral("SELECT Dest, TShCls FROM Bill")) && row.next());
        QTEST(row.value(0).toString(), "destination");
        QTEST(row.value(1).toInt(), "ticketClass");
    }

    // LookupDest is called while a BillTicketStore exists. The insert, the update and the delete
    // each show up in the very next lookup, so results are never served from an earlier read.
    void followsEveryChangeOfDest() {
        BillTicketStore store;
        QCOMPARE(LookupDest(switchDb(), QStringLiteral("88889999"))->name, QStringLiteral("市话默认"));
        addDest("8888", "酒店总机", 9);
        QCOMPARE(LookupDest(switchDb(), QStringLiteral("88889999")),
                 (Destination{QStringLiteral("酒店总机"), 9}));
        QVERIFY(
            QSqlQuery(switchDb()).exec(QStringLiteral("UPDATE Dest SET csType = 7 WHERE csPre = '8888'")));
        QCOMPARE(LookupDest(switchDb(), QStringLiteral("88889999"))->ticketClass, 7);
        QVERIFY(QSqlQuery(switchDb()).exec(QStringLiteral("DELETE FROM Dest WHERE csPre = '8888'")));
        QCOMPARE(LookupDest(switchDb(), QStringLiteral("88889999"))->name, QStringLiteral("市话默认"));
    }

    void keepsUndecodableLinesAndAcknowledgesThem_data() {
        QTest::addColumn<QString>("line");
        // Cutting the line to 60 characters leaves it too short to decode.
        QTest::newRow("short line") << ticketLine({}).left(60);
        QTest::newRow("bad date") << ticketLine({.date = "241340"});
        QTest::newRow("charge not hexadecimal") << ticketLine({.charge = "0X05"});
        QTest::newRow("account not hexadecimal") << ticketLine({.account = "GGGG"});
    }
    void keepsUndecodableLinesAndAcknowledgesThem() {
        QFETCH(QString, line);
        // The fake clock fixes the receive time, so ReceivedTime can be compared with an exact
        // yyyy-MM-dd HH:mm:ss text.
        test::ScopedFakeClock clock;
        clock->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        BillTicketStore store;
        QSignalSpy stored(&store, &BillTicketStore::ticketStored);
        // A kept line counts as handled: the raw text goes into BillRejected, Bill stays empty and
        // no ticketStored is emitted.
        QCOMPARE(store.storeTicketLine(line), TicketStoreResult::RejectedKept);
        QSqlQuery row(billDb());
        QVERIFY(row.exec(QStringLiteral("SELECT RawLine, ReceivedTime FROM BillRejected")) && row.next());
        QCOMPARE(row.value(0).toString(), line);
        QCOMPARE(row.value(1).toString(), QStringLiteral("2024-05-06 07:08:09"));
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 0);
        QCOMPARE(stored.size(), 0);
    }

    // Each row pairs a table with a line that would be written into it: a good ticket goes to
    // Bill, and the bad date 999999 sends the line to BillRejected.
    void reportsFailureWhenTheDatabaseRefuses_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("line");
        QTest::newRow("ticket") << "Bill" << ticketLine({});
        QTest::newRow("rejected line") << "BillRejected" << ticketLine({.date = "999999"});
    }
    void reportsFailureWhenTheDatabaseRefuses() {
        QFETCH(QString, table);
        QFETCH(QString, line);
        breakInserts(table);
        BillTicketStore store;
        QSignalSpy stored(&store, &BillTicketStore::ticketStored);
        // The refused insert leaves both tables empty. A refused Bill insert is not kept as a
        // rejected line, and a refused rejected line is not stored as a ticket.
        QCOMPARE(store.storeTicketLine(line), TicketStoreResult::Failed);
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 0);
        QCOMPARE(countRows(billDb(), QStringLiteral("BillRejected")), 0);
        QCOMPARE(stored.size(), 0);
    }

    void failsWhenDestCannotBeRead() {
        // Once Dest is renamed the lookup fails, and the ticket is reported as Failed instead of
        // being stored with a fallback destination.
        QVERIFY(QSqlQuery(switchDb()).exec(QStringLiteral("ALTER TABLE Dest RENAME TO DestGone")));
        BillTicketStore store;
        QCOMPARE(store.storeTicketLine(ticketLine({})), TicketStoreResult::Failed);
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 0);
    }

    // The switch sends a ticket again when its acknowledgement was lost (the console stopped after
    // the commit); the resent line must not be billed twice, while a later identical serial with
    // another call is a new ticket.
    void storesAResentTicketOnce() {
        BillTicketStore store;
        QSignalSpy stored(&store, &BillTicketStore::ticketStored);
        const QString first = ticketLine({.serial = "07"});
        const QString second = ticketLine({.serial = "08", .time = "090000"});
        QCOMPARE(store.storeTicketLine(first), TicketStoreResult::Stored);
        // The identical line again yields AlreadyStored, and the row count stays at 1.
        QCOMPARE(store.storeTicketLine(first), TicketStoreResult::AlreadyStored);
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 1);
        QCOMPARE(store.storeTicketLine(second), TicketStoreResult::Stored);
        // Serial 07 again but with another time is a new call, so a repeat is detected by more
        // than the serial alone.
        QCOMPARE(store.storeTicketLine(ticketLine({.serial = "07", .time = "100000"})),
                 TicketStoreResult::Stored);
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 3);
        QCOMPARE(stored.size(), 3);

        const QString bad = ticketLine({.date = "000000"});
        QCOMPARE(store.storeTicketLine(bad), TicketStoreResult::RejectedKept);
        // Rejected lines are checked for repeats too: the second copy yields AlreadyStored and
        // leaves one BillRejected row.
        QCOMPARE(store.storeTicketLine(bad), TicketStoreResult::AlreadyStored);
        QCOMPARE(countRows(billDb(), QStringLiteral("BillRejected")), 1);
    }

    // A switch that restarted its numbering gives a new call the serial of the last ticket: it is
    // stored, also when the console was restarted in between, while a resend is stored once.
    void newCallWithTheLastSerialIsStored() {
        // One store serves both fixtures, and both use the same installation, so rows and the
        // saved serial persist across the simulated restart.
        BillTicketStore store;
        const QString a = ticketLine({.serial = "05"});
        const QString b = ticketLine({.serial = "05", .caller = "8002"});
        {
            test::LinkFixture console(LinkKind::Serial, installation_->path());
            console.dispatcher.setTicketStore(&store);
            for (const QString& line : {a, a, b})
                console.receive(line);
            // All three lines are acknowledged, the repeat of a included. Each reply is CC65
            // followed by the serial, as CC6505 for serial 05.
            QCOMPARE(console.sent(), (QStringList{"CC6505", "CC6505", "CC6505"}));
            // Called before the fixture is destroyed, so that the restarted dispatcher can read 05
            // back with loadLastTicketSerial.
            console.dispatcher.storeLastTicketSerial();
        }
        // The repeated a is stored once and b, with the same serial but another caller, is stored:
        // two rows.
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 2);

        test::LinkFixture restarted(LinkKind::Serial, installation_->path());
        restarted.dispatcher.loadLastTicketSerial();
        QCOMPARE(restarted.dispatcher.LastTicketSerial(), QStringLiteral("05"));
        restarted.dispatcher.setTicketStore(&store);
        const QString c = ticketLine({.serial = "05", .caller = "8003"});
        // b is a repeat and adds no row; c has the same serial with a new caller and is stored,
        // bringing the count to 3. Both are acknowledged.
        for (const QString& line : {b, c})
            restarted.receive(line);
        QCOMPARE(restarted.sent(), (QStringList{"CC6505", "CC6505"}));
        QCOMPARE(countRows(billDb(), QStringLiteral("Bill")), 3);
    }

private:
    // Created in init and destroyed in cleanup, once per test function and data row.
    std::unique_ptr<test::TempInstallation> installation_;
};

QTEST_GUILESS_MAIN(TicketStoreTest)
#include "tst_TicketStore.moc"
