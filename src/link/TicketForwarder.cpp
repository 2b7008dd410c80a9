/*
 * Forwards call tickets to a peer and turns the peer's lines into switch commands.
 * RetransSetupInit loads the settings, builds the transport the configured mode names and opens
 * it; afterwards the link calls ForwardTicket, ServiceRetrans and reopenNetworkIfDown from its
 * ticks. openedAs_ keeps the mode the transport was built for, so after setModes picks another
 * mode, peer traffic stops instead of going through a transport of the wrong kind. Pane 3 changes
 * are signalled only when the text differs.
 */
#include "link/TicketForwarder.h"

#include "link/LinkSettings.h"
#include "link/LinkTexts.h"
#include "link/SerialTransport.h"
#include "link/SwitchLink.h"
#include "link/SwitchMessage.h"
#include "link/TcpTransport.h"

namespace pabx {

namespace {
constexpr qsizetype TicketStart = 4;   // the serial, after "CC65"
constexpr qsizetype TicketLength = 84; // serial and everything after it
} // namespace

QByteArray forwardedTicketText(const QString& ticketLine) {
    // Example: for "CC65" followed by 90 characters, the peer gets "T ", characters 4 to 87, then
    // CR LF; a shorter line gives whatever follows index 4.
    return "T " + ticketLine.mid(TicketStart, TicketLength).toLatin1() + "\r\n";
}

std::unique_ptr<SwitchTransport> makeRetransTransport(const RetransConfig& config) {
    switch (config.transport) {
    case RetransTransport::Serial:
        // Unreadable line settings give no transport, so open then shows the serial port as
        // unavailable.
        if (const std::optional<SerialLine> line = parseSerialLine(config.lineSettings))
            return std::make_unique<SerialTransport>(config.serialPort, serialDeviceName(config.serialPort),
                                                     *line);
        return nullptr;
    case RetransTransport::Network:
        return std::make_unique<TcpTransport>(config.peerHost, config.peerPort);
    case RetransTransport::Off:
        break;
    }
    return nullptr;
}

std::unique_ptr<TicketForwarder> RetransSetupInit(const SaveClass& settings, SwitchLink& link,
                                                  TicketForwarder::NumberTranslator translate) {
    const RetransConfig config = loadRetransConfigAtStart(settings);
    auto forwarder =
        std::make_unique<TicketForwarder>(config, makeRetransTransport(config), link, std::move(translate));
    forwarder->open();
    return forwarder;
}

TicketForwarder::TicketForwarder(RetransConfig config, std::unique_ptr<SwitchTransport> transport,
                                 SwitchLink& link, NumberTranslator translate, QObject* parent)
    : QObject(parent), config_(std::move(config)), openedAs_(config_.transport),
      transport_(std::move(transport)), link_(link), translate_(std::move(translate)),
      paneText_(LinkText::ForwardingOff) {}

TicketForwarder::~TicketForwarder() = default;

void TicketForwarder::open() {
    switch (config_.transport) {
    case RetransTransport::Serial:
        setPaneText(transport_ && transport_->open()
                        ? LinkText::ForwardingSerialPrefix + QString::number(config_.serialPort)
                        : LinkText::ForwardingSerialUnavailable);
        break;
    case RetransTransport::Network:
        OpenRetransNetwork();
        break;
    case RetransTransport::Off:
        setPaneText(LinkText::ForwardingOff);
        break;
    }
}

void TicketForwarder::OpenRetransNetwork() {
    const QString peer = config_.peerHost + QLatin1Char(':') + QString::number(config_.peerPort);
    // Reconnects only when the transport was built as TCP; after setModes switches to Network from
    // another start mode, the pane shows the failure text.
    const bool started = openedAs_ == RetransTransport::Network && transport_ && transport_->open();
    setPaneText((started ? LinkText::ForwardingNetworkPrefix : LinkText::NetworkFailedPrefix) + peer);
}

bool TicketForwarder::peerReachable() const {
    return config_.transport != RetransTransport::Off && config_.transport == openedAs_ && transport_ &&
           transport_->isConnected();
}

void TicketForwarder::ForwardTicket(const QString& line) {
    if (peerReachable())
        transport_->write(forwardedTicketText(line));
}

void TicketForwarder::ServiceRetrans() {
    if (config_.content == RetransContent::TicketsOnly)
        return;
    if (peerReachable())
        retransBuffer_.append(transport_->readAll());
    const std::optional<QString> line = retransBuffer_.takeLine();
    if (!line)
        return;
    // A result may carry both a problem note and a command; they are handled separately, so a note
    // does not stop the send.
    const PeerCommand command = commandFor(*line);
    if (!command.problem.isEmpty())
        noteDropped(*line, command.problem);
    if (!command.command.isEmpty())
        link_.SendCommand(command.command);
}

PeerCommand TicketForwarder::commandFor(const QString& line) const {
    // A peer ending its lines with CR LF leaves the LF in front of its next line.
    QString text = line;
    // Example: "\nCC1234\n" becomes "CC1234"; a CR left in the text is not a letter or digit, so
    // the command check below rejects it.
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return {};
    PeerCommand command;
    if (config_.content == RetransContent::PassLines)
        command.command = text;
    else if (translate_)
        command = translate_(text);
    // Every command, passed through or translated, must be a command frame; otherwise the whole
    // result is replaced by the not-a-command problem, discarding any translator note.
    if (!command.command.isEmpty() && !isCommandFrame(command.command))
        return {QString(), LinkText::PeerLineNotCommand};
    return command;
}

void TicketForwarder::noteDropped(const QString& line, const QString& problem) {
    // The same note goes to the signal monitor, which records it only while MonitorOn, and to pane
    // 3.
    const QString note = LinkText::peerLineDropped(line.trimmed(), problem);
    link_.monitorReceived(note);
    setPaneText(note);
}

void TicketForwarder::reopenNetworkIfDown() {
    if (config_.transport == RetransTransport::Network && !peerReachable())
        OpenRetransNetwork();
}

void TicketForwarder::setModes(RetransTransport transport, RetransContent content) {
    // Nothing is reopened here, so peerReachable stays false while the new transport mode differs
    // from openedAs_.
    config_.transport = transport;
    config_.content = content;
}

void TicketForwarder::setPaneText(const QString& text) {
    if (paneText_ == text)
        return;
    paneText_ = text;
    emit paneTextChanged(text);
}

} // namespace pabx
