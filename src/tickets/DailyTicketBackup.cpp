/*
 * Checks on a timer whether a ticket backup is due and runs the backup job on a worker thread, one
 * backup at a time. check() starts a worker only when none is running and any retry time has
 * passed. The worker's finished signal deletes the thread on this object's thread and passes the
 * result to finish(), which sets the retry time after a failure and emits the outcome.
 */
#include "tickets/DailyTicketBackup.h"

#include "core/Clock.h"
#include "core/Databases.h"
#include "tickets/TicketTexts.h"

#include <QDir>
#include <QThread>
#include <memory>

namespace pabx {

DailyTicketBackup::DailyTicketBackup(QString directory, TicketBackupSettings settings, Job job,
                                     QObject* parent)
    : QObject(parent), directory_(std::move(directory)), settings_(settings), job_(std::move(job)) {
    timer_.setInterval(CheckIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &DailyTicketBackup::check);
}

DailyTicketBackup::~DailyTicketBackup() {
    if (worker_) {
        // Waits for a running backup to end before its thread object is deleted.
        worker_->wait();
        delete worker_;
    }
}

void DailyTicketBackup::start() {
    check();
    timer_.start();
}

void DailyTicketBackup::check() {
    // At most one worker at a time; after a failure no backup starts before retryAt_.
    if (worker_ || clock().now() < retryAt_)
        return;
    const QString folder = QDir(directory_).filePath(BackupFolderName);
    const QDate today = clock().currentDateTime().date();
    if (!ticketBackupDue(ticketBackupDays(folder), today, settings_.intervalDays))
        return;

    const TicketBackupRequest request{QDir(directory_).filePath(BillDbFile), folder, today, settings_.keep};
    auto result = std::make_shared<TicketBackupResult>();
    // The result is shared between the job and the finished handler, so the handler reads what the
    // job wrote.
    worker_ = QThread::create([job = job_, request, result] { *result = job(request); });
    worker_->setObjectName(QStringLiteral("ticket backup"));
    // finished is emitted on the worker; the result is taken on this object's thread.
    connect(worker_, &QThread::finished, this, [this, result] {
        // Ensures the thread has fully ended before it is deleted.
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
        finish(*result);
    });
    worker_->start(QThread::LowPriority);
}

void DailyTicketBackup::finish(const TicketBackupResult& result) {
    if (result.failure) {
        // A failed backup is tried again by the first check after RetrySeconds have passed.
        retryAt_ = clock().now() + RetrySeconds;
        emit backupFailed(TicketText::backupFailed(result.failure->text()));
        return;
    }
    // Cleared after a success so that the next due backup is not delayed.
    retryAt_ = 0;
    emit backupWritten(result.written);
}

} // namespace pabx
