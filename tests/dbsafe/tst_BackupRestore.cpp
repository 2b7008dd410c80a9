/*
 * Drives BackupRestore's backup, restore and compaction against a temporary program directory with
 * both databases closed. File dialogs are answered through FakeFileChooser and message boxes
 * through ScriptedPrompter. Data is prepared with the DatabaseFiles helpers, each of which opens
 * and closes its own connection before the operation runs. Status texts reach a callback that
 * collects them in order, so the tests check that order, each message with its icon and buttons,
 * and the database bytes left behind. Refused or failed operations must leave the database byte
 * for byte as it was and remove their temporary file.
 */
#include "DatabaseFiles.h"
#include "FakeFileChooser.h"
#include "core/Databases.h"
#include "dbsafe/BackupRestore.h"
#include "dbsafe/DbsafeTexts.h"
#include "support/FakeClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;
using namespace pabx::test;

namespace {

// A program directory as the console leaves it when it starts the tool: both databases closed.
struct ClosedInstallation {
    // closeDatabases runs in the body, after the installation member has been created.
    ClosedInstallation() { closeDatabases(); }
    QString file(const QString& name) const { return installation.file(name); }
    QString bill() const { return file(BillDbFile); }
    QString switchDb() const { return file(SwitchDbFile); }

    TempInstallation installation;
};

// The tool on an installation, with scripted dialogs and message boxes.
struct Tool {
    // operations is declared last, so the chooser and status list it is handed already exist when
    // it is built; the lambda appends each status text in order.
    Tool() : operations(home.installation.path(), files, [this](const QString& text) { statuses << text; }) {}

    ClosedInstallation home;
    FakeFileChooser files;
    ScriptedPrompter prompter;
    QStringList statuses;
    BackupRestore operations;
};

// Handed to setRenamer so that the rename putting a restored file in place fails with an I/O
// error.
std::error_code failingRename(const QString&, const QString&) {
    return std::make_error_code(std::errc::io_error);
}

} // namespace

class BackupRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void backupHoldsTicketsStillInTheLog() {
        Tool tool;
        addTickets(tool.home.bill(), 3);
        addTicketsLeftInLog(tool.home.bill(), 40);
        // A copy of the file alone would miss the tickets of the log.
        const QString bare = tool.home.file("bare.mdb");
        QFile::copy(tool.home.bill(), bare);
        // The copy made without the log holds only the 3 tickets already in the file.
        QCOMPARE(billRows(bare), 3);

        const QString target = tool.home.file("Bill-backup.mdb");
        tool.files.answers.enqueue(target);
        tool.operations.backup(ticketDatabase());

        // 3 tickets in the file plus 40 in the log make 43, so the backup must carry the log's
        // tickets too.
        QCOMPARE(billRows(target), 43);
        QCOMPARE(integrity(target), QStringLiteral("ok"));
        QVERIFY(QFileInfo(target).permission(QFile::ReadOther)); // not left private like a temporary file
        // The backup is a single file, with no log of its own beside it.
        QVERIFY(!QFile::exists(target + "-wal"));
        QCOMPARE(tool.statuses, (QStringList{DbsafeText::Ticket::BackingUp, DbsafeText::AllDone}));
        QCOMPARE(tool.prompter.texts(), QStringList{DbsafeText::Ticket::BackupDone});
        QCOMPARE(tool.prompter.messages.last().icon, MsgIcon::Information);
        QCOMPARE(QDir(tool.home.installation.path()).entryList({"*.XXXXXX", "*.mdb.*"}, QDir::Files),
                 QStringList()); // no staging file left
    }

    void backupReplacesAnExistingFile() {
        Tool tool;
        addTickets(tool.home.bill(), 5);
        const QString target = tool.home.file("old-backup.mdb");
        // An unrelated file of the chosen name is replaced, not refused.
        writeFile(target, "an older file of that name");
        tool.files.answers.enqueue(target);
        tool.operations.backup(ticketDatabase());
        QCOMPARE(billRows(target), 5);
        QCOMPARE(tool.prompter.texts(), QStringList{DbsafeText::Ticket::BackupDone});
    }

    void proposedBackupName_data() {
        QTest::addColumn<bool>("tickets");
        QTest::addColumn<bool>("backupFolder");
        QTest::addColumn<QString>("proposed"); // in the program directory
        // The proposed name is the database's name followed by the fake clock's day as eight
        // digits.
        QTest::newRow("tickets") << true << false << "Bill-20260305.mdb";
        QTest::newRow("parameters") << false << false << "switch-20260305.mdb";
        // Even when the backup folder exists, the proposal stays in the program directory.
        QTest::newRow("not among the automatic backups") << true << true << "Bill-20260305.mdb";
    }
    void proposedBackupName() {
        QFETCH(bool, tickets);
        QFETCH(bool, backupFolder);
        QFETCH(QString, proposed);
        ScopedFakeClock clock;
        clock->setDateTime(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        Tool tool;
        if (backupFolder)
            QDir(tool.home.installation.path()).mkdir(BackupFolderName);
        tool.operations.backup(tickets ? ticketDatabase() : parameterDatabase()); // cancelled
        // The save dialog opened once with the full proposed path, and a cancelled dialog shows no
        // message and no status.
        QCOMPARE(tool.files.proposed, QStringList{tool.home.file(proposed)});
        QVERIFY(tool.prompter.messages.isEmpty());
        QVERIFY(tool.statuses.isEmpty());
    }

    void backupOntoADatabaseIsRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("the database itself") << BillDbFile;
        QTest::newRow("the other database") << SwitchDbFile;
        // The detour resolves only if the backup folder exists, hence the mkdir below; the refusal
        // must see through it to the parameter database.
        QTest::newRow("the other database, through a detour") << "backup/../" + SwitchDbFile;
    }
    void backupOntoADatabaseIsRefused() {
        QFETCH(QString, target);
        Tool tool;
        QDir(tool.home.installation.path()).mkdir(BackupFolderName);
        const QByteArray bill = readFile(tool.home.bill());
        const QByteArray parameters = readFile(tool.home.switchDb());
        tool.files.answers.enqueue(tool.home.file(target));
        tool.operations.backup(ticketDatabase());
        QCOMPARE(tool.prompter.texts(), QStringList{DbsafeText::BackupOntoDatabase});
        // Neither database may change when the backup is refused.
        QCOMPARE(readFile(tool.home.bill()), bill);
        QCOMPARE(readFile(tool.home.switchDb()), parameters);
    }

    // A file that must not be restored leaves the database byte for byte as it was.
    void restoreRefusals_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message"); // the start of the message
        QTest::addColumn<MsgIcon>("icon");
        // A plain text file fails to open as a database; the expected message starts with an
        // opening quotation mark.
        QTest::newRow("not a database") << "notes.mdb"
                                        << "“" << MsgIcon::None;
        QTest::newRow("of the wrong kind")
            << "switch-copy.mdb" << DbsafeText::Ticket::WrongKind << MsgIcon::Warning;
        QTest::newRow("damaged") << "damaged.mdb"
                                 << "数据库“" << MsgIcon::None;
        QTest::newRow("missing") << "gone.mdb"
                                 << "找不到文件" << MsgIcon::None;
        QTest::newRow("the database in use")
            << BillDbFile << DbsafeText::Ticket::RestoreInUse << MsgIcon::Warning;
        // Both the relative detour and the symbolic link must resolve to the live database and be
        // refused like its own path.
        QTest::newRow("the database in use, by another path")
            << "./backup/../" + BillDbFile << DbsafeText::Ticket::RestoreInUse << MsgIcon::Warning;
        QTest::newRow("the database in use, through a link")
            << "link.mdb" << DbsafeText::Ticket::RestoreInUse << MsgIcon::Warning;
    }
    void restoreRefusals() {
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        QFETCH(MsgIcon, icon);
        Tool tool;
        addTickets(tool.home.bill(), 10);
        QDir(tool.home.installation.path()).mkdir(BackupFolderName);
        writeFile(tool.home.file("notes.mdb"), "Call tickets of March, typed by hand.\n");
        QFile::copy(tool.home.switchDb(), tool.home.file("switch-copy.mdb"));
        QFile::copy(tool.home.bill(), tool.home.file("damaged.mdb"));
        damageBillTable(tool.home.file("damaged.mdb"));
        // A symbolic link to the live database, for the row that reaches it under another name.
        QFile::link(tool.home.bill(), tool.home.file("link.mdb"));
        const QByteArray before = readFile(tool.home.bill());

        tool.files.answers.enqueue(tool.home.file(chosen));
        tool.operations.restore(ticketDatabase());

        QCOMPARE(tool.prompter.messages.size(), 1);
        QVERIFY2(tool.prompter.lastText().startsWith(message), qPrintable(tool.prompter.lastText()));
        QCOMPARE(tool.prompter.messages.last().icon, icon);
        QCOMPARE(tool.prompter.messages.last().buttons, MsgButtons::Ok);
        if (icon == MsgIcon::None) // the failure's description, then its code
            QVERIFY(tool.prompter.lastText().back().isDigit());
        // Whatever the refusal, the database keeps its bytes and gains no log, and the temporary
        // restore file is gone.
        QCOMPARE(readFile(tool.home.bill()), before);
        QVERIFY(!QFile::exists(tool.home.bill() + "-wal"));
        QVERIFY(!QFile::exists(tool.home.file(ticketDatabase().tempFile)));
        QVERIFY(!tool.statuses.contains(DbsafeText::AllDone));
    }

    void restoreReplacesTheDatabase_data() {
        QTest::addColumn<bool>("tickets");
        QTest::newRow("tickets") << true;
        QTest::newRow("parameters") << false;
    }
    void restoreReplacesTheDatabase() {
        QFETCH(bool, tickets);
        const DatabaseKind& kind = tickets ? ticketDatabase() : parameterDatabase();
        Tool tool;
        const QString database = tool.home.file(kind.file);
        const QString backup = tool.home.file("chosen.mdb");
        // The chosen backup is a copy of the live database with a RestoredMark table added, so the
        // restored file can be told from the old one.
        QFile::copy(database, backup);
        {
            FileConnection chosen(backup);
            chosen.exec("CREATE TABLE RestoredMark (Id INTEGER)");
            chosen.exec("INSERT INTO RestoredMark VALUES (42)");
        }
        if (tickets)
            addTicketsLeftInLog(database, 5); // the current database has a log to clear
        // A stale temporary file from an earlier run must not stop the restore, and it must be
        // gone afterwards.
        writeFile(tool.home.file(kind.tempFile), "left over from an earlier run");

        tool.files.answers.enqueue(backup);
        tool.operations.restore(kind);

        QCOMPARE(tool.files.filters, QStringList{kind.restoreFilter});
        QCOMPARE(tool.statuses, (QStringList{kind.restoring, DbsafeText::AllDone}));
        QCOMPARE(tool.prompter.texts(), QStringList{kind.restoreDone});
        // The old log and shared-memory files are removed; left in place, SQLite would apply the
        // old log to the restored file.
        QVERIFY(!QFile::exists(database + "-wal"));
        QVERIFY(!QFile::exists(database + "-shm"));
        FileConnection restored(database);
        QCOMPARE(restored.value("SELECT Id FROM RestoredMark").toInt(), 42);
        QCOMPARE(restored.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        QVERIFY(!QFile::exists(tool.home.file(kind.tempFile)));
        QVERIFY(QFile::exists(backup)); // the chosen file is only read
    }

    void restoreInterruptedBeforeTheRenameKeepsTheDatabase() {
        Tool tool;
        addTickets(tool.home.bill(), 20);
        addTicketsLeftInLog(tool.home.bill(), 7);
        const QString backup = tool.home.file("Bill-20260101.mdb");
        {
            FileConnection chosen(backup); // a sound ticket database with other tickets
            chosen.exec("CREATE TABLE Bill (ID INTEGER PRIMARY KEY, Caller TEXT)");
            chosen.exec("INSERT INTO Bill (Caller) VALUES ('9999')");
        }
        // The rename that would put the restored file in place fails, so the restore stops short
        // of replacing the database.
        tool.operations.setRenamer(failingRename);
        tool.files.answers.enqueue(backup);
        tool.operations.restore(ticketDatabase());

        QCOMPARE(tool.prompter.messages.size(), 1);
        QVERIFY(tool.prompter.lastText().startsWith("无法用新文件替换"));
        // 20 tickets in the file plus 7 in the log make 27, so the log stayed with its database
        // rather than being dropped.
        QCOMPARE(billRows(tool.home.bill()), 27); // the tickets of its log included
        QCOMPARE(integrity(tool.home.bill()), QStringLiteral("ok"));
        QVERIFY(!QFile::exists(tool.home.file(ticketDatabase().tempFile)));
    }

    void restoreWhileTheConsoleHoldsTheDatabaseIsRefused() {
        Tool tool;
        addTickets(tool.home.bill(), 4);
        const QString backup = tool.home.file("chosen.mdb");
        QFile::copy(tool.home.bill(), backup);
        // This connection stays open for the whole test as the console holding the database. Its
        // added row stays in the log because automatic checkpoints are off.
        FileConnection console(tool.home.bill());
        console.exec("PRAGMA journal_mode=WAL");
        console.exec("PRAGMA wal_autocheckpoint=0");
        addBillRow(console.db(), BillRow{});
        tool.files.answers.enqueue(backup);
        tool.operations.restore(ticketDatabase());
        QVERIFY2(tool.prompter.lastText().contains("正被其他程序使用"), qPrintable(tool.prompter.lastText()));
        // 4 copied tickets plus the one added make 5; the console's data and log are untouched by
        // the refused restore.
        QCOMPARE(countRows(console.db(), "Bill"), 5);
        QVERIFY(QFileInfo(tool.home.bill() + "-wal").size() > 0);
    }

    void compactionKeepsEveryRowAndShrinks() {
        Tool tool;
        // Deleting most rows leaves free pages, which compaction must drop for the file to fall
        // below half its size.
        addTickets(tool.home.bill(), 3000);
        {
            FileConnection bill(tool.home.bill());
            bill.exec("DELETE FROM Bill WHERE ID % 10 <> 0");
        }
        // A leftover temporary file of the parameter compaction must not stop it, and it must be
        // removed.
        writeFile(tool.home.file("SwitchTemp.mdb"), "left over from an earlier run");
        const qint64 billSize = QFileInfo(tool.home.bill()).size();
        // Callers are joined in ID order before and after, so any lost, changed or reordered row
        // changes the string.
        const QString callers = [&] {
            FileConnection bill(tool.home.bill());
            return bill.value("SELECT group_concat(Caller) FROM (SELECT Caller FROM Bill ORDER BY ID)")
                .toString();
        }();
        const qint64 extensions = [&] {
            FileConnection parameters(tool.home.switchDb());
            return countRows(parameters.db(), "InsideExt");
        }();

        tool.operations.compactAll();

        // Parameters are compacted first, then tickets, and the final status comes only after
        // both.
        QCOMPARE(tool.statuses, (QStringList{DbsafeText::Parameter::Compacting,
                                             DbsafeText::Ticket::Compacting, DbsafeText::AllDone}));
        QCOMPARE(tool.prompter.texts(), QStringList{DbsafeText::CompactDone});
        QVERIFY(QFileInfo(tool.home.bill()).size() < billSize / 2);
        FileConnection bill(tool.home.bill());
        QCOMPARE(
            bill.value("SELECT group_concat(Caller) FROM (SELECT Caller FROM Bill ORDER BY ID)").toString(),
            callers);
        QCOMPARE(integrity(tool.home.bill()), QStringLiteral("ok"));
        FileConnection parameters(tool.home.switchDb());
        QCOMPARE(countRows(parameters.db(), "InsideExt"), extensions);
        QCOMPARE(integrity(tool.home.switchDb()), QStringLiteral("ok"));
        QVERIFY(!QFile::exists(tool.home.file("SwitchTemp.mdb")));
        QVERIFY(!QFile::exists(tool.home.file("BillTemp.mdb")));
    }

    void failedCompactionIsReportedAndLeavesTheFile() {
        Tool tool;
        addTickets(tool.home.bill(), 200);
        // The damaged ticket table makes its compaction fail while the parameter database stays
        // sound.
        damageBillTable(tool.home.bill());
        const QByteArray damaged = readFile(tool.home.bill());

        tool.operations.compactAll();

        // The parameter database is compacted all the same, and the final message comes.
        QCOMPARE(tool.prompter.messages.size(), 2);
        QVERIFY(tool.prompter.texts().first().startsWith(DbsafeText::Ticket::CompactFailed));
        QCOMPARE(tool.prompter.messages.first().icon, MsgIcon::Warning);
        QCOMPARE(tool.prompter.lastText(), DbsafeText::CompactDone);
        // The failed compaction leaves the damaged file exactly as it was and removes its
        // temporary copy.
        QCOMPARE(readFile(tool.home.bill()), damaged);
        QVERIFY(!QFile::exists(tool.home.file("BillTemp.mdb")));
        QCOMPARE(integrity(tool.home.switchDb()), QStringLiteral("ok"));
    }
};

QTEST_MAIN(BackupRestoreTest)
#include "tst_BackupRestore.moc"
