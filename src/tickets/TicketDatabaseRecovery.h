#pragma once

#include <QObject>
#include <QTimer>

namespace pabx {

// While call tickets cannot be stored, the ticket database is opened afresh every 30 s, so that
// storing resumes on its own once the fault is gone: a connection that SQLite opened read-only
// (the file could not be written at the time) stays read-only after the file can be written again.
// Meanwhile the switch keeps the tickets it has no acknowledgement for and sends them again.
class TicketDatabaseRecovery final : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryIntervalMs = 30000;

    explicit TicketDatabaseRecovery(QObject* parent = nullptr);

    // Tickets have started to fail: try every 30 s until storingResumed().
    void storingFailed();
    void storingResumed();
    bool retrying() const { return timer_.isActive(); }
    // One attempt; true when bill.mdb is open for writing again.
    bool retryNow();

private:
    QTimer timer_;
};

} // namespace pabx
