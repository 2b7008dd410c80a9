/*
 * Wraps a QTcpServer so that at most one socket counts as the client. Each accepted connection
 * first drops the current client, then takes its place; its read and disconnect handlers compare
 * the socket with client_, so late signals from a replaced socket are ignored.
 */
#include "SingleClientServer.h"

#include <QTcpSocket>

namespace pabx::sim {

SingleClientServer::SingleClientServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &SingleClientServer::acceptClient);
}

SingleClientServer::~SingleClientServer() {
    close();
}

bool SingleClientServer::listen(const QHostAddress& address, quint16 port) {
    return server_.listen(address, port);
}

void SingleClientServer::close() {
    server_.close();
    dropClient();
}

void SingleClientServer::acceptClient() {
    // Drains every pending connection; when several wait, only the last one stays as client.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        dropClient();
        client_ = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket == client_)
                emit received(socket->readAll());
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == client_)
                dropClient();
        });
        emit clientConnected();
    }
}

void SingleClientServer::dropClient() {
    if (!client_)
        return;
    // client_ is cleared first, so a dropClient() re-entered from the socket's teardown returns
    // early.
    QTcpSocket* socket = std::exchange(client_, nullptr);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    emit clientGone();
}

void SingleClientServer::send(const QByteArray& bytes) {
    if (client_)
        client_->write(bytes);
}

} // namespace pabx::sim
