#include "core/DatabaseWritability.h"

#include "core/Databases.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace pabx {

namespace {

const QStringList JournalSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                     QStringLiteral("-journal")};
const QString ProbeConnection = QStringLiteral("pabx-write-probe");

// The permission bits a file can be given (owner, group, others).
constexpr QFileDevice::Permissions ModeBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
    QFileDevice::ExeOther;

// A change that is rolled back: it fails on a connection that cannot write (SQLite may grant a
// read-only connection the write lock itself) and leaves nothing behind.
bool takesWrites(const QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const bool written = query.exec(QStringLiteral("CREATE TABLE WriteProbe (x)"));
    query.exec(QStringLiteral("ROLLBACK"));
    return written;
}

// Whether a fresh connection to the file could write, without touching the connection in use.
bool fileTakesWrites(const QString& path) {
    bool writable = false;
    {
        QString number;
        QString text;
        writable = openDatabaseFile(ProbeConnection, path, &number, &text) &&
                   takesWrites(QSqlDatabase::database(ProbeConnection, false));
        QSqlDatabase::database(ProbeConnection, false).close();
    }
    QSqlDatabase::removeDatabase(ProbeConnection);
    return writable;
}

} // namespace

QStringList unwritableDatabaseFiles(const QString& directory, const QString& databaseFile) {
    const QDir dir(directory);
    QStringList unwritable;
    for (const QString& suffix : QStringList{QString()} + JournalSuffixes) {
        const QFileInfo file(dir.filePath(databaseFile + suffix));
        if (file.exists() && !file.isWritable())
            unwritable.append(file.absoluteFilePath());
    }
    if (!QFileInfo(dir.absolutePath()).isWritable())
        unwritable.append(dir.absolutePath());
    return unwritable;
}

void repairJournalPermissions(const QString& databasePath) {
    const QFileInfo database(databasePath);
    if (!database.isWritable())
        return;
    for (const QString& suffix : JournalSuffixes) {
        const QFileInfo journal(databasePath + suffix);
        if (journal.exists() && !(journal.permissions() & QFileDevice::WriteOwner))
            QFile::setPermissions(journal.filePath(), database.permissions() & ModeBits);
    }
}

bool reopenForWriting(const QString& connection) {
    const QString path = QSqlDatabase::database(connection, false).databaseName();
    if (path.isEmpty())
        return false;
    repairJournalPermissions(path);
    // The connection in use is only replaced by one that can write: until then it still reads.
    if (!fileTakesWrites(path))
        return false;
    QSqlDatabase::database(connection, false).close();
    QString number;
    QString text;
    return openDatabaseFile(connection, path, &number, &text) &&
           takesWrites(QSqlDatabase::database(connection, false));
}

} // namespace pabx
