/*
 * Tests how Console starts, against databases in a temporary directory. Some tests cover the
 * message that ends a start which cannot go on: a missing switch database, an old version, a
 * missing bill database, or a second instance. Others cover what a good start leaves in appState,
 * the main window panes, the link and the settings store. The rest cover file permissions, the
 * ticket backup at start and the exit confirmation. makeDatabases builds the smallest accepted
 * SQLite pair; other tests use a TempInstallation and close its databases first, because the
 * console opens them itself. Each test's ScriptedPrompter records the messages the console shows
 * and supplies answers to its questions.
 */
#include "app/CommandIds.h"
#include "app/Console.h"
#include "app/frmMain.h"
#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "link/LinkTexts.h"
#include "link/MessageHandlers.h"
#include "link/SwitchLink.h"
#include "monitor/LineColors.h"
#include "monitor/LineState.h"
#include "operators/CurrentOperator.h"
#include "operators/Rights.h"
#include "support/ReadOnlyFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"
#include "tickets/TicketTexts.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

namespace {
// The smallest pair of databases the start-up accepts: the version row and the capacities.
void makeDatabases(const QString& dir, int version, bool withBill = true) {
    {
        // A named connection leaves the default connection alone. The inner block ends db's life
        // before removeDatabase is called, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(dir + QStringLiteral("/Switch.Mdb"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Variant row 3 holds the database version the start-up checks: version 2 ends the start,
        // version 3 passes.
        QVERIFY(q.exec("CREATE TABLE Variant (CsIndex INTEGER PRIMARY KEY, Value INTEGER)"));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Variant VALUES (3, %1)").arg(version)));
        QVERIFY(q.exec(
            "CREATE TABLE SysPara (CsIndex INTEGER PRIMARY KEY, CsInfo TEXT, CsValue TEXT, CsDefine TEXT)"));
        // The start test reads SysPara rows 1, 3 and 5 back as ExtPortCount 512, TrunkCount 64 and
        // ExtNumberLength 4.
        QVERIFY(q.exec(
            "INSERT INTO SysPara (CsIndex, CsValue) VALUES (1, '512'), (2, '100'), (3, '64'), (5, '4')"));
        if (withBill) {
            // The same connection is renamed and reopened, so the bill database is built without a
            // second connection name.
            db.setDatabaseName(dir + QStringLiteral("/bill.mdb"));
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("CREATE TABLE Bill (ID INTEGER PRIMARY KEY AUTOINCREMENT)"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    // The owner's alone, as an installation makes them.
    for (const QString& name : {SwitchDbFile, BillDbFile})
        QFile::setPermissions(dir + QLatin1Char('/') + name,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Serial port 1 of a fresh settings store leads nowhere on a test machine.
    void initTestCase() { qputenv("PABX_SERIAL_PORT_1", "/nonexistent/ttyPABX"); }

    // An empty directory has no switch database. The start fails with exactly one message.
    void missingSwitchDatabaseEndsWithItsMessage() {
        QTemporaryDir dir;
        test::ScriptedPrompter prompter;
        Console console(dir.path());
        QVERIFY(!console.start());
        QCOMPARE(prompter.texts(), QStringList{CoreText::SwitchDbMissing});
    }

    // Version 2 is below what the console accepts, and the refusal is shown with an error icon.
    void oldDatabaseVersionEndsWithErrorMessage() {
        QTemporaryDir dir;
        makeDatabases(dir.path(), 2);
        test::ScriptedPrompter prompter;
        Console console(dir.path());
        QVERIFY(!console.start());
        QCOMPARE(prompter.texts(), QStringList{CoreText::VersionTooOld});
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Error);
    }

    // Without bill.mdb the one message begins with the number 3024 and a line break, then names
    // the file.
    void missingBillDatabaseShowsNumberAndDescription() {
        QTemporaryDir dir;
        makeDatabases(dir.path(), 3, false);
        test::ScriptedPrompter prompter;
        Console console(dir.path());
        QVERIFY(!console.start());
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.lastText().startsWith(QStringLiteral("3024\n")));
        QVERIFY(prompter.lastText().contains(QStringLiteral("bill.mdb")));
        // QSQLITE would create a missing file on opening it, so the start must not leave an empty
        // bill.mdb behind.
        QVERIFY(!QFile::exists(dir.filePath("bill.mdb"))); // never created by opening
    }

    void startsWithDefaultsAndRefusesASecondInstance() {
        QTemporaryDir dir;
        makeDatabases(dir.path(), 3);
        // The serial is written before the start, so the console can only know it by reading it at
        // start.
        SaveClass(dir.path()).writeString(StringSlot::LastTicketSerial, QStringLiteral("4A"));
        test::ScriptedPrompter prompter;
        Console console(dir.path());
        QVERIFY(console.start());
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(console.window().windowTitle(), QStringLiteral("程控用户交换机管理系统"));
        // These three values come from the SysPara rows that makeDatabases writes.
        QCOMPARE(appState().ExtPortCount, 512);
        QCOMPARE(appState().TrunkCount, 64);
        QCOMPARE(appState().ExtNumberLength, 4);
        QCOMPARE(console.lastTicketSerial(), QStringLiteral("4A"));
        QCOMPARE(console.window().paneText(Pane::LinkState), LinkText::LinkNotEstablished);
        // initTestCase points serial port 1 at a path that does not exist, so the port pane
        // reports it unavailable.
        QCOMPARE(console.window().paneText(Pane::LinkPort), LinkText::SerialPortUnavailable);
        // A fresh store has no serial port, yet after the start it holds 1.
        QCOMPARE(SaveClass(dir.path()).readLong(LongSlot::SerialPort), 1);
        // Forwarding is off; its line settings are stored as the forwarding repaired them.
        QCOMPARE(console.window().paneText(Pane::Forwarding), LinkText::ForwardingOff);
        QCOMPARE(SaveClass(dir.path()).readString(StringSlot::ForwardLineSettings),
                 QStringLiteral("2400,N,8,1"));
        // The company pane is expected to carry the id 8004.
        QCOMPARE(console.window().paneId(Pane::Company), 8004);
        QVERIFY(console.link().TimeSyncPending());
        // VerifyAtStart was never written, so no parameter check waits at start.
        QVERIFY(!console.link().ParameterCheckPending());
        // No operator table: nobody is logged in.
        QCOMPARE(console.window().paneText(Pane::Operator), QStringLiteral("登录帐号：未登录"));

        // The second console uses the same directory while the first is still alive, so its start
        // is refused with a warning.
        Console second(dir.path());
        QVERIFY(!second.start());
        QCOMPARE(prompter.lastText(), CoreText::AlreadyRunning);
        QCOMPARE(prompter.messages.last().icon, MsgIcon::Warning);
    }

    // A database file the console cannot write is named in the status bar and, once the start is
    // done, in a message; the console runs on (it acknowledges no ticket it cannot store).
    void unwritableDatabaseIsNamedAndTheConsoleRuns() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        closeDatabases(); // the console opens them itself
        // ReadOnlyFile takes away write permission from bill.mdb for the length of the test. Where
        // that cannot be done, the test is skipped rather than failed.
        test::ReadOnlyFile readOnly(installation.file(BillDbFile));
        if (!readOnly.ok())
            QSKIP("Files cannot be made read-only here");
        test::ScriptedPrompter prompter;
        Console console(installation.path());
        QVERIFY(console.start());
        QVERIFY(prompter.messages.isEmpty()); // after the start: the link runs meanwhile
        // Processing pending events delivers the warning the console put off until after its
        // start.
        QCoreApplication::processEvents();
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Warning);
        // The path is shown with native separators, and only the unwritable file is named.
        QVERIFY(prompter.lastText().contains(QDir::toNativeSeparators(installation.file(BillDbFile))));
        QVERIFY(!prompter.lastText().contains(SwitchDbFile));
        QCOMPARE(console.window().paneText(Pane::Ready), CoreText::DatabaseNotWritableStatus.arg(BillDbFile));
    }

    // Files the console makes in its directory are its user's alone; databases every user of the
    // computer can read (an older installation) are named once in the status bar.
    void databasesReadableByOthersAreNamed_data() {
        // readable lists the files given read permission for others before the start; status is
        // the expected ready pane text.
        QTest::addColumn<QStringList>("readable");
        QTest::addColumn<QString>("status");
        QTest::newRow("owner only") << QStringList{} << QStringLiteral("就绪");
        QTest::newRow("bill.mdb") << QStringList{BillDbFile}
                                  << CoreText::DatabaseReadableByOthers.arg(BillDbFile);
        // With both files readable, their names are joined by "、" in one status text.
        QTest::newRow("both") << QStringList{SwitchDbFile, BillDbFile}
                              << CoreText::DatabaseReadableByOthers.arg(SwitchDbFile + "、" + BillDbFile);
    }
    void databasesReadableByOthersAreNamed() {
        QFETCH(QStringList, readable);
        QFETCH(QString, status);
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        closeDatabases();
        for (const QString& name : readable)
            QVERIFY(
                QFile::setPermissions(installation.file(name),
                                      QFile::permissions(installation.file(name)) | QFileDevice::ReadOther));
        test::ScriptedPrompter prompter;
        Console console(installation.path());
        QVERIFY(console.start());
        QCoreApplication::processEvents();
        // Readable databases are named only in the status bar, never in a message.
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(console.window().paneText(Pane::Ready), status);
        // Only the read and write bits are compared, so the lock file must give its owner read and
        // write and give group and others nothing.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(installation.file("PABX.lock")) & (ownerOnly | others), ownerOnly);
    }

    void verificationAtStartFollowsLongSlot13_data() {
        QTest::addColumn<int>("slot13");
        QTest::addColumn<bool>("pending");
        QTest::newRow("0: off") << 0 << false;
        QTest::newRow("1: on") << 1 << true;
        // Any nonzero value turns the check on, including -1, which is what a checked box stores.
        QTest::newRow("-1 (checked box): on") << -1 << true;
    }
    void verificationAtStartFollowsLongSlot13() {
        QFETCH(int, slot13);
        QFETCH(bool, pending);
        QTemporaryDir dir;
        makeDatabases(dir.path(), 3);
        SaveClass(dir.path()).writeLong(LongSlot::VerifyAtStart, slot13);
        test::ScriptedPrompter prompter;
        Console console(dir.path());
        QVERIFY(console.start());
        QCOMPARE(console.link().ParameterCheckPending(), pending);
    }

    void installationStartsWithTheDefaultOperatorAndTheLinePictures() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        closeDatabases(); // the console opens them itself
        test::ScriptedPrompter prompter;
        Console console(installation.path());
        QVERIFY(console.start());
        // With no operator login, the installation's default operator is current right after the
        // start.
        QCOMPARE(currentOperator().name, QStringLiteral("操作员"));
        QCOMPARE(console.window().paneText(Pane::Operator), QStringLiteral("登录帐号：操作员"));

        // Types 91 and 92 reach the line pictures; the numbers come from InsideExt.
        const MessageHandler* events = console.handlers().find(QStringLiteral("91"));
        const MessageHandler* indicators = console.handlers().find(QStringLiteral("92"));
        QVERIFY(events && indicators);
        (*events)(QStringLiteral("CC9100010005"));
        (*indicators)(QStringLiteral("CC920201"));
        // After the two lines, cell 5 must show 8005 off hook and indicator 2 must be on.
        QCOMPARE(console.lineState().extCell(5), (LineCell{QStringLiteral("8005"), LineColor::OffHook}));
        QVERIFY(console.lineState().indicatorOn(2));

        // Every command queues "CC0907" on the link first; the operator may not open the rate table.
        console.link().ClearSendQueue();
        console.window().ExecuteCommand(Command::RateTable);
        // The command queues its CC0907 line but nothing of the rate table; one message reports
        // the refusal.
        QCOMPARE(console.link().queuedLines(), QStringList{QStringLiteral("CC0907")});
        QCOMPARE(prompter.texts().size(), 1);
        QVERIFY(!currentOperator().has(Right::RateTable));
        // currentOperator() is shared state, so it is reset to stop the logged-in operator from
        // reaching later tests.
        currentOperator() = {};
    }

    // At start the console backs up the tickets into the backup folder; a failure is shown in the
    // status bar instead of "就绪".
    void ticketBackupAtStart_data() {
        QTest::addColumn<bool>("folderBlocked");
        QTest::newRow("written") << false;
        QTest::newRow("failed") << true;
    }
    void ticketBackupAtStart() {
        QFETCH(bool, folderBlocked);
        QTemporaryDir dir;
        makeDatabases(dir.path(), 3);
        const QString folder = dir.filePath(BackupFolderName);
        if (folderBlocked)
            QFile(folder).open(QIODevice::WriteOnly); // a file where the folder should be
        test::ScriptedPrompter prompter;
        Console console(dir.path());
        QVERIFY(console.start());
        if (folderBlocked) {
            // The backup finishes after start() returns, so QTRY polls until the failure text
            // appears. backupFailed with an empty name gives the text's fixed opening.
            QTRY_VERIFY(
                console.window().paneText(Pane::Ready).startsWith(TicketText::backupFailed(QString())));
        } else {
            // A successful backup leaves exactly one Bill-*.mdb in the folder, and the ready text
            // stays.
            QTRY_COMPARE(QDir(folder).entryList({"Bill-*.mdb"}, QDir::Files).size(), 1);
            QCOMPARE(console.window().paneText(Pane::Ready), QStringLiteral("就绪"));
        }
    }

    void exitAsksAndCancelKeepsRunning() {
        QTemporaryDir dir;
        makeDatabases(dir.path(), 3);
        test::ScriptedPrompter prompter;
        Console console(dir.path());
        QVERIFY(console.start());
        // The console holds the serial it read at start (none); the store is given another one.
        const SaveClass settings(dir.path());
        settings.writeString(StringSlot::LastTicketSerial, QStringLiteral("AB"));
        // The queued Cancel answers the exit question, so close() returns false and the console
        // keeps running.
        prompter.answers.enqueue(MsgAnswer::Cancel);
        QVERIFY(!console.window().close());
        QCOMPARE(prompter.lastText(), CoreText::ConfirmExit);
        QCOMPARE(prompter.messages.last().buttons, MsgButtons::OkCancel);
        // The store still holds "AB", so a cancelled exit writes nothing.
        QCOMPARE(settings.readString(StringSlot::LastTicketSerial), QStringLiteral("AB")); // nothing saved

        prompter.answers.enqueue(MsgAnswer::Ok);
        QVERIFY(console.window().close());
        // Confirming the exit writes the serial the console held since start. It read none, so
        // "AB" is replaced by an empty string.
        QCOMPARE(settings.readString(StringSlot::LastTicketSerial), QString());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_Startup.moc"
