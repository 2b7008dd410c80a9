#pragma once

#include <QString>

namespace pabx {

// What became of a received call ticket line.
enum class TicketStoreResult {
    Stored,        // decoded and committed durably in Bill
    RejectedKept,  // could not be decoded; its raw line is committed in the rejected-ticket table
    AlreadyStored, // the newest ticket (or rejected line) committed, sent again; nothing is added
    Failed,        // the database could not take the row; nothing is committed
};

// The owner of call tickets, as the dispatcher sees it. The dispatcher hands over every ticket line
// and acknowledges it to the switch unless the result is Failed, so a Failed ticket is sent again
// by the switch. A line whose ticket is the newest one already committed is the switch sending a
// ticket again whose acknowledgement was lost: AlreadyStored, and it is not committed twice. Any
// other ticket is committed, whatever its serial.
class TicketStore {
public:
    virtual ~TicketStore() = default;
    virtual TicketStoreResult storeTicketLine(const QString& line) = 0;
};

} // namespace pabx
