/*
 * Retries the ticket database after a storing failure: storingFailed() starts a repeating timer
 * whose every timeout reopens the bill connection for writing, and storingResumed() stops it.
 */
#include "tickets/TicketDatabaseRecovery.h"

#include "core/DatabaseWritability.h"
#include "core/Databases.h"

namespace pabx {

TicketDatabaseRecovery::TicketDatabaseRecovery(QObject* parent) : QObject(parent) {
    timer_.setInterval(RetryIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &TicketDatabaseRecovery::retryNow);
}

// Calling this while the timer already runs restarts it, so each new failure puts the next attempt
// a full interval away.
void TicketDatabaseRecovery::storingFailed() {
    timer_.start();
}

void TicketDatabaseRecovery::storingResumed() {
    timer_.stop();
}

bool TicketDatabaseRecovery::retryNow() {
    return reopenForWriting(BillConnection);
}

} // namespace pabx
