/*
 * Writes dated backups of the ticket database and removes old ones. The settings come from stored
 * values, with defaults for values that are not positive. ticketBackupDays lists the backup days
 * in a folder, newest first, and ticketBackupDue compares the newest with the interval.
 * writeTicketBackup creates the folder, writes a checked copy named for the requested day, then
 * removes the backups beyond the keep count.
 */
#include "tickets/TicketBackup.h"

#include "core/CoreTexts.h"
#include "core/Databases.h"
#include "core/SaveClass.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace pabx {

namespace {

const QString DayFormat = QStringLiteral("yyyyMMdd");

// A zero or negative stored value gives the default.
int positiveOr(qint32 value, int fallback) {
    return value > 0 ? value : fallback;
}

DbOutcome removeOldBackups(const QString& folder, int keep) {
    const QList<QDate> days = ticketBackupDays(folder);
    // Days are sorted newest first, so every index from keep on is an older backup: with keep 7
    // and 9 backups, the two oldest are removed. The first removal that fails stops the loop and
    // is returned.
    for (qsizetype i = keep; i < days.size(); ++i) {
        const QString path = QDir(folder).filePath(datedBackupName(BillBackupPrefix, days.at(i)));
        if (const std::error_code error = removeIfPresent(path))
            return DbFailure{
                CopyText::notRemoved(QDir::toNativeSeparators(path), QString::fromStdString(error.message())),
                error.value()};
    }
    return std::nullopt;
}

} // namespace

TicketBackupSettings readTicketBackupSettings(const SaveClass& settings) {
    const TicketBackupSettings defaults;
    return {positiveOr(settings.readLong(LongSlot::TicketBackupDays), defaults.intervalDays),
            positiveOr(settings.readLong(LongSlot::TicketBackupKeep), defaults.keep)};
}

QList<QDate> ticketBackupDays(const QString& folder) {
    static const QRegularExpression name(
        QStringLiteral("^%1(\\d{8})\\.mdb$").arg(QRegularExpression::escape(BillBackupPrefix)));
    QList<QDate> days;
    for (const QString& file : QDir(folder).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        // A name that matches the pattern but is not a real date, such as 20240230, yields an
        // invalid QDate and is skipped.
        const QDate day = match.hasMatch() ? QDate::fromString(match.captured(1), DayFormat) : QDate();
        if (day.isValid())
            days.append(day);
    }
    std::sort(days.begin(), days.end(), std::greater<>());
    return days;
}

bool ticketBackupDue(const QList<QDate>& days, const QDate& today, int intervalDays) {
    // A backup is due when none exists or the newest is at least intervalDays old: with the newest
    // on 1 March, today 8 March and an interval of 7, the gap is 7, so a backup is due.
    return days.isEmpty() || days.first().daysTo(today) >= intervalDays;
}

TicketBackupResult writeTicketBackup(const TicketBackupRequest& request) {
    if (!QDir().mkpath(request.folder))
        return {{}, DbFailure{CopyText::folderNotCreated(QDir::toNativeSeparators(request.folder)), EACCES}};
    const QString target = QDir(request.folder).filePath(datedBackupName(BillBackupPrefix, request.day));
    if (DbOutcome failed = writeCheckedBackup(request.database, target, BillProbeTable))
        return {{}, failed};
    // The new backup's path is returned even when pruning fails; the pruning failure becomes the
    // result's outcome.
    return {target, removeOldBackups(request.folder, request.keep)};
}

} // namespace pabx
