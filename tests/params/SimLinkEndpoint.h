#pragma once

#include "SwitchSimulator.h"
#include "support/FakeTransport.h"

namespace pabx::test {

// The simulated switch on the other end of the console's link: what it sends arrives at the
// link's fake transport.
class SimLinkEndpoint final : public sim::SimEndpoint {
public:
    explicit SimLinkEndpoint(FakeTransport& transport) : transport_(transport) {}
    void sendBytes(const QByteArray& bytes) override { transport_.feed(bytes); }

private:
    FakeTransport& transport_;
};

} // namespace pabx::test
