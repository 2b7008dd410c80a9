#pragma once

#include "link/TicketStore.h"
#include "tickets/DestLookup.h"
#include "tickets/TicketLine.h"

#include <QObject>

namespace pabx {

// A ticket as committed in Bill.
struct StoredTicket {
    qint64 id = 0;
    DecodedTicket ticket;
    Destination destination;
};

// Stores every new call ticket the switch reports: decoded, classified by Dest (Switch.Mdb) and
// committed durably in Bill (bill.mdb) before it reports Stored, so the switch is acknowledged
// only for what is on disk. A line that cannot be decoded is committed as it came, with the time
// it arrived, in BillRejected. A database that cannot take the row gives Failed, and the switch
// sends the ticket again.
//
// A ticket identical in every stored field to the newest ticket in Bill is the switch sending
// again a ticket whose acknowledgement was lost (the console stopped between the commit and the
// acknowledgement, or its acknowledgement was lost on the way): AlreadyStored, it is not stored
// twice. A line identical to the newest rejected line is treated the same way. Any other ticket
// is stored, whatever its serial.
class BillTicketStore final : public QObject, public TicketStore {
    Q_OBJECT
public:
    explicit BillTicketStore(QObject* parent = nullptr);

    TicketStoreResult storeTicketLine(const QString& line) override;

signals:
    // A new ticket has been committed (not sent for a repeat).
    void ticketStored(const pabx::StoredTicket& ticket);

private:
    TicketStoreResult storeDecoded(const DecodedTicket& ticket);
    TicketStoreResult keepRejected(const QString& line);
};

} // namespace pabx

Q_DECLARE_METATYPE(pabx::StoredTicket)
