#pragma once

#include <QString>
#include <QStringList>

// Whether the console can write its databases, and a connection that can write again once a fault
// (a read-only file, a file of the wrong owner) is gone.
namespace pabx {

// The files SQLite must be able to write for the database to take changes: the database, its
// journal files where they exist (-wal, -shm, -journal), and the directory where it creates
// them. The names of those that cannot be written ("." for the directory), in that order.
QStringList unwritableDatabaseFiles(const QString& directory, const QString& databaseFile);

// SQLite gives the journal files it creates the permissions of the database file, so a database
// that was read-only then leaves them read-only after it has become writable again, and with them
// every later connection. For a database file that is writable, a journal file of its owner that
// lacks the owner's write permission gets the database file's permissions.
void repairJournalPermissions(const QString& databasePath);

// Closes the named connection and opens it again on the same file (after repairing its journal
// files), as a connection that SQLite opened read-only stays so even when the file can be written
// again. True when the connection can now write.
bool reopenForWriting(const QString& connection);

} // namespace pabx
