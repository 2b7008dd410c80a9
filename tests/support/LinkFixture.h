#pragma once

#include "core/SaveClass.h"
#include "link/MessageDispatcher.h"
#include "link/MessageHandlers.h"
#include "link/SwitchLink.h"
#include "support/FakeClock.h"
#include "support/FakeTransport.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace pabx::test {

// A whole switch link wired as the console wires it (link, handler registry, dispatcher), on a
// fake transport (connected) and a fake clock. Other subsystems' tests register their handlers
// in `handlers`, feed lines with `receive` and read what the console sent with `sent`. The
// dispatcher keeps its settings (the last ticket serial) in `settingsDirectory`, a fresh
// temporary directory unless one is given.
class LinkFixture {
public:
    explicit LinkFixture(LinkKind kind = LinkKind::Serial, const QString& directory = {})
        : settingsDirectory(directory.isEmpty() ? ownDirectory_.path() : directory),
          transportOwner_(std::make_unique<FakeTransport>()), transport(*transportOwner_),
          link(kind, std::move(transportOwner_)), dispatcher(link, handlers, SaveClass(settingsDirectory)) {
        dispatcher.registerOwnTypes(handlers);
        link.setLineHandler([this](const QString& line) { dispatcher.ComDataHandling(line); });
        transport.connected = true;
    }

    // Feeds one line and runs one receive tick (which handles it when nothing else is pending).
    void receive(const QString& line) {
        transport.feedLine(line);
        link.receiveTick();
    }
    // Runs send ticks until the queue is empty and returns the lines sent meanwhile (no CR).
    QStringList sent() {
        const qsizetype before = transport.written.size();
        while (!link.queuedLines().isEmpty() && transport.connected && !transport.refuseWrites)
            link.sendTick();
        return transport.writtenLines().mid(before);
    }

    ScopedFakeClock clock;

private:
    QTemporaryDir ownDirectory_;

public:
    const QString settingsDirectory;

private:
    std::unique_ptr<FakeTransport> transportOwner_;

public:
    FakeTransport& transport;
    MessageHandlers handlers;
    SwitchLink link;
    MessageDispatcher dispatcher;
};

} // namespace pabx::test
