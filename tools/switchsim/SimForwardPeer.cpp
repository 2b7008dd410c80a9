/*
 * Receives bytes from the connected console, assembles them into lines and records each one,
 * emitting a signal per line. Lines can also be sent back with CR LF. startForwardPeer binds the
 * server to the configured listen address and port and prints every received line through the
 * callback.
 */
#include "SimForwardPeer.h"

#include "SimOptions.h"

namespace pabx::sim {

SimForwardPeer::SimForwardPeer(QObject* parent) : QObject(parent) {
    connect(&server_, &SingleClientServer::received, this, &SimForwardPeer::take);
    // A partial line is dropped when the client goes, so the next client's first line does not
    // start with leftover bytes.
    connect(&server_, &SingleClientServer::clientGone, this, [this] { input_.clear(); });
}

void SimForwardPeer::take(const QByteArray& bytes) {
    input_.append(bytes);
    // One chunk may complete several lines or none; the loop handles every complete line and keeps
    // the rest in input_.
    while (const std::optional<QString> line = input_.takeLine()) {
        QString text = *line;
        text.remove(QLatin1Char('\n'));
        received_.append(text);
        emit lineReceived(text);
    }
}

void SimForwardPeer::sendLine(const QString& line) {
    server_.send(line.toLatin1() + "\r\n");
}

std::unique_ptr<SimForwardPeer> startForwardPeer(const SimOptions& options,
                                                 const std::function<void(const QString&)>& say) {
    auto peer = std::make_unique<SimForwardPeer>();
    // With no configured peer port it binds port 0 and the system picks one; port() then reports
    // the port actually bound.
    if (!peer->listen(QHostAddress(options.listenAddress), quint16(options.forwardPeerPort.value_or(0)))) {
        say(QStringLiteral("Cannot listen as the forwarding peer: ") + peer->errorString());
        return nullptr;
    }
    say(QStringLiteral("Forwarding peer on %1:%2").arg(options.listenAddress).arg(peer->port()));
    QObject::connect(peer.get(), &SimForwardPeer::lineReceived,
                     [say](const QString& line) { say("peer <- " + line); });
    return peer;
}

} // namespace pabx::sim
