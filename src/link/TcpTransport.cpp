/*
 * Implements the switch transport over one owned QTcpSocket: open starts an asynchronous connect,
 * and every bytesWritten signal is reported as a completed send.
 */
#include "link/TcpTransport.h"

namespace pabx {

TcpTransport::TcpTransport(QString host, int port) : host_(std::move(host)), port_(port) {
    QObject::connect(&socket_, &QTcpSocket::bytesWritten, &socket_, [this] { reportSendCompleted(); });
}

bool TcpTransport::open() {
    // abort drops any connection or pending connect at once, so connectToHost always starts from
    // the unconnected state.
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        socket_.abort();
    if (host_.trimmed().isEmpty() || port_ < 1 || port_ > 65535)
        return false;
    socket_.connectToHost(host_.trimmed(), quint16(port_));
    return true;
}

bool TcpTransport::isConnected() const {
    return socket_.state() == QAbstractSocket::ConnectedState;
}

QByteArray TcpTransport::readAll() {
    return socket_.readAll();
}

bool TcpTransport::write(const QByteArray& bytes) {
    // A partial write or an error (-1) counts as refused.
    return socket_.write(bytes) == bytes.size();
}

qint64 TcpTransport::bytesToWrite() const {
    return socket_.bytesToWrite();
}

QString TcpTransport::target() const {
    return host_ + QLatin1Char(':') + QString::number(port_);
}

} // namespace pabx
