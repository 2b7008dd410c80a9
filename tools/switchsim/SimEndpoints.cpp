/*
 * Connects the simulator to its two kinds of transport. The TCP endpoint forwards its server's
 * connect, disconnect and data signals to attach, detach and receive. The pseudo-terminal endpoint
 * opens a master/slave pair, watches the master with a socket notifier, passes bytes read from it
 * to the simulator and writes the simulator's output back to it.
 */
#include "SimEndpoints.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace pabx::sim {

SimTcpServer::SimTcpServer(SwitchSimulator& simulator, QObject* parent)
    : QObject(parent), simulator_(simulator) {
    // The simulator only sends to this endpoint while a client is connected.
    connect(&server_, &SingleClientServer::clientConnected, this, [this] { simulator_.attach(this); });
    connect(&server_, &SingleClientServer::clientGone, this, [this] { simulator_.detach(this); });
    connect(&server_, &SingleClientServer::received, this,
            [this](const QByteArray& bytes) { simulator_.receive(this, bytes); });
}

SimPty::SimPty(SwitchSimulator& simulator, QObject* parent) : QObject(parent), simulator_(simulator) {}

SimPty::~SimPty() {
    // The notifier goes first so no read fires on a descriptor about to close; detaching before
    // the closes stops the simulator writing to a closed master.
    notifier_.reset();
    simulator_.detach(this);
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

bool SimPty::open() {
    // Non-blocking, so readMaster's loop ends when the device is drained and sendBytes never
    // stalls the event loop.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        // On failure the descriptors opened so far stay set and are closed by the destructor.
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
        // Reads until read returns 0 or -1; with a non-blocking master, -1 means nothing is left
        // for now.
        const ssize_t count = ::read(master_, buffer, sizeof buffer);
        if (count <= 0)
            return;
        simulator_.receive(this, QByteArray(buffer, qsizetype(count)));
    }
}

void SimPty::sendBytes(const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        // write may take only part of the bytes, so the loop resumes after what was written.
        const ssize_t count = ::write(master_, bytes.constData() + written, size_t(bytes.size() - written));
        if (count <= 0)
            return; // the device's buffer is full: the switch would lose the line as well
        written += count;
    }
}

} // namespace pabx::sim
