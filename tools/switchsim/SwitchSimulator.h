#pragma once

#include "LineEventGenerator.h"
#include "SimOptions.h"
#include "SimWire.h"
#include "TicketGenerator.h"
#include "link/LineAssembler.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace pabx::sim {

// A connection the simulated switch talks over (a TCP client, the pseudo-terminal, a test).
class SimEndpoint {
public:
    virtual ~SimEndpoint() = default;
    virtual void sendBytes(const QByteArray& bytes) = 0;
};

// The switch's side of the line protocol, apart from how it is reached. Lines from the console
// are answered by reply rules chosen by the longest matching prefix (a command nobody claims is
// echoed, which is how the switch confirms a setting). Every line leaves over the wire at its speed
// (SimWire): the lines of one reply follow each other back to back. Call tickets wait in a queue:
// the oldest is sent, and sent again with the same serial every resend interval, until the console
// acknowledges it with "CC65" + serial. Time comes from pabx::clock(); tick() does what is due.
class SwitchSimulator final : public QObject {
    Q_OBJECT
public:
    // The reply lines to one command line from the console (no CR).
    using ReplyRule = std::function<QStringList(const QString& command)>;
    // Reads binary data the console sends between its lines (firmware frames, voice blocks):
    // given the bytes not yet handled, it takes how many it returns off the front; 0 leaves the
    // front to the line protocol, NeedMoreBytes waits for more bytes.
    using BinaryIntake = std::function<qsizetype(QByteArrayView pending)>;
    static constexpr qsizetype NeedMoreBytes = -1;

    explicit SwitchSimulator(const SimOptions& options, QObject* parent = nullptr);

    const SimOptions& options() const { return options_; }

    void attach(SimEndpoint* endpoint);
    void detach(SimEndpoint* endpoint);
    // Bytes from the console over one endpoint.
    void receive(SimEndpoint* endpoint, const QByteArray& bytes);

    // Replaces the reply to every command that starts with `prefix` (the longest prefix wins).
    void setReplyRule(const QString& prefix, ReplyRule rule);
    void setBinaryIntake(BinaryIntake intake) { binaryIntake_ = std::move(intake); }

    // Queues a generated ticket with the next serial; returns its line.
    QString queueTicket();
    // Queues a ticket line as it is (its serial included).
    void queueTicketLine(const QString& line);
    int pendingTickets() const { return int(tickets_.size()); }
    int acknowledgedTickets() const { return acknowledged_; }

    // True while lines of a reply are still on their way over the wire.
    bool sending() const { return !wire_.idle(); }
    // Sends one line as soon as the wire is free (a line-state event, for instance).
    void sendLine(const QString& line);
    void sendNextEvent() { sendLine(events_.next()); }

    // A silent switch sends nothing at all: no replies, no tickets, no events.
    void setSilent(bool silent) { silent_ = silent; }
    bool silent() const { return silent_; }

    // Passes on the lines whose time on the wire has come, generates tickets and events, resends
    // the waiting ticket and falls silent when due, then runs the tick tasks.
    void tick();
    // Work of the switch's other services on every tick (the wake-up calls, for instance).
    void addTickTask(std::function<void()> task) { tickTasks_.append(std::move(task)); }

    // Every line received from the console, oldest first.
    const QStringList& receivedLines() const { return received_; }

signals:
    void lineReceived(const QString& line);
    void lineSent(const QString& line);

private:
    void handleLine(const QString& line);
    // Hands a line that has crossed the wire to every endpoint.
    void transmit(const QString& line);
    void acknowledge(const QString& command);
    void sendHeadTicket();
    QString nextSerial();

    SimOptions options_;
    TicketGenerator ticketGenerator_;
    LineEventGenerator events_;
    QList<SimEndpoint*> endpoints_;
    QHash<SimEndpoint*, LineAssembler> inputs_;
    QMap<QString, ReplyRule> rules_;
    BinaryIntake binaryIntake_;
    QList<std::function<void()>> tickTasks_;
    QQueue<QString> tickets_;
    QStringList received_;
    SimWire wire_;
    int serial_;
    int acknowledged_ = 0;
    bool silent_ = false;
    double started_;
    double headSentAt_ = -1; // when the waiting ticket was last sent; -1: not yet
    double nextTicketAt_;
    double nextEventAt_;
};

// The replies the simulated switch knows besides the plain echo. The parameter tables add their
// rules here as they are built.
void installReplyTables(SwitchSimulator& simulator);

} // namespace pabx::sim
