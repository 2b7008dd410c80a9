#pragma once

#include "core/DatabaseCopy.h"

#include <QDate>
#include <QList>
#include <QString>

class QDir;

// The console's automatic backups of the ticket database: one checked copy a day,
// "Bill-YYYYMMDD.mdb" in the folder "backup" of the program directory, the newest few kept.
namespace pabx {

class SaveClass;

struct TicketBackupSettings {
    int intervalDays = 1; // a backup when the newest is this many days old
    int keep = 14;        // the newest backups kept; older ones are removed
};

// Long slots 15 and 16 of the settings store; 0 or less (never written) is the default.
TicketBackupSettings readTicketBackupSettings(const SaveClass& settings);

// What one backup works on.
struct TicketBackupRequest {
    QString database; // bill.mdb
    QString folder;   // the backup folder, made when missing
    QDate day;        // names the backup
    int keep = 14;
};

struct TicketBackupResult {
    QString written; // the backup file, when it was written
    DbOutcome failure;
};

// The days of the backups in the folder, newest first (files of other names are not backups).
QList<QDate> ticketBackupDays(const QString& folder);

// A backup is due when there is none, or the newest is intervalDays or more days before today.
bool ticketBackupDue(const QList<QDate>& days, const QDate& today, int intervalDays);

// Writes the day's backup as a checked copy of the database (through SQLite, on a connection of
// its own, so it may run on any thread while the console stores tickets), then removes the oldest
// backups beyond `keep`. Nothing is removed when the backup fails.
TicketBackupResult writeTicketBackup(const TicketBackupRequest& request);

} // namespace pabx
