/*
 * Tests the daily backup of the Bill database. ticketBackupDue decides from the dates of existing
 * backups, today and an interval, and readTicketBackupSettings reads the interval and the number
 * to keep from SaveClass, with defaults of 1 and 14. writeTicketBackup copies Bill into a dated
 * file in the backup folder and prunes older dated files. DailyTicketBackup ties these together on
 * check(): it runs the job away from the calling thread and reports through backupWritten or
 * backupFailed. Some tests pass their own job, which wraps writeTicketBackup to record its thread
 * or to hold it until tickets have been stored.
 */
#include "BillRows.h"
#include "TicketLineBuilder.h"
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "support/FakeClock.h"
#include "support/TempInstallation.h"
#include "support/TestFiles.h"
#include "tickets/BillTicketStore.h"
#include "tickets/DailyTicketBackup.h"
#include "tickets/TicketTexts.h"

#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

using namespace pabx;
using test::countRows;

namespace {

QString backupFolder(const test::TempInstallation& installation) {
    return installation.file(BackupFolderName);
}

// Only plain files are listed, sorted by name; the dated names put the year first, so name order
// is date order.
QStringList backupFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Tickets written straight into Bill, in one transaction.
void addTickets(int count) {
    // The inserts share one commit instead of committing row by row, which matters for the 20000
    // rows of the last test.
    QSqlQuery(billDb()).exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i)
        test::addBillRow(billDb(), test::BillRow{QString::number(8000 + i % 500)});
    QSqlQuery(billDb()).exec(QStringLiteral("COMMIT"));
}

qint64 billRowsIn(const QString& path) {
    // -1 marks a copy that could not be opened, so a failed open never equals an expected row
    // count.
    qint64 rows = -1;
    {
        // A named connection keeps the copy apart from the Bill connection. The block ends before
        // removeDatabase, so no QSqlDatabase handle to the copy is still alive when the connection
        // is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("backup-copy"));
        db.setDatabaseName(path);
        if (db.open())
            rows = countRows(db, QStringLiteral("Bill"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("backup-copy"));
    return rows;
}

// The n-th distinct ticket line of the switch (its time of day tells them apart).
QString nthTicket(int n) {
    test::TicketFields fields;
    // The serial is n modulo 100 padded to two digits, and the time is eight o'clock plus n
    // seconds: n = 125 gives serial 25 and time 080205. Serials repeat every hundred, but times
    // stay distinct for the counts used here.
    fields.serial = QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
    fields.time = QTime(8, 0).addSecs(n).toString(QStringLiteral("HHmmss"));
    return test::ticketLine(fields);
}

} // namespace

class TicketBackupTest : public QObject {
    Q_OBJECT
private slots:
    // With interval 3, a backup two days old is not due and one three days old is; a backup dated
    // two days after today makes nothing due.
    void due_data() {
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("due");
        const QDate today(2026, 5, 10);
        QTest::newRow("none yet") << QList<QDate>{} << 1 << true;
        QTest::newRow("made today") << QList<QDate>{today} << 1 << false;
        QTest::newRow("made yesterday") << QList<QDate>{today.addDays(-1)} << 1 << true;
        QTest::newRow("every third day, two days ago") << QList<QDate>{today.addDays(-2)} << 3 << false;
        QTest::newRow("every third day, three days ago") << QList<QDate>{today.addDays(-3)} << 3 << true;
        QTest::newRow("a backup dated after today (clock set back)")
            << QList<QDate>{today.addDays(2)} << 1 << false;
    }
    void due() {
        QFETCH(QList<QDate>, days);
        QFETCH(int, interval);
        QFETCH(bool, due);
        QCOMPARE(ticketBackupDue(days, QDate(2026, 5, 10), interval), due);
    }

    // Reads made before any write give the defaults; after writeLong, the same reader returns the
    // stored values.
    void settingsFromTheStoreWithTheirDefaults() {
        QTemporaryDir dir;
        SaveClass settings(dir.path());
        QCOMPARE(readTicketBackupSettings(settings).intervalDays, 1);
        QCOMPARE(readTicketBackupSettings(settings).keep, 14);
        settings.writeLong(LongSlot::TicketBackupDays, 7);
        settings.writeLong(LongSlot::TicketBackupKeep, 30);
        QCOMPARE(readTicketBackupSettings(settings).intervalDays, 7);
        QCOMPARE(readTicketBackupSettings(settings).keep, 30);
    }

    void keepsTheNewestFourteen() {
        test::TempInstallation installation;
        QVERIFY(installation.ok());
        addTickets(25);
        const QString folder = backupFolder(installation);
        QDir().mkpath(folder);
        const QDate today(2026, 5, 10);
        // Twenty older backups are dated every second day back from today, 2 to 40 days old. With
        // 14 to keep, the new backup stays along with the 13 youngest old ones, the oldest of
        // those being 26 days old.
        for (int age = 1; age <= 20; ++age)
            test::writeFile(QDir(folder).filePath(datedBackupName(BillBackupPrefix, today.addDays(-age * 2))),
                            "old");
        // These names do not follow the dated pattern, so pruning must leave them alone and they
        // are not counted as backups.
        const QStringList others{"Bill-latest.mdb", "Bill-2026.mdb", "notes.txt"};
        for (const QString& other : others)
            test::writeFile(QDir(folder).filePath(other), "not a dated backup");

        // The request carries the database file, the backup folder, today and how many dated
        // backups to keep.
        const TicketBackupResult result =
            writeTicketBackup({installation.file(BillDbFile), folder, today, 14});

        // failure is optional, and its text goes into the message only when it is set.
        QVERIFY2(!result.failure, qPrintable(result.failure ? result.failure->text() : QString()));
        QCOMPARE(result.written, QDir(folder).filePath("Bill-20260510.mdb"));
        QCOMPARE(billRowsIn(result.written), 25);
        const QList<QDate> kept = ticketBackupDays(folder);
        QCOMPARE(kept.size(), 14);
        QCOMPARE(kept.first(), today);
        QCOMPARE(kept.last(), today.addDays(-26)); // the 13 newest of the older ones
        for (const QString& other : others)
            QVERIFY(QFile::exists(QDir(folder).filePath(other)));
        QCOMPARE(backupFiles(folder).size(), 14 + others.size()); // no staging file left
    }

    void onceADayOnAWorkerThread() {
        test::ScopedFakeClock clock;
        // The fake clock starts at 7:00. Advancing it by 10 hours gives 17:00 the same day, and 8
        // more hours give 1:00 the next day.
        clock->setDateTime(QDateTime(QDate(2026, 5, 10), QTime(7, 0)));
        test::TempInstallation installation;
        addTickets(10);
        Qt::HANDLE jobThread = nullptr;
        // The job records the thread it runs on and then makes the real backup, so the test can
        // tell the job ran away from the test thread.
        DailyTicketBackup backup(installation.path(), {}, [&](const TicketBackupRequest& request) {
            jobThread = QThread::currentThreadId();
            return writeTicketBackup(request);
        });
        QSignalSpy written(&backup, &DailyTicketBackup::backupWritten);

        // check() starts the job and returns at once. running() is true while the job is in
        // flight, and the spy's wait runs the event loop until backupWritten arrives with the file
        // path.
        backup.check();
        QVERIFY(backup.running());
        QVERIFY(written.wait(10000));
        QVERIFY(jobThread != QThread::currentThreadId());
        QCOMPARE(written.first().first().toString(),
                 QDir(backupFolder(installation)).filePath("Bill-20260510.mdb"));

        clock->advance(10 * 3600); // later the same day: nothing to do
        // A backup dated today already exists, so check() starts nothing.
        backup.check();
        QVERIFY(!backup.running());

        clock->advance(8 * 3600); // the next morning
        backup.check();
        QVERIFY(written.wait(10000));
        // Each day's backup gets its own dated file next to the earlier one.
        QCOMPARE(backupFiles(backupFolder(installation)),
                 (QStringList{"Bill-20260510.mdb", "Bill-20260511.mdb"}));
    }

    void aFailureIsReportedAndTriedAgainAnHourLater() {
        test::ScopedFakeClock clock;
        test::TempInstallation installation;
        // A plain file sits where the backup folder belongs, so the folder cannot be made and the
        // first attempt fails.
        test::writeFile(backupFolder(installation), "a file where the folder should be");
        DailyTicketBackup backup(installation.path(), {});
        QSignalSpy failed(&backup, &DailyTicketBackup::backupFailed);

        backup.check();
        QVERIFY(failed.wait(10000));
        // Only the fixed start of the failure text is compared, built from an empty detail.
        QVERIFY(failed.first().first().toString().startsWith(TicketText::backupFailed(QString())));

        // One minute short of RetrySeconds after the failure, check() does not retry.
        clock->advance(DailyTicketBackup::RetrySeconds - 60);
        backup.check();
        QVERIFY(!backup.running());

        QFile::remove(backupFolder(installation));
        // Once the blocking file is gone and the full retry delay has passed, the retry succeeds;
        // the failure count staying at one shows that no other attempt failed in between.
        clock->advance(60);
        QSignalSpy written(&backup, &DailyTicketBackup::backupWritten);
        backup.check();
        QVERIFY(written.wait(10000));
        QCOMPARE(failed.size(), 1);
    }

    // The console goes on storing tickets while the backup reads: none is lost, none waits.
    void ticketsAreStoredWhileTheBackupRuns() {
        test::TempInstallation installation;
        // A large Bill gives the backup plenty to read while tickets are being stored.
        addTickets(20000);
        QSemaphore storing;
        DailyTicketBackup backup(installation.path(), {}, [&](const TicketBackupRequest& request) {
            // The job holds until the console has stored tickets while it was already running.
            storing.tryAcquire(1, 10000);
            return writeTicketBackup(request);
        });
        QSignalSpy written(&backup, &DailyTicketBackup::backupWritten);
        BillTicketStore store;

        backup.check();
        int stored = 0;
        int storedWhileRunning = 0;
        // One ticket is stored per pass while the job runs, up to 2000 tickets. The fifth store
        // releases the held job, processEvents lets the job's completion be delivered, and
        // storedWhileRunning counts the passes that end with the job still running.
        while (backup.running() && stored < 2000) {
            // Every store must come back Stored while the backup holds or reads Bill.
            QCOMPARE(store.storeTicketLine(nthTicket(stored)), TicketStoreResult::Stored);
            ++stored;
            if (stored == 5)
                storing.release();
            QCoreApplication::processEvents();
            storedWhileRunning += backup.running() ? 1 : 0;
        }
        // The signal may already have been delivered inside the loop, in which case no further
        // wait is needed.
        QVERIFY(written.size() == 1 || written.wait(10000));
        QVERIFY(storedWhileRunning >= 5);
        // Bill must hold the 20000 initial rows plus every ticket stored in the loop.
        QCOMPARE(countRows(billDb(), "Bill"), 20000 + stored);
        const qint64 inBackup = billRowsIn(written.first().first().toString());
        // The copy holds at least the five tickets stored before the job was released, and no more
        // than all the tickets stored.
        QVERIFY2(inBackup >= 20005 && inBackup <= 20000 + stored, qPrintable(QString::number(inBackup)));
    }
};

QTEST_MAIN(TicketBackupTest)
#include "tst_TicketBackup.moc"
