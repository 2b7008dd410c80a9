/*
 * Carries out backup, restore and compaction of the two databases of one program directory. Each
 * operation asks the FileChooser for a path, refuses a path that is a working database or
 * temporary copy, reports progress through the status callback and ends with a message box.
 * Restore and compaction both go through replaceDatabase, which clears the kind's temporary file
 * and hands source, temporary file, target and probe table to replaceWithCheckedCopy with the
 * configured renamer; compaction simply uses the database as its own source.
 */
#include "dbsafe/BackupRestore.h"

#include "core/Clock.h"
#include "core/CoreTexts.h"
#include "core/DatabaseCopy.h"
#include "core/Databases.h"
#include "core/Prompter.h"
#include "dbsafe/DbsafeTexts.h"
#include "dbsafe/FileChooser.h"

#include <QDir>
#include <QFileInfo>

namespace pabx {

BackupRestore::BackupRestore(QString directory, FileChooser& files, StatusLine status)
    : directory_(std::move(directory)), files_(files), status_(std::move(status)) {}

QString BackupRestore::databasePath(const DatabaseKind& kind) const {
    return QDir(directory_).filePath(kind.file);
}

QString BackupRestore::tempPath(const DatabaseKind& kind) const {
    return QDir(directory_).filePath(kind.tempFile);
}

QString BackupRestore::dialogFolder() const {
    const QString backups = QDir(directory_).filePath(BackupFolderName);
    return QFileInfo(backups).isDir() ? backups : directory_;
}

// Checks all four files of both kinds, so a backup of one database can't land on the other's
// working or temporary file either.
bool BackupRestore::isWorkingFile(const QString& path) const {
    for (const DatabaseKind* kind : {&ticketDatabase(), &parameterDatabase()}) {
        if (sameFile(path, databasePath(*kind)) || sameFile(path, tempPath(*kind)))
            return true;
    }
    return false;
}

DbOutcome BackupRestore::replaceDatabase(const DatabaseKind& kind, const QString& source) {
    const QString temp = tempPath(kind);
    // A temporary copy left from an earlier run must go first; if it can't be removed, the failure
    // names the file and the system error, and the database is not touched.
    if (const std::error_code error = removeIfPresent(temp))
        return DbFailure{
            CopyText::notRemoved(QDir::toNativeSeparators(temp), QString::fromStdString(error.message())),
            error.value()};
    return replaceWithCheckedCopy({source, temp, databasePath(kind), kind.probeTable}, rename_);
}

void BackupRestore::reportFailure(const DbFailure& failure) {
    // Clears the status line before the message box, so no in-progress text stays shown after a
    // failure.
    status_(QString());
    showMessage(failure.text());
}

void BackupRestore::backup(const DatabaseKind& kind) {
    // Proposed in the program directory, not among the automatic backups, so that accepting the
    // proposal never replaces the console's backup of the day.
    const std::optional<QString> chosen = files_.chooseSaveFile(
        QDir(directory_).filePath(datedBackupName(kind.backupPrefix, clock().currentDateTime().date())));
    if (!chosen)
        return;
    if (isWorkingFile(*chosen)) {
        showMessage(DbsafeText::BackupOntoDatabase, MsgIcon::Warning);
        return;
    }
    status_(kind.backingUp);

    if (const DbOutcome failed = writeCheckedBackup(databasePath(kind), *chosen, kind.probeTable, rename_)) {
        reportFailure(*failed);
        return;
    }
    status_(DbsafeText::AllDone);
    showMessage(kind.backupDone, MsgIcon::Information);
}

void BackupRestore::restore(const DatabaseKind& kind) {
    const std::optional<QString> chosen = files_.chooseOpenFile(dialogFolder(), kind.restoreFilter);
    if (!chosen)
        return;
    // The database itself, or the copy a restore is built in, found by what the file is rather
    // than by how its name is written.
    if (sameFile(*chosen, databasePath(kind)) || sameFile(*chosen, tempPath(kind))) {
        showMessage(kind.restoreInUse, MsgIcon::Warning);
        return;
    }
    // The chosen file is checked before anything is removed or copied, so a wrong or damaged
    // choice leaves both the temporary file and the database as they were.
    const DatabaseCheck check = checkDatabase(*chosen, kind.probeTable);
    if (check.status == DatabaseCheck::WrongKind) {
        showMessage(kind.wrongKind, MsgIcon::Warning);
        return;
    }
    if (!check.sound()) {
        reportFailure(check.failure);
        return;
    }
    status_(kind.restoring);
    if (const DbOutcome failed = replaceDatabase(kind, *chosen)) {
        reportFailure(*failed);
        return;
    }
    status_(DbsafeText::AllDone);
    showMessage(kind.restoreDone, MsgIcon::Information);
}

void BackupRestore::compactAll() {
    for (const DatabaseKind* kind : {&parameterDatabase(), &ticketDatabase()}) {
        status_(kind->compacting);
        // Compaction copies the database onto itself through the temporary file; a failure is
        // shown with the kind's prefix, the loop goes on, and the final done message still
        // appears.
        if (const DbOutcome failed = replaceDatabase(*kind, databasePath(*kind)))
            showMessage(kind->compactFailed + failed->text(), MsgIcon::Warning);
    }
    status_(DbsafeText::AllDone);
    showMessage(DbsafeText::CompactDone, MsgIcon::Information);
}

} // namespace pabx
