#pragma once

#include "SingleClientServer.h"
#include "SwitchSimulator.h"

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace pabx::sim {

// The switch's network module: a TCP server that serves one console at a time (a new connection
// replaces the old one, as after a reconnect).
class SimTcpServer final : public QObject, public SimEndpoint {
    Q_OBJECT
public:
    SimTcpServer(SwitchSimulator& simulator, QObject* parent = nullptr);
    ~SimTcpServer() override { close(); }

    bool listen(const QHostAddress& address, quint16 port) { return server_.listen(address, port); }
    quint16 port() const { return server_.port(); }
    QString errorString() const { return server_.errorString(); }
    // Stops listening and drops the console's connection.
    void close() { server_.close(); }
    bool hasClient() const { return server_.hasClient(); }

    void sendBytes(const QByteArray& bytes) override { server_.send(bytes); }

private:
    SwitchSimulator& simulator_;
    SingleClientServer server_;
};

// The switch's serial port, as a pseudo-terminal whose device the console opens as its port.
// The simulator keeps the device open itself, so the console may close and reopen it.
class SimPty final : public QObject, public SimEndpoint {
    Q_OBJECT
public:
    SimPty(SwitchSimulator& simulator, QObject* parent = nullptr);
    ~SimPty() override;

    // Creates the pseudo-terminal; false (with errorString) when the system refuses.
    bool open();
    // The device the console opens, such as /dev/pts/3.
    QString devicePath() const { return devicePath_; }
    QString errorString() const { return error_; }

    void sendBytes(const QByteArray& bytes) override;

private:
    void readMaster();

    SwitchSimulator& simulator_;
    int master_ = -1;
    int slave_ = -1;
    QString devicePath_;
    QString error_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace pabx::sim
