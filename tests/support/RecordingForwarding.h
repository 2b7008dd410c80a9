#pragma once

#include "link/TicketForwarding.h"

#include <QStringList>

namespace pabx::test {

// Counts what the link and the dispatcher ask of the forwarding service.
class RecordingForwarding final : public TicketForwarding {
public:
    void ForwardTicket(const QString& line) override { forwarded.append(line); }
    void ServiceRetrans() override { ++serviced; }
    void reopenNetworkIfDown() override { ++reopens; }

    QStringList forwarded;
    int serviced = 0;
    int reopens = 0;
};

} // namespace pabx::test
