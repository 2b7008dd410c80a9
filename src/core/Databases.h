#pragma once

#include <QSqlDatabase>
#include <QString>

// The two database files of the program directory, each held open for the whole run through one
// named connection: Switch.Mdb (switch parameters, destinations, wake-up log, operators, version)
// and bill.mdb (call tickets). Both are SQLite files in WAL mode; bill.mdb commits with
// synchronous=FULL so an acknowledged ticket survives a crash or a power cut.
namespace pabx {

inline const QString SwitchDbFile = QStringLiteral("Switch.Mdb");
inline const QString BillDbFile = QStringLiteral("bill.mdb");
inline const QString SwitchConnection = QStringLiteral("Switch");
inline const QString BillConnection = QStringLiteral("bill");

// The table whose presence proves a file is a database of that kind, and the beginning of the
// name of a backup of it (followed by the day, YYYYMMDD, and ".mdb").
inline const QString BillProbeTable = QStringLiteral("Bill");
inline const QString SwitchProbeTable = QStringLiteral("InsideExt");
inline const QString BillBackupPrefix = QStringLiteral("Bill-");
inline const QString SwitchBackupPrefix = QStringLiteral("switch-");
// The folder of the program directory that holds the console's automatic ticket backups.
inline const QString BackupFolderName = QStringLiteral("backup");

// The lowest database version this console works with (Variant row 3).
inline constexpr int RequiredDatabaseVersion = 3;

QSqlDatabase switchDb();
QSqlDatabase billDb();

struct DatabaseOpenResult {
    enum Status { Ok, SwitchMissing, OpenFailed, VersionTooOld };
    Status status = Ok;
    // What the operator is shown: the fixed texts, or "<error number>\n<description>".
    QString message;
    bool ok() const { return status == Ok; }
};

// Opens Switch.Mdb, then bill.mdb, from the directory under the two named connections and checks
// the version. An existing file is never created or replaced.
DatabaseOpenResult openDatabases(const QString& directory);
void closeDatabases();

// Opens one SQLite file that must exist, under the given connection name, with the console's
// pragmas; the file is not created when missing.
bool openDatabaseFile(const QString& connection, const QString& path, QString* errorNumber, QString* errorText);

} // namespace pabx
