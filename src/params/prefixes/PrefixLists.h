#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace pabx {

class CommandSink;
class MessageHandlers;

// The console's side of the prefix lists, apart from any window: the local tables take only what
// the switch reports (type 52: a number or an entry; type 54: a list cleared), whatever view is
// shown. The one change of the console's own is that an extract first empties the local copy of
// what it asks for, so that afterwards it holds exactly what the switch sends back.
class PrefixLists {
public:
    PrefixLists(CommandSink& sink, QSqlDatabase db);

    // Registers the type-52 and type-54 handlers with the dispatcher.
    void registerHandlers(MessageHandlers& handlers);
    void handleEntry(const QString& line); // type 52
    void handleClear(const QString& line); // type 54

    // Called after every report from the switch, whatever it changed.
    void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

    // Empties the local copy of a list (PrefixKind::All: of all lists) and asks the switch for it.
    void extract(int kind);

    CommandSink& sink() { return sink_; }
    const QSqlDatabase& database() const { return db_; }

private:
    void changed();
    // Empties the local copy of a list, or of all lists.
    void clearLocal(int kind);

    CommandSink& sink_;
    QSqlDatabase db_;
    std::function<void()> listener_;
};

} // namespace pabx
