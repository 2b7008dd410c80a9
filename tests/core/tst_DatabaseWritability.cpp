/*
 * Checks two helpers against files written into a temporary directory. unwritableDatabaseFiles
 * must name, as absolute paths, just those read-only entries that belong to one database,
 * including the directory itself. repairJournalPermissions must give journal files the database's
 * own permission bits. Each case makes one entry read-only through test::ReadOnlyFile, which holds
 * while its object lives, and the case is skipped when that cannot be done. Permissions are
 * compared only on the nine owner, group and other bits.
 */
#include "core/DatabaseWritability.h"
#include "support/ReadOnlyFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

namespace {
// QFile::permissions also reports the per-user bits next to the owner ones, so modes are masked to
// these nine before any comparison.
constexpr QFileDevice::Permissions ModeBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
    QFileDevice::ExeOther;
// The database's mode, and the mode of journal files left readable by everyone; the repair must
// turn the second into the first.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ReadForAll =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

QFileDevice::Permissions mode(const QString& path) {
    return QFile::permissions(path) & ModeBits;
}
} // namespace

// The files SQLite must write for a database to take changes, and the journal files it leaves
// read-only when it made them while the database was read-only.
class DatabaseWritabilityTest : public QObject {
    Q_OBJECT
private slots:
    void unwritableFilesAreNamed_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("readOnly"); // "." for the directory
        QTest::addColumn<QStringList>("named");
        const QStringList wal = {"bill.mdb", "bill.mdb-wal", "bill.mdb-shm"};
        QTest::newRow("all writable") << wal << "" << QStringList{};
        QTest::newRow("the database") << wal << "bill.mdb" << QStringList{"bill.mdb"};
        QTest::newRow("its shared memory file") << wal << "bill.mdb-shm" << QStringList{"bill.mdb-shm"};
        QTest::newRow("its write-ahead log") << wal << "bill.mdb-wal" << QStringList{"bill.mdb-wal"};
        QTest::newRow("its rollback journal") << QStringList{"bill.mdb", "bill.mdb-journal"}
                                              << "bill.mdb-journal" << QStringList{"bill.mdb-journal"};
        // Only files derived from bill.mdb count, so another database's file stays unnamed even
        // when it is read-only.
        QTest::newRow("another database's file")
            << QStringList{"bill.mdb", "Switch.Mdb"} << "Switch.Mdb" << QStringList{};
        QTest::newRow("the directory") << QStringList{"bill.mdb"} << "." << QStringList{"."};
    }
    void unwritableFilesAreNamed() {
        QFETCH(QStringList, files);
        QFETCH(QString, readOnly);
        QFETCH(QStringList, named);
        QTemporaryDir dir;
        for (const QString& name : files)
            test::writeFile(dir.filePath(name), "x");
        // Kept until the test returns, so the entry stays read-only while the helper looks at it.
        std::unique_ptr<test::ReadOnlyFile> locked;
        if (!readOnly.isEmpty()) {
            // Built the same way as the expected names below, so "." becomes the directory's path
            // and both sides of the comparison match.
            locked = std::make_unique<test::ReadOnlyFile>(QDir(dir.filePath(readOnly)).absolutePath());
            if (!locked->ok())
                QSKIP("Files cannot be made read-only here");
        }
        QStringList expected;
        for (const QString& name : named)
            expected.append(QDir(dir.filePath(name)).absolutePath());
        QCOMPARE(unwritableDatabaseFiles(dir.path(), QStringLiteral("bill.mdb")), expected);
    }

    // The database was read-only when SQLite made its journal files; now it can be written again.
    void journalFilesLeftReadOnlyTakeTheDatabasePermissions() {
        QTemporaryDir dir;
        const QString database = dir.filePath("bill.mdb");
        for (const QString& name : {"bill.mdb", "bill.mdb-wal", "bill.mdb-shm"})
            test::writeFile(dir.filePath(name), "x");
        QVERIFY(QFile::setPermissions(database, OwnerOnly));
        QVERIFY(QFile::setPermissions(database + "-wal", ReadForAll));
        QVERIFY(QFile::setPermissions(database + "-shm", ReadForAll));
        {
            test::ReadOnlyFile stillReadOnly(database);
            if (!stillReadOnly.ok())
                QSKIP("Files cannot be made read-only here");
            repairJournalPermissions(database);
            // While the database itself is read-only its mode gives the journal files nothing, so
            // they stay readable by all.
            QCOMPARE(mode(database + "-shm"), ReadForAll); // nothing to gain yet
        }
        // With the read-only hold gone, both journal files take the database's owner-only mode,
        // and the database keeps the mode it already had.
        repairJournalPermissions(database);
        QCOMPARE(mode(database + "-wal"), OwnerOnly);
        QCOMPARE(mode(database + "-shm"), OwnerOnly);
        QCOMPARE(mode(database), OwnerOnly);
    }
};

QTEST_GUILESS_MAIN(DatabaseWritabilityTest)
#include "tst_DatabaseWritability.moc"
