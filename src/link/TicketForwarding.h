#pragma once

#include <QString>

namespace pabx {

// The ticket forwarding service as the link sees it. The link and the dispatcher call it when one
// is installed; without one, tickets are simply not forwarded.
class TicketForwarding {
public:
    virtual ~TicketForwarding() = default;
    // Passes one ticket line on to the peer: every ticket once, when it is committed as new.
    virtual void ForwardTicket(const QString& line) = 0;
    // Reads the peer's side and may queue lines for the switch; first step of every receive tick.
    virtual void ServiceRetrans() = 0;
    // When forwarding runs over the network and its connection is not up: close it if it is not
    // closed and connect again. Called by the link supervision.
    virtual void reopenNetworkIfDown() = 0;
};

} // namespace pabx
