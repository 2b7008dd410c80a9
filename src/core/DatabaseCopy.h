#pragma once

#include "core/DurableFile.h"

#include <QDate>
#include <QString>
#include <optional>

// Copies, checks and replacements of the SQLite database files, done through SQLite so that what
// the write-ahead log of a database holds is part of every copy. Every function opens its own
// short-lived connection, so it may run on any thread, beside the console's own connections.
namespace pabx {

// What went wrong, as the operator is told: a description and the numeric code of the failure
// (SQLite's result code, or the system's error number for a step on the file itself).
struct DbFailure {
    QString description;
    int code = 0;
    // The description immediately followed by the code.
    QString text() const { return description + QString::number(code); }
};

// Nothing when the step succeeded.
using DbOutcome = std::optional<DbFailure>;

// SQLite's result codes used in failures.
namespace SqliteCode {
inline constexpr int Error = 1;
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int Corrupt = 11;
inline constexpr int CantOpen = 14;
inline constexpr int NotADatabase = 26;
} // namespace SqliteCode

// Writes a complete, consistent single-file copy of the database at source into target, which
// must not exist or be empty, and syncs it to the disk. The source is opened read-only and never
// changed; rows committed in its write-ahead log are in the copy.
DbOutcome writeConsistentCopy(const QString& source, const QString& target);

// What a file proved to be.
struct DatabaseCheck {
    enum Status {
        Sound,        // a SQLite database with the probe table, and integrity_check says "ok"
        NotADatabase, // missing, unreadable or not a SQLite database
        WrongKind,    // a database without the probe table
        Damaged,      // integrity_check found faults
    };
    Status status = Sound;
    DbFailure failure; // what the operator is told, unless Sound
    bool sound() const { return status == Sound; }
};

// Opens the file read-only (it is never changed), looks for the probe table (letter case
// ignored) and runs PRAGMA integrity_check.
DatabaseCheck checkDatabase(const QString& path, const QString& probeTable);

// What replaceWithCheckedCopy works on.
struct CopyPlan {
    QString source;     // the database copied; read only
    QString staging;    // where the copy is built and checked: absent or empty, removed on failure
    QString target;     // replaced by the copy once it has passed the check
    QString probeTable; // the table that proves the copy is of the right kind
};

// Copies source into staging (writeConsistentCopy), checks the copy, and only then puts it in
// place of target: the write-ahead log of an existing target is folded into it first while no
// other connection has it open (a target in use is refused), its -wal and -shm files are removed,
// and staging is renamed over target atomically. A failure at any step leaves target as it was
// (with its committed content) and removes staging.
DbOutcome replaceWithCheckedCopy(const CopyPlan& plan, const FileRenamer& rename = renameReplacing);

// A backup of the database at target: the checked copy is built in a file of its own beside
// target and renamed over it (replaceWithCheckedCopy).
DbOutcome writeCheckedBackup(const QString& database, const QString& target, const QString& probeTable,
                             const FileRenamer& rename = renameReplacing);

// "<prefix>YYYYMMDD.mdb", the name of a backup made on that day.
QString datedBackupName(const QString& prefix, const QDate& day);

} // namespace pabx
