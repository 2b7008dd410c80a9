#include "core/DatabaseCopy.h"

#include "core/CoreTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>
#include <atomic>

namespace pabx {

namespace {

// How long a step waits for another connection to let go of a database.
const QString BusyTimeout = QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000");

// The files SQLite keeps beside a database: its write-ahead log and index, its rollback journal.
const QString WalSuffix = QStringLiteral("-wal");
const QString JournalSuffix = QStringLiteral("-journal");
const QStringList SidecarSuffixes{WalSuffix, QStringLiteral("-shm"), JournalSuffix};

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// SQLite never reads a name of ours as a URI: names are absolute.
QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

int sqliteCode(const QSqlError& error, int fallback) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && code != 0 ? code : fallback;
}

QString sqliteText(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

DbFailure fileFailure(const QString& description, const std::error_code& error) {
    return {description, error.value()};
}

DbFailure notFound(const QString& path) {
    return {CoreText::fileNotFound(shown(path)), ENOENT};
}

// A connection of its own for one step, on the calling thread, removed when the step ends.
class OwnConnection {
public:
    enum Mode { ReadOnly, ReadWrite };

    OwnConnection(const QString& path, Mode mode)
        : name_(QStringLiteral("dbcopy-%1").arg(counter_.fetch_add(1))) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(absolute(path));
        db.setConnectOptions(mode == ReadOnly ? BusyTimeout + QStringLiteral(";QSQLITE_OPEN_READONLY")
                                              : BusyTimeout);
        if (!db.open())
            openError_ = db.lastError();
    }
    ~OwnConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

    bool isOpen() const { return !openError_.isValid(); }
    const QSqlError& openError() const { return openError_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    static inline std::atomic<int> counter_{0};
    QString name_;
    QSqlError openError_;
};

// Runs one statement; its error when it fails.
std::optional<QSqlError> run(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (query.exec(sql))
        return std::nullopt;
    return query.lastError();
}

bool holdsContent(const QString& path) {
    return QFileInfo(path).size() > 0;
}

// Folds the write-ahead log of the database into its file while no other connection has it
// open. Nothing to do for a file that does not exist. A database that SQLite cannot read is
// left for the caller to replace, unless its log or journal still holds content that removing
// them would lose.
DbOutcome foldWriteAheadLog(const QString& path) {
    if (!QFileInfo::exists(path))
        return std::nullopt;
    std::optional<QSqlError> failure;
    {
        OwnConnection connection(path, OwnConnection::ReadWrite);
        if (!connection.isOpen())
            failure = connection.openError();
        // In exclusive locking mode the first read takes the whole file: it fails while any other
        // connection, in this process or another, has the database open.
        else if (!(failure = run(connection.db(), QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))) &&
                 !(failure = run(connection.db(), QStringLiteral("BEGIN EXCLUSIVE")))) {
            failure = run(connection.db(), QStringLiteral("COMMIT"));
            if (!failure)
                failure = run(connection.db(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
    } // closing the last connection writes the log into the file and removes it
    if (!failure)
        return std::nullopt;
    const int code = sqliteCode(*failure, SqliteCode::CantOpen);
    if (code == SqliteCode::Busy || code == SqliteCode::Locked)
        return DbFailure{CopyText::inUse(shown(path)), SqliteCode::Busy};
    if (holdsContent(path + WalSuffix) || holdsContent(path + JournalSuffix))
        return DbFailure{CopyText::logNotFolded(shown(path), sqliteText(*failure)), code};
    return std::nullopt;
}

// The old database's log, index and journal must not outlive it: a log left beside the new
// file would be read as part of it.
DbOutcome clearSidecars(const QString& path) {
    if (DbOutcome folded = foldWriteAheadLog(path))
        return folded;
    for (const QString& suffix : SidecarSuffixes) {
        if (const std::error_code error = removeIfPresent(path + suffix))
            return fileFailure(
                CopyText::notRemoved(shown(path + suffix), QString::fromStdString(error.message())), error);
    }
    return std::nullopt;
}

DbOutcome installCheckedCopy(const CopyPlan& plan, const FileRenamer& rename) {
    if (DbOutcome copied = writeConsistentCopy(plan.source, plan.staging))
        return copied;
    if (const DatabaseCheck check = checkDatabase(plan.staging, plan.probeTable); !check.sound())
        return check.failure;
    if (DbOutcome cleared = clearSidecars(plan.target))
        return cleared;
    if (const std::error_code error = rename(plan.staging, plan.target))
        return fileFailure(CopyText::notReplaced(shown(plan.target), QString::fromStdString(error.message())),
                           error);
    return std::nullopt;
}

} // namespace

DbOutcome writeConsistentCopy(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile())
        return notFound(source);
    {
        OwnConnection connection(source, OwnConnection::ReadOnly);
        if (!connection.isOpen())
            return DbFailure{CopyText::copyFailed(shown(source), sqliteText(connection.openError())),
                             sqliteCode(connection.openError(), SqliteCode::CantOpen)};
        QSqlQuery vacuum(connection.db());
        vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
        vacuum.addBindValue(absolute(target));
        if (!vacuum.exec())
            return DbFailure{CopyText::copyFailed(shown(source), sqliteText(vacuum.lastError())),
                             sqliteCode(vacuum.lastError(), SqliteCode::CantOpen)};
    }
    // SQLite does not sync the file VACUUM INTO writes.
    if (const std::error_code error = syncFile(target))
        return fileFailure(CopyText::notSynced(shown(target), QString::fromStdString(error.message())),
                           error);
    return std::nullopt;
}

DatabaseCheck checkDatabase(const QString& path, const QString& probeTable) {
    if (!QFileInfo(path).isFile())
        return {DatabaseCheck::NotADatabase, notFound(path)};
    OwnConnection connection(path, OwnConnection::ReadOnly);
    const auto unreadable = [&](const QSqlError& error) {
        return DatabaseCheck{DatabaseCheck::NotADatabase,
                             {CopyText::notADatabase(shown(path), sqliteText(error)),
                              sqliteCode(error, SqliteCode::NotADatabase)}};
    };
    if (!connection.isOpen())
        return unreadable(connection.openError());

    // A file that is not a database opens fine and fails at its first read.
    QSqlQuery probe(connection.db());
    probe.prepare(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    probe.addBindValue(probeTable);
    if (!probe.exec() || !probe.next())
        return unreadable(probe.lastError());
    if (probe.value(0).toInt() == 0)
        return {DatabaseCheck::WrongKind,
                {CopyText::tableMissing(shown(path), probeTable), SqliteCode::Error}};

    QSqlQuery integrity(connection.db());
    if (!integrity.exec(QStringLiteral("PRAGMA integrity_check")))
        return {DatabaseCheck::Damaged,
                {CopyText::damaged(shown(path), sqliteText(integrity.lastError())),
                 sqliteCode(integrity.lastError(), SqliteCode::Corrupt)}};
    const QString verdict = integrity.next() ? integrity.value(0).toString() : QString();
    if (verdict != QStringLiteral("ok"))
        return {DatabaseCheck::Damaged, {CopyText::damaged(shown(path), verdict), SqliteCode::Corrupt}};
    return {};
}

DbOutcome replaceWithCheckedCopy(const CopyPlan& plan, const FileRenamer& rename) {
    DbOutcome outcome = installCheckedCopy(plan, rename);
    if (outcome)
        removeIfPresent(plan.staging);
    return outcome;
}

DbOutcome writeCheckedBackup(const QString& database, const QString& target, const QString& probeTable,
                             const FileRenamer& rename) {
    QTemporaryFile staging(target + QStringLiteral(".XXXXXX"));
    if (!staging.open())
        return DbFailure{CopyText::notCreated(shown(staging.fileTemplate()), staging.errorString()),
                         int(staging.error())};
    // A temporary file is private to its owner; a backup is read like the databases.
    staging.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    staging.close(); // keeps its name until it is renamed over target or removed
    return replaceWithCheckedCopy({database, staging.fileName(), target, probeTable}, rename);
}

QString datedBackupName(const QString& prefix, const QDate& day) {
    return prefix + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".mdb");
}

} // namespace pabx
