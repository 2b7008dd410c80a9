#include "link/MessageDispatcher.h"

#include "link/LinkTexts.h"
#include "link/MessageHandlers.h"
#include "link/SwitchLink.h"
#include "link/SwitchMessage.h"
#include "link/TicketForwarding.h"
#include "link/TicketStore.h"

namespace pabx {

namespace {
constexpr int SerialLength = 2;
} // namespace

MessageDispatcher::MessageDispatcher(SwitchLink& link, const MessageHandlers& handlers, SaveClass settings)
    : link_(link), handlers_(handlers), settings_(std::move(settings)) {}

void MessageDispatcher::registerOwnTypes(MessageHandlers& handlers) {
    const MessageHandler consumed = [](const QString&) {
    };
    // Replies that need no action: around a firmware upgrade (02) and to maintenance commands.
    handlers.registerHandler(QStringLiteral("02"), consumed);
    handlers.registerHandler(QStringLiteral("38"), consumed);
    handlers.registerHandler(QStringLiteral("39"), consumed);
    // The upgrade is complete, whatever the payload.
    handlers.registerHandler(QStringLiteral("05"), [this](const QString&) { upgradeNotice_.received(); });
    // Keep-alive (only the exact line counts) and sign of life (type 13, whatever follows).
    const MessageHandler alive = [this](const QString& line) {
        if (isSignOfLife(line))
            link_.markAlive();
    };
    handlers.registerHandler(QStringLiteral("09"), alive);
    handlers.registerHandler(QStringLiteral("13"), alive);
}

void MessageDispatcher::ComDataHandling(const QString& line) {
    link_.monitorReceived(line);
    const std::optional<QString> frame = correctedFrame(line);
    if (!frame)
        return;
    const QString type = messageTypeOf(*frame);
    if (type.isEmpty())
        return;
    try {
        if (type == TicketType) {
            handleTicket(*frame);
        } else if (const MessageHandler* handler = handlers_.find(type)) {
            (*handler)(*frame);
        }
    } catch (...) {
        // A line its handler cannot digest is skipped; the next line is handled normally.
    }
}

void MessageDispatcher::handleTicket(const QString& line) {
    // A ticket with the last serial is not always a repeat: a switch that restarted its numbering
    // (after a reset or a power cut) gives its next new ticket the serial of the last one. So every
    // ticket goes to the store, which compares it with the newest ticket it holds: a resend is
    // acknowledged without being stored again, a different ticket is stored.
    const TicketStoreResult result = storeTicket(line);
    if (result == TicketStoreResult::Failed)
        return;
    acknowledgeTicket(line.mid(4, SerialLength));
    // The peer gets each ticket once, when it is committed: a resend was forwarded when it first
    // came, and a ticket the store refused is forwarded when the switch sends it again.
    if (result == TicketStoreResult::AlreadyStored)
        return;
    if (TicketForwarding* forwarding = link_.forwarding())
        forwarding->ForwardTicket(line);
}

TicketStoreResult MessageDispatcher::storeTicket(const QString& line) {
    if (!ticketStore_)
        return TicketStoreResult::Failed;
    TicketStoreResult result = TicketStoreResult::Failed;
    try {
        result = ticketStore_->storeTicketLine(line);
    } catch (...) {
        result = TicketStoreResult::Failed;
    }
    if (result == TicketStoreResult::Failed) {
        setStoreFailing(true);
        return result;
    }
    setStoreFailing(false);
    const QString serial = line.mid(4, SerialLength);
    if (serial.size() == SerialLength && serial != lastTicketSerial_) {
        lastTicketSerial_ = serial;
        storeLastTicketSerial();
    }
    return result;
}

void MessageDispatcher::acknowledgeTicket(const QString& serial) {
    link_.SendCommand(QStringLiteral("CC65") + serial);
}

void MessageDispatcher::setStoreFailing(bool failing) {
    if (storeFailing_ == failing)
        return;
    storeFailing_ = failing;
    if (failing)
        emit ticketStoreFailed(LinkText::TicketStoreFailed);
    else
        emit ticketStoreRecovered();
}

void MessageDispatcher::loadLastTicketSerial() {
    lastTicketSerial_ = settings_.readString(StringSlot::LastTicketSerial);
}

void MessageDispatcher::storeLastTicketSerial() const {
    settings_.writeString(StringSlot::LastTicketSerial, lastTicketSerial_);
}

} // namespace pabx
