#include "core/Databases.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/CoreTexts.h"

namespace pabx {

namespace {
// Jet's number for a file that cannot be found, kept so the operator sees the familiar figure.
const QString FileNotFoundNumber = QStringLiteral("3024");

void applyPragmas(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    query.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
}

// Gives -1 when the query fails (no Variant table, for example), finds no row or finds a value
// that is not a whole number; since the required version is 3, -1 always counts as too old.
int databaseVersion(const QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT Value FROM Variant WHERE CsIndex = 3")) || !query.next())
        return -1;
    bool ok = false;
    const int version = query.value(0).toInt(&ok);
    return ok ? version : -1;
}
} // namespace

// The false argument returns the registered connection without trying to open it; a name never
// registered gives an invalid QSqlDatabase.
QSqlDatabase switchDb() { return QSqlDatabase::database(SwitchConnection, false); }

QSqlDatabase billDb() { return QSqlDatabase::database(BillConnection, false); }

// Both error pointers must point to strings; they are written only when false is returned.
bool openDatabaseFile(const QString& connection, const QString& path, QString* errorNumber, QString* errorText) {
    if (!QFileInfo(path).isFile()) {
        *errorNumber = FileNotFoundNumber;
        *errorText = CoreText::fileNotFound(QFileInfo(path).fileName());
        return false;
    }
    // A name already registered is reused rather than added again, so reopening a connection on
    // its file keeps the same named handle.
    QSqlDatabase db = QSqlDatabase::contains(connection) ? QSqlDatabase::database(connection, false)
                                                         : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    // A statement waits up to 1000 ms for a lock held elsewhere before failing as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    if (!db.open()) {
        *errorNumber = db.lastError().nativeErrorCode();
        *errorText = db.lastError().text();
        return false;
    }
    // A file that is not a database opens fine and only fails at its first statement.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        *errorNumber = probe.lastError().nativeErrorCode();
        *errorText = probe.lastError().text();
        // Closed so that a file which is not a database never stays open under the connection
        // name.
        db.close();
        return false;
    }
    applyPragmas(db);
    return true;
}

DatabaseOpenResult openDatabases(const QString& directory) {
    const QString switchPath = directory + QLatin1Char('/') + SwitchDbFile;
    // Checked here so that a missing Switch file gets its own status and fixed text; a missing
    // bill file instead fails in openDatabaseFile and gives "3024\n" followed by its
    // file-not-found text.
    if (!QFileInfo(switchPath).isFile())
        return {DatabaseOpenResult::SwitchMissing, CoreText::SwitchDbMissing};
    QString number;
    QString text;
    // Short-circuits: bill is opened only after Switch has opened, and the message carries the
    // number and text of whichever one failed, while Switch may stay open.
    if (!openDatabaseFile(SwitchConnection, switchPath, &number, &text) ||
        !openDatabaseFile(BillConnection, directory + QLatin1Char('/') + BillDbFile, &number, &text))
        return {DatabaseOpenResult::OpenFailed, number + QLatin1Char('\n') + text};
    // Only the Switch file carries the version.
    if (databaseVersion(switchDb()) < RequiredDatabaseVersion)
        return {DatabaseOpenResult::VersionTooOld, CoreText::VersionTooOld};
    return {};
}

void closeDatabases() {
    // Unregistered names are skipped, so this can run before any open or twice.
    for (const QString& name : {SwitchConnection, BillConnection}) {
        if (!QSqlDatabase::contains(name))
            continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace pabx
