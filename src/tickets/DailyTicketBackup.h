#pragma once

#include "tickets/TicketBackup.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QThread;

namespace pabx {

// The console's daily backup of bill.mdb into the folder "backup" of the program directory.
// Every minute (and at start) it looks whether a backup is due; a due backup runs on a worker
// thread with its own connection, so the receive tick never waits for it, and SQLite's WAL mode
// lets the console go on committing tickets while the copy reads its snapshot. A failed backup
// is reported and tried again an hour later.
class DailyTicketBackup : public QObject {
    Q_OBJECT
public:
    using Job = std::function<TicketBackupResult(const TicketBackupRequest&)>;

    // job: the work done on the worker thread (writeTicketBackup unless a test wraps it).
    DailyTicketBackup(QString directory, TicketBackupSettings settings, Job job = writeTicketBackup,
                      QObject* parent = nullptr);
    // Waits for a backup still running.
    ~DailyTicketBackup() override;

    // Looks now, then every minute.
    void start();
    // Starts a backup when one is due, none is running and no failure is waiting for its hour.
    void check();
    bool running() const { return worker_ != nullptr; }

    static constexpr int CheckIntervalMs = 60 * 1000;
    static constexpr double RetrySeconds = 60 * 60;

signals:
    void backupWritten(const QString& path);
    // The text for the status bar.
    void backupFailed(const QString& message);

private:
    void finish(const TicketBackupResult& result);

    QString directory_;
    TicketBackupSettings settings_;
    Job job_;
    QTimer timer_;
    QThread* worker_ = nullptr;
    double retryAt_ = 0; // on the clock's seconds; no attempt before
};

} // namespace pabx
