#pragma once

#include "commsetup/ModuleDatagrams.h"

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <functional>
#include <memory>

namespace pabx::sim {

// What the simulated network module tells about itself; a write changes name, address and port.
struct SimModuleState {
    QString name = ModuleProtocol::DefaultName;
    MacAddress mac{0x84, 0xC2, 0xE4, 0x5A, 0x12, 0x06};
    Ipv4Address address{127, 0, 0, 1};
    quint16 port = 0;
    int version = 5;
};

// The switch's network module on its configuration port: it answers a search with its name,
// address, MAC and version, a read of its MAC address with its configuration record, and takes a
// write to its MAC address (new name, address and port), confirming it. Replies go back to the
// sender's address and port.
class SimNetworkModule final : public QObject {
    Q_OBJECT
public:
    explicit SimNetworkModule(SimModuleState state, QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return socket_.localPort(); }
    QString errorString() const { return socket_.errorString(); }
    const SimModuleState& state() const { return state_; }

    // The reply to one datagram (empty when the module keeps silent); a write takes effect.
    QByteArray answer(const QByteArray& datagram);

signals:
    void configurationWritten(const SimModuleState& state);

private:
    void readPending();
    QByteArray searchReply() const;
    QByteArray readReply() const;
    QByteArray writeReply(const QByteArray& datagram);

    SimModuleState state_;
    QUdpSocket socket_;
};

struct SimOptions;
class SimTcpServer;

// The module of the running simulator: on the listen address and module port, telling the TCP
// server's port as its own; a write of another port moves the TCP server there, as the module
// would after its restart. Nothing (after `say` has told why) when the UDP port cannot be bound.
std::unique_ptr<SimNetworkModule> startNetworkModule(const SimOptions& options, SimTcpServer& server,
                                                     const std::function<void(const QString&)>& say);

} // namespace pabx::sim
