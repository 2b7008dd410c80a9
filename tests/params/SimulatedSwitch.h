#pragma once

#include "SimOptions.h"
#include "SwitchSimulator.h"
#include "link/PacedSending.h"
#include "params/ParameterTables.h"
#include "params/SimLinkEndpoint.h"
#include "support/FakeProgress.h"
#include "support/LinkFixture.h"

#include <functional>
#include <memory>

namespace pabx::test {

// The switch simulator on the other end of the console's own link (up from the start), with the
// real paced sending on a fake clock and a progress window the test reads and closes.
class SimulatedSwitch {
public:
    explicit SimulatedSwitch(const QString& settingsDirectory)
        : link(LinkKind::Serial, settingsDirectory), simulator(options()), endpoint(link.transport),
          paced(link.link), batchLink(link.link, paced) {
        sim::installReplyTables(simulator);
        simulator.attach(&endpoint);
        // The link comes up on the switch's first sign of life.
        link.receive(QStringLiteral("CC0909"));
        link.link.linkTick();
        paced.setProgressDisplay(&progress);
        paced.setEventPump([this](double maxSeconds) { step(qMin(maxSeconds, 0.05)); });
    }
    ~SimulatedSwitch() { simulator.detach(&endpoint); }

    // One pass of the link's timers on the fake clock, with the switch answering in between.
    void step(double seconds) {
        link.clock->advance(seconds);
        simulator.tick(); // the switch's lines go out at wire speed
        link.link.sendTick();
        const QStringList written = link.transport.writtenLines();
        for (; delivered_ < written.size(); ++delivered_) {
            simulator.receive(&endpoint, written[delivered_].toLatin1() + '\r');
            if (onSwitchReceived)
                onSwitchReceived(written[delivered_]);
        }
        link.link.receiveTick();
    }
    // Runs the ticks until everything queued is sent and everything received is handled.
    void settle() {
        for (int i = 0;
             i < 5000 && (!link.link.queuedLines().isEmpty() || !link.transport.incoming.isEmpty() ||
                          link.link.receivedPending() > 0 || simulator.sending() ||
                          delivered_ < link.transport.writtenLines().size());
             ++i)
            step(0.05);
        for (int i = 0; i < 20; ++i)
            step(0.05);
    }

    LinkFixture link;
    sim::SwitchSimulator simulator;
    SimLinkEndpoint endpoint;
    FakeProgress progress;
    PacedSender paced;
    PacedBatchLink batchLink;
    // Every line the switch receives, as it receives it.
    std::function<void(const QString&)> onSwitchReceived;

private:
    static sim::SimOptions options() {
        sim::SimOptions options;
        options.seed = 7;
        return options;
    }

    qsizetype delivered_ = 0;
};

} // namespace pabx::test
