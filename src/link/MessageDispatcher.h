#pragma once

#include "core/SaveClass.h"
#include "link/TicketStore.h"
#include "link/UpgradeNotice.h"

#include <QObject>
#include <QString>

namespace pabx {

class MessageHandlers;
class SwitchLink;
class TicketStore;

// ComDataHandling: every received line passes here. It shows the line in the signal monitor,
// tolerates one stray character in front of the frame, and routes the line by its message type
// to the handler its owner registered. Call tickets (type 65) are handled here: a ticket is
// committed by the ticket store before the switch gets its acknowledgement, so the switch keeps
// sending a ticket the console could not store; a committed ticket then goes to the forwarding
// service, so the peer gets every ticket once and in order. The store, not the serial, tells a
// resend from a new ticket (a switch that restarted its numbering repeats serials).
class MessageDispatcher final : public QObject {
    Q_OBJECT
public:
    static inline const QString TicketType = QStringLiteral("65");

    MessageDispatcher(SwitchLink& link, const MessageHandlers& handlers, SaveClass settings);

    // Registers the types the link handles itself: 02, 05, 09, 13, 38 and 39.
    void registerOwnTypes(MessageHandlers& handlers);
    // The ticket owner; without one a new ticket is not acknowledged (the switch sends it again).
    void setTicketStore(TicketStore* store) { ticketStore_ = store; }

    // One received line, without its CR. Never throws; a failing handler is skipped.
    void ComDataHandling(const QString& line);

    // The serial of the last ticket stored, as kept in String slot 2 whenever it changes.
    const QString& LastTicketSerial() const { return lastTicketSerial_; }
    // Start: LastTicketSerial := String slot 2. Exit: String slot 2 := LastTicketSerial.
    void loadLastTicketSerial();
    void storeLastTicketSerial() const;
    // True from a failed ticket store until the next ticket is stored.
    bool ticketStoreFailing() const { return storeFailing_; }

signals:
    // Once when tickets start failing to be stored, with the text for the status bar.
    void ticketStoreFailed(const QString& warning);
    // Once when a ticket is stored again after failures.
    void ticketStoreRecovered();

private:
    void handleTicket(const QString& line);
    // Hands a ticket to the store and keeps the failure warning and the last serial up to date.
    TicketStoreResult storeTicket(const QString& line);
    void setStoreFailing(bool failing);
    void acknowledgeTicket(const QString& serial);

    SwitchLink& link_;
    const MessageHandlers& handlers_;
    SaveClass settings_;
    TicketStore* ticketStore_ = nullptr;
    QString lastTicketSerial_;
    bool storeFailing_ = false;
    UpgradeNotice upgradeNotice_;
};

} // namespace pabx
