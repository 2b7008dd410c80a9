#pragma once

#include "SingleClientServer.h"
#include "link/LineAssembler.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace pabx::sim {

// The billing system a hotel forwards its tickets to: a TCP server that takes one console at a
// time, keeps every line it receives ("T " + ticket) and can send lines back for the switch.
class SimForwardPeer final : public QObject {
    Q_OBJECT
public:
    explicit SimForwardPeer(QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }
    quint16 port() const { return server_.port(); }
    QString errorString() const { return server_.errorString(); }
    // Stops listening and drops the console's connection (the peer goes away).
    void close() { server_.close(); }
    bool hasClient() const { return server_.hasClient(); }

    // Sends one line to the console, ended by CR LF.
    void sendLine(const QString& line);
    // Every line received, oldest first, without its CR LF.
    const QStringList& receivedLines() const { return received_; }

signals:
    void lineReceived(const QString& line);

private:
    void take(const QByteArray& bytes);

    SingleClientServer server_;
    LineAssembler input_;
    QStringList received_;
};

struct SimOptions;

// The forwarding peer of the running simulator, on the listen address, printing every line it
// receives through `say`; nothing (after `say` has told why) when the port cannot be bound.
std::unique_ptr<SimForwardPeer> startForwardPeer(const SimOptions& options,
                                                 const std::function<void(const QString&)>& say);

} // namespace pabx::sim
