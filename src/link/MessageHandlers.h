#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace pabx {

// Handler of one received line of its message type: the whole line after the frame-start
// correction ("CC", the two-digit type, the payload), without its CR.
using MessageHandler = std::function<void(const QString& line)>;

// The dispatcher's routing table. The link knows no subsystem: each owner registers the
// message types it handles when the console is wired together at start.
class MessageHandlers {
public:
    // One handler per type; registering a type again replaces its handler.
    void registerHandler(const QString& messageType, MessageHandler handler) {
        handlers_.insert(messageType, std::move(handler));
    }
    // Nothing for a type no owner handles.
    const MessageHandler* find(const QString& messageType) const {
        const auto found = handlers_.constFind(messageType);
        return found == handlers_.constEnd() ? nullptr : &found.value();
    }

private:
    QHash<QString, MessageHandler> handlers_;
};

} // namespace pabx
