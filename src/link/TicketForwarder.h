#pragma once

#include "link/LineAssembler.h"
#include "link/PeerCommand.h"
#include "link/RetransConfig.h"
#include "link/TicketForwarding.h"

#include <QObject>
#include <functional>
#include <memory>

namespace pabx {

class SaveClass;
class SwitchLink;
class SwitchTransport;

// Passes every new call ticket on to a second serial port or a TCP peer, and takes lines back
// from the peer for the switch as the content mode says. It runs inside the link's ticks: the
// receive tick services the peer (one line per tick), the dispatcher forwards each ticket once,
// when it is taken as new, and the supervision reconnects a dropped peer connection.
//
// A ticket arrives while the peer is down: it is not queued and not sent later (it is in Bill).
// A peer line the console does not pass on is noted in the signal monitor and in pane 3; nothing
// here ever waits for the operator.
class TicketForwarder final : public QObject, public TicketForwarding {
    Q_OBJECT
public:
    // Turns a peer's by-number extension command into the switch's by-port command.
    using NumberTranslator = std::function<PeerCommand(const QString& line)>;

    // `transport` is the one the configuration's transport names (nullptr when forwarding is off
    // or the serial line settings are unusable).
    TicketForwarder(RetransConfig config, std::unique_ptr<SwitchTransport> transport, SwitchLink& link,
                    NumberTranslator translate, QObject* parent = nullptr);
    ~TicketForwarder() override;

    // Opens the configured transport and sets pane 3.
    void open();

    void ForwardTicket(const QString& line) override;
    void ServiceRetrans() override;
    void reopenNetworkIfDown() override;
    // Drops any connection to the peer and starts connecting again; pane 3 names the peer.
    void OpenRetransNetwork();

    // The settings dialog changes the transport and content modes at once; everything else
    // waits for the next start.
    void setModes(RetransTransport transport, RetransContent content);

    const RetransConfig& config() const { return config_; }
    const QString& paneText() const { return paneText_; }

signals:
    void paneTextChanged(const QString& text);

private:
    // The transport set up at start is the one the current mode uses, and it is up.
    bool peerReachable() const;
    PeerCommand commandFor(const QString& line) const;
    void noteDropped(const QString& line, const QString& problem);
    void setPaneText(const QString& text);

    RetransConfig config_;
    RetransTransport openedAs_;
    std::unique_ptr<SwitchTransport> transport_;
    SwitchLink& link_;
    NumberTranslator translate_;
    LineAssembler retransBuffer_;
    QString paneText_;
};

// The line the peer receives for one ticket line: "T ", the ticket from its serial on (84
// characters), CR LF.
QByteArray forwardedTicketText(const QString& ticketLine);

// The transport the configuration names: the forwarding serial port (device through the same
// mapping as the link's, PABX_SERIAL_PORT_<n>) with its line settings, or a TCP client to the
// peer; nullptr when forwarding is off or the line settings cannot be read.
std::unique_ptr<SwitchTransport> makeRetransTransport(const RetransConfig& config);

// Start of the program: reads the forwarding settings (storing their repairs), creates the
// forwarder and opens its transport.
std::unique_ptr<TicketForwarder> RetransSetupInit(const SaveClass& settings, SwitchLink& link,
                                                  TicketForwarder::NumberTranslator translate);

} // namespace pabx
