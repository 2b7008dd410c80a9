#pragma once

#include "params/rates/RateTable.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace pabx {

class BatchLink;
class MessageHandlers;

// The console's side of the switch rate table, apart from any window: takes the switch's type-72
// lines (an entry it holds: stored, in step) and type-74 lines (an entry it deleted: removed)
// whatever view is shown, and brings the switch in step with the records that wait for it.
class RateParameters {
public:
    explicit RateParameters(QSqlDatabase db);

    // Registers the type-72 and type-74 handlers with the dispatcher.
    void registerHandlers(MessageHandlers& handlers);
    void handleEntry(const QString& line);   // type 72
    void handleRemoval(const QString& line); // type 74

    // What the view hears of the replies: a record stored from the switch (added: it was new),
    // and a prefix removed.
    struct Listener {
        std::function<void(const RateRecord& record, bool added)> entry;
        std::function<void(const QString& prefix)> removed;
    };
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // The lines a download sends: every record waiting to be written or deleted, in table order.
    QStringList downloadLines() const;
    // "费率下传": sends those lines one at a time, each confirmed by the switch's echo, with the
    // progress window whose closing cancels the rest. Nothing is sent, and no window shown, when
    // no record waits. A record leaves its state only with the switch's reply.
    void download(BatchLink& link) const;

    const QSqlDatabase& database() const { return db_; }

private:
    QSqlDatabase db_;
    Listener listener_;
};

} // namespace pabx
