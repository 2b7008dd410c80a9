#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace pabx::sim {

// A TCP server that serves one client at a time: a new connection replaces the old one, as after
// a reconnect.
class SingleClientServer final : public QObject {
    Q_OBJECT
public:
    explicit SingleClientServer(QObject* parent = nullptr);
    ~SingleClientServer() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return server_.serverPort(); }
    QString errorString() const { return server_.errorString(); }
    // Stops listening and drops the client.
    void close();
    bool hasClient() const { return client_ != nullptr; }
    void send(const QByteArray& bytes);

signals:
    void clientConnected();
    void clientGone();
    void received(const QByteArray& bytes);

private:
    void acceptClient();
    void dropClient();

    QTcpServer server_;
    QTcpSocket* client_ = nullptr;
};

} // namespace pabx::sim
