#include "SimEndpoints.h"

#include <QSocketNotifier>
#include <QTcpSocket>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace pabx::sim {

SimTcpServer::SimTcpServer(SwitchSimulator& simulator, QObject* parent)
    : QObject(parent), simulator_(simulator) {
    connect(&server_, &QTcpServer::newConnection, this, &SimTcpServer::acceptClient);
}

SimTcpServer::~SimTcpServer() {
    close();
}

bool SimTcpServer::listen(const QHostAddress& address, quint16 port) {
    return server_.listen(address, port);
}

void SimTcpServer::close() {
    server_.close();
    dropClient();
}

void SimTcpServer::acceptClient() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        dropClient();
        client_ = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket == client_)
                simulator_.receive(this, socket->readAll());
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == client_)
                dropClient();
        });
        simulator_.attach(this);
    }
}

void SimTcpServer::dropClient() {
    if (!client_)
        return;
    QTcpSocket* socket = std::exchange(client_, nullptr);
    simulator_.detach(this);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void SimTcpServer::sendBytes(const QByteArray& bytes) {
    if (client_)
        client_->write(bytes);
}

SimPty::SimPty(SwitchSimulator& simulator, QObject* parent) : QObject(parent), simulator_(simulator) {}

SimPty::~SimPty() {
    notifier_.reset();
    simulator_.detach(this);
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

bool SimPty::open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    devicePath_ = QString::fromLocal8Bit(::ptsname(master_));
    // Held open so the console can close and reopen the device without a hang-up, and raw so
    // nothing is echoed or translated before the console configures the port itself.
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SimPty::readMaster);
    simulator_.attach(this);
    return true;
}

void SimPty::readMaster() {
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0)
            return;
        simulator_.receive(this, QByteArray(buffer, qsizetype(count)));
    }
}

void SimPty::sendBytes(const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(master_, bytes.constData() + written, size_t(bytes.size() - written));
        if (count <= 0)
            return; // the device's buffer is full: the switch would lose the line as well
        written += count;
    }
}

} // namespace pabx::sim
