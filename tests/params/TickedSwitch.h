#pragma once

#include "SimOptions.h"
#include "SwitchSimulator.h"
#include "link/PacedSending.h"
#include "params/SimLinkEndpoint.h"
#include "support/FakeProgress.h"
#include "support/LinkFixture.h"

namespace pabx::test {

// The switch simulator on the other end of the console's own link, run on the link's fake clock:
// every pass of the link's timers carries the console's lines to the switch and takes one reply
// back. The link is up from the start, and the paced sender waits by running these passes.
class TickedSwitch {
public:
    TickedSwitch(LinkFixture& link, const sim::SimOptions& options)
        : link_(link), simulator(options), endpoint(link.transport), paced(link.link) {
        sim::installReplyTables(simulator);
        simulator.attach(&endpoint);
        link_.receive(QStringLiteral("CC0909"));
        link_.link.linkTick();
        paced.setProgressDisplay(&progress);
        paced.setEventPump([this](double maxSeconds) { step(qMin(maxSeconds, PassSeconds)); });
    }

    // One pass: the clock moves on, the switch does what is due, one line goes out, everything
    // sent so far reaches the switch and one received line is handled.
    void step(double seconds) {
        link_.clock->advance(seconds);
        simulator.tick();
        link_.link.sendTick();
        const QStringList written = link_.transport.writtenLines();
        for (; delivered_ < written.size(); ++delivered_)
            simulator.receive(&endpoint, written[delivered_].toLatin1() + '\r');
        link_.link.receiveTick();
    }
    // Passes of 50 ms for the seconds given.
    void run(double seconds) {
        for (double spent = 0; spent < seconds; spent += PassSeconds)
            step(PassSeconds);
    }

    static constexpr double PassSeconds = 0.05;

private:
    LinkFixture& link_;
    qsizetype delivered_ = 0;

public:
    sim::SwitchSimulator simulator;
    SimLinkEndpoint endpoint;
    FakeProgress progress;
    PacedSender paced;
};

} // namespace pabx::test
