#pragma once

#include "link/TicketStore.h"

#include <QQueue>
#include <QStringList>
#include <functional>

namespace pabx::test {

// A ticket store that answers what the test scripts (Stored when nothing is scripted) and
// remembers every line it was given, with what it answered. Like the real store, it answers a line
// equal to the newest one it committed with AlreadyStored (unless a failure is scripted).
class FakeTicketStore final : public TicketStore {
public:
    TicketStoreResult storeTicketLine(const QString& line) override {
        if (beforeStore)
            beforeStore(line);
        const TicketStoreResult result = results.isEmpty() ? TicketStoreResult::Stored : results.dequeue();
        offered.append(line);
        if (result == TicketStoreResult::Failed)
            return result;
        if (!committed.isEmpty() && committed.last() == line)
            return TicketStoreResult::AlreadyStored;
        committed.append(line);
        return result;
    }

    QQueue<TicketStoreResult> results;
    QStringList offered;   // every line handed to the store
    QStringList committed; // lines stored or kept raw
    std::function<void(const QString&)> beforeStore;
};

} // namespace pabx::test
