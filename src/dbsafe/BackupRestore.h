#pragma once

#include "core/DatabaseCopy.h"
#include "dbsafe/DatabaseKinds.h"

#include <QString>
#include <functional>

namespace pabx {

class FileChooser;

// Shows a text on the status line and lets the window repaint before the next long step.
using StatusLine = std::function<void(const QString&)>;

// The three operations of the backup tool on the databases of a program directory. Files are
// chosen through the FileChooser, the operator is told through the prompter (message boxes).
//
// Every copy is made by SQLite (VACUUM INTO), so what a database's write-ahead log holds is in
// it, and is checked (the kind's table, PRAGMA integrity_check) before it is used or reported
// done. A database is replaced only by renaming a checked copy over it, after its log has been
// folded in and removed, so a failure at any step leaves it as it was.
class BackupRestore {
public:
    BackupRestore(QString directory, FileChooser& files, StatusLine status);

    // Writes a copy of the database to a file the operator chooses (proposed:
    // prefix + today + ".mdb"), replacing a file of that name.
    void backup(const DatabaseKind& kind);
    // Replaces the database by a copy of a file the operator chooses, after checking that it is a
    // sound database of the kind and not the database itself.
    void restore(const DatabaseKind& kind);
    // Compacts the parameter database, then the ticket database. A failed step is reported, the
    // database stays as it was and the next one is compacted.
    void compactAll();

    // How a checked copy is renamed over its target (tests make it fail).
    void setRenamer(FileRenamer rename) { rename_ = std::move(rename); }

    QString databasePath(const DatabaseKind& kind) const;

private:
    QString tempPath(const DatabaseKind& kind) const;
    // Where the open dialog starts: the backup folder when there is one, else the program directory.
    QString dialogFolder() const;
    bool isWorkingFile(const QString& path) const;
    // Puts a checked copy of source in place of the database, built in the kind's temporary file
    // (a copy left over from an earlier run is removed first).
    DbOutcome replaceDatabase(const DatabaseKind& kind, const QString& source);
    void reportFailure(const DbFailure& failure);

    QString directory_;
    FileChooser& files_;
    StatusLine status_;
    FileRenamer rename_ = renameReplacing;
};

} // namespace pabx
