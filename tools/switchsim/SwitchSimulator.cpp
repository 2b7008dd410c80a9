/*
 * Routes console bytes through a per-endpoint LineAssembler, an optional binary intake and
 * prefix-matched reply rules, and sends every outgoing line through a SimWire that calls
 * transmit() once the line has crossed the wire. Tickets wait in a bounded queue of which only the
 * head is sent; acknowledge() removes it on a matching "CC65" serial and sends the next, while
 * tick() resends an unacknowledged head after the resend interval. tick() also delivers due wire
 * lines, generates tickets and events at their intervals and runs the tasks registered by
 * installReplyTables.
 */
#include "SwitchSimulator.h"

#include "SimAccounts.h"
#include "SimDiscounts.h"
#include "SimExtensions.h"
#include "SimNightTimes.h"
#include "SimPrefixLists.h"
#include "SimRates.h"
#include "SimSystemParameters.h"
#include "SimTransfers.h"
#include "SimTrunks.h"
#include "SimWakeups.h"
#include "core/Clock.h"
#include "link/Codecs.h"

namespace pabx::sim {

namespace {
constexpr int MaxQueuedTickets = 5000; // the switch's ticket memory
const QString AckPrefix = QStringLiteral("CC65");

// Seed 0 takes the current time, so runs differ; the ticket generator uses the seed, the event
// generator seed + 1, and the first serial defaults to seed modulo 256.
quint32 seedOf(const SimOptions& options) {
    return options.seed ? options.seed : quint32(QDateTime::currentMSecsSinceEpoch());
}
} // namespace

SwitchSimulator::SwitchSimulator(const SimOptions& options, QObject* parent)
    : QObject(parent), options_(options), ticketGenerator_(seedOf(options), options.extensions),
      events_(seedOf(options) + 1, options.extensions, options.trunks),
      wire_([this](const QString& line) { transmit(line); }),
      serial_(options.firstSerial.value_or(int(seedOf(options) % 256))), started_(clock().now()),
      nextTicketAt_(started_ + options.ticketInterval), nextEventAt_(started_ + options.eventInterval) {
    // An acknowledgement returns no lines, so unlike unclaimed commands it is not echoed.
    setReplyRule(AckPrefix, [this](const QString& command) {
        acknowledge(command);
        return QStringList();
    });
}

void SwitchSimulator::attach(SimEndpoint* endpoint) {
    if (!endpoints_.contains(endpoint))
        endpoints_.append(endpoint);
    headSentAt_ = -1; // a new listener gets the waiting ticket at the next tick
}

void SwitchSimulator::detach(SimEndpoint* endpoint) {
    endpoints_.removeAll(endpoint);
    // Any partial line still buffered from this endpoint is discarded.
    inputs_.remove(endpoint);
}

void SwitchSimulator::receive(SimEndpoint* endpoint, const QByteArray& bytes) {
    LineAssembler& input = inputs_[endpoint];
    input.append(bytes);
    for (;;) {
        // The intake sees the front of the buffer before any line is split off; a positive count
        // is skipped and the loop tries again on what follows.
        const qsizetype binary = binaryIntake_ ? binaryIntake_(input.pendingBytes()) : 0;
        if (binary == NeedMoreBytes)
            return;
        if (binary > 0) {
            input.skip(binary);
            continue;
        }
        const std::optional<QString> line = input.takeLine();
        if (!line)
            return;
        QString command = *line;
        // Every LF is removed before matching, so a line ending in CR LF still meets the rule
        // prefixes.
        command.remove(QLatin1Char('\n'));
        handleLine(command);
    }
}

void SwitchSimulator::setReplyRule(const QString& prefix, ReplyRule rule) {
    rules_.insert(prefix, std::move(rule));
}

void SwitchSimulator::handleLine(const QString& line) {
    received_.append(line);
    emit lineReceived(line);
    // Prefixes are tried from the whole line down to one character, so a "CC0909" rule wins over a
    // shorter "CC09" one.
    for (qsizetype length = line.size(); length > 0; --length) {
        const auto rule = rules_.constFind(line.left(length));
        if (rule != rules_.constEnd()) {
            // All reply lines are queued in one call so they follow each other back to back; an
            // empty list sends nothing.
            wire_.send(rule.value()(line));
            return;
        }
    }
    sendLine(line); // a setting the switch takes is echoed back
}

void SwitchSimulator::acknowledge(const QString& command) {
    // The characters after "CC65" must equal characters 4-5 of the head ticket, its serial; a
    // mismatch or an empty queue is ignored.
    if (tickets_.isEmpty() || command.mid(4) != tickets_.head().mid(4, 2))
        return;
    tickets_.dequeue();
    ++acknowledged_;
    headSentAt_ = -1;
    sendHeadTicket();
}

QString SwitchSimulator::nextSerial() {
    const QString serial = Hex2(serial_);
    // The serial wraps after 255: "FF" is followed by "00".
    serial_ = (serial_ + 1) % 256;
    return serial;
}

QString SwitchSimulator::queueTicket() {
    const QString line = ticketGenerator_.next(nextSerial(), clock().currentDateTime());
    queueTicketLine(line);
    return line;
}

void SwitchSimulator::queueTicketLine(const QString& line) {
    // Past 5000 waiting tickets new ones are dropped without notice.
    if (tickets_.size() >= MaxQueuedTickets)
        return;
    tickets_.enqueue(line);
    // Only a ticket entering an empty queue goes out at once; otherwise the head is still waiting
    // for its acknowledgement.
    if (tickets_.size() == 1)
        sendHeadTicket();
}

void SwitchSimulator::sendHeadTicket() {
    // A ticket not sent leaves headSentAt_ unchanged, so with -1 the next tick tries again.
    if (tickets_.isEmpty() || silent_ || endpoints_.isEmpty())
        return;
    sendLine(tickets_.head());
    headSentAt_ = clock().now();
}

void SwitchSimulator::sendLine(const QString& line) {
    wire_.send({line});
}

void SwitchSimulator::transmit(const QString& line) {
    // Silence is checked again on delivery, so lines already on the wire when the switch falls
    // silent are dropped.
    if (silent_)
        return;
    const QByteArray bytes = line.toLatin1() + '\r';
    for (SimEndpoint* endpoint : std::as_const(endpoints_))
        endpoint->sendBytes(bytes);
    emit lineSent(line);
}

void SwitchSimulator::tick() {
    wire_.deliverDue();
    const double now = clock().now();
    // Once silentAfter seconds have passed, tick() sets silence and never clears it.
    if (options_.silentAfter > 0 && now - started_ >= options_.silentAfter)
        silent_ = true;
    if (options_.ticketInterval > 0 && now >= nextTicketAt_) {
        // The next time is counted from now, so a late tick does not produce a burst of catch-up
        // tickets.
        nextTicketAt_ = now + options_.ticketInterval;
        queueTicket();
    }
    if (options_.eventInterval > 0 && now >= nextEventAt_) {
        nextEventAt_ = now + options_.eventInterval;
        if (!endpoints_.isEmpty())
            sendNextEvent();
    }
    if (!tickets_.isEmpty() && (headSentAt_ < 0 || now - headSentAt_ >= options_.resendInterval))
        sendHeadTicket();
    for (const std::function<void()>& task : std::as_const(tickTasks_))
        task();
}

void installReplyTables(SwitchSimulator& simulator) {
    // Keep-alive: answered in kind.
    simulator.setReplyRule(QStringLiteral("CC0909"),
                           [](const QString&) { return QStringList{QStringLiteral("CC0909")}; });
    installSystemParameters(simulator);
    // The extension table is shared with the wake-up service, which reads and rewrites its item
    // 18.
    installWakeups(simulator, installExtensions(simulator));
    installAccounts(simulator);
    installTransfers(simulator);
    installTrunks(simulator);
    installRates(simulator);
    installPrefixLists(simulator);
    installNightTimes(simulator);
    installDiscounts(simulator);
}

} // namespace pabx::sim
