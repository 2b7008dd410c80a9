/*
 * Builds a fresh installation without touching an existing one. createInstallation refuses when a
 * database or leftover journal is present, then creates the directory and hashes the given or
 * generated passwords. It builds both databases in a staging folder, renames them into place and
 * writes corp.ini. Each database is built in one transaction on its own connection, and SqlError
 * carries every database failure to a single catch; on any early return QTemporaryDir deletes the
 * staging folder.
 */
#include "install/Installation.h"

#include "core/Databases.h"
#include "core/PrivateFiles.h"
#include "install/DeliveredRows.h"
#include "install/InstallTexts.h"
#include "install/Schema.h"
#include "install/SqlExec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <optional>

namespace pabx::install {

namespace {

using RowDelivery = std::function<void(const QSqlDatabase&)>;

InstallResult failure(InstallResult::Status status, const QString& message) {
    InstallResult result;
    result.status = status;
    result.message = message;
    return result;
}

// A dangling symbolic link also counts as taken, since QFileInfo::exists follows links.
bool occupied(const QString& path) {
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// An existing database, or the journal of a removed one that SQLite would replay into a new file of
// the same name, stops the installation before anything is written.
std::optional<InstallResult> refusal(const QDir& dir) {
    // Checks Switch.Mdb and bill.mdb and, for each, the -wal and -journal names beside it. The
    // first hit is returned, so a message names only one path.
    for (const QString& name : {SwitchDbFile, BillDbFile}) {
        if (occupied(dir.filePath(name)))
            return failure(InstallResult::AlreadyInstalled,
                           InstallText::AlreadyInstalled.arg(dir.filePath(name)));
        for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            if (occupied(dir.filePath(name + suffix)))
                return failure(InstallResult::AlreadyInstalled,
                               InstallText::LeftoverJournal.arg(dir.filePath(name + suffix)));
        }
    }
    return std::nullopt;
}

void buildDatabase(const QString& path, const QStringList& schema, const RowDelivery& deliverRows) {
    // A counter-made connection name such as pabx-install-0, then pabx-install-1, keeps the two
    // builds apart in Qt's global connection registry.
    static std::atomic<int> serial = 0;
    const QString connection = QStringLiteral("pabx-install-%1").arg(serial++);
    std::optional<SqlError> failed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        try {
            if (!db.open())
                throw SqlError(db.lastError().text());
            // WAL mode is set before BEGIN because SQLite does not switch into WAL inside an open
            // transaction.
            execAll(db, {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("BEGIN")});
            execAll(db, schema);
            if (deliverRows)
                deliverRows(db);
            execAll(db, {QStringLiteral("COMMIT")});
        } catch (const SqlError& e) {
            // The error is kept rather than rethrown here so that the connection is closed and
            // removed first.
            failed = e;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (failed)
        throw *failed;
}

// The file SQLite builds the database in, made first for its owner alone: SQLite keeps the
// permissions of an existing file and gives its journal files the same.
void createDatabaseFile(const QString& path) {
    QFile file(path);
    if (!createPrivateFile(file, QIODevice::WriteOnly))
        throw SqlError(InstallText::CannotCreateFile.arg(path));
}

// Appends each password it had to make to result.generatedPasswords, in reservedAccounts() order.
// On a hashing failure it sets *error and returns nothing.
std::optional<QMap<ReservedAccount, QString>> hashPasswords(const InstallOptions& options,
                                                            InstallResult& result, QString* error) {
    QMap<ReservedAccount, QString> hashes;
    for (const ReservedAccountInfo& info : reservedAccounts()) {
        QString password = options.passwords.value(info.account);
        if (password.isEmpty()) {
            password = generatePassword();
            result.generatedPasswords.append({info.account, password});
        }
        const std::optional<QString> hash = hashPassword(password, options.hashStrength);
        if (!hash) {
            *error = InstallText::CannotHash.arg(info.name);
            return std::nullopt;
        }
        hashes.insert(info.account, *hash);
    }
    return hashes;
}

// Moves the finished files from the staging folder into the program directory, bill.mdb first so
// that a console never finds a Switch.Mdb without its ticket database. A name taken meanwhile is
// not overwritten, and what was already moved is taken back.
std::optional<QString> placeDatabases(const QDir& staging, const QDir& dir) {
    if (!QFile::rename(staging.filePath(BillDbFile), dir.filePath(BillDbFile)))
        return InstallText::CannotPlace.arg(dir.filePath(BillDbFile));
    if (!QFile::rename(staging.filePath(SwitchDbFile), dir.filePath(SwitchDbFile))) {
        QFile::remove(dir.filePath(BillDbFile));
        return InstallText::CannotPlace.arg(dir.filePath(SwitchDbFile));
    }
    return std::nullopt;
}

} // namespace

InstallResult createInstallation(const InstallOptions& options) {
    // A relative directory becomes absolute and cleaned, so ./site/../pabx ends as pabx under the
    // working directory, and all checks and messages use that one form.
    const QDir dir(QDir::cleanPath(QDir(options.directory).absolutePath()));
    if (std::optional<InstallResult> refused = refusal(dir))
        return *refused;
    if (!makePrivateDirectory(dir.path()))
        return failure(InstallResult::Failed, InstallText::CannotCreateDirectory.arg(dir.path()));

    InstallResult result;
    QString error;
    const std::optional<QMap<ReservedAccount, QString>> hashes = hashPasswords(options, result, &error);
    if (!hashes)
        return failure(InstallResult::Failed, error);

    // The staging folder sits inside the program directory, so the final renames stay within it;
    // QTemporaryDir replaces XXXXXX with random characters.
    QTemporaryDir staging(dir.filePath(QStringLiteral(".pabx-install-XXXXXX")));
    if (!staging.isValid())
        return failure(InstallResult::Failed, InstallText::CannotCreateDirectory.arg(staging.path()));
    const QDir stagingDir(staging.path());
    try {
        createDatabaseFile(stagingDir.filePath(SwitchDbFile));
        createDatabaseFile(stagingDir.filePath(BillDbFile));
        // Switch.Mdb gets every delivered row, while bill.mdb gets only its schema, as its
        // delivery function is empty.
        buildDatabase(stagingDir.filePath(SwitchDbFile), switchSchema(), [&](const QSqlDatabase& db) {
            deliverSystemRows(db);
            deliverPortRows(db);
            deliverDialingRows(db);
            deliverOperatorRows(db, *hashes);
        });
        buildDatabase(stagingDir.filePath(BillDbFile), billSchema(), {});
    } catch (const SqlError& e) {
        return failure(InstallResult::Failed, InstallText::DatabaseFailed.arg(dir.path(), e.message()));
    }
    if (std::optional<QString> notPlaced = placeDatabases(stagingDir, dir))
        return failure(InstallResult::Failed, *notPlaced);

    // corp.ini is written only after both databases are in place, and its outcome is reported
    // without changing the status.
    result.corpIni = writeDefaultCorpIni(dir.path());
    return result;
}

} // namespace pabx::install
