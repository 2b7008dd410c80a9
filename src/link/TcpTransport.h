/*
 * Declares the TCP transport: host and port are fixed at construction, and the socket is held by
 * value, living and dying with the transport.
 */
#pragma once

#include "link/SwitchTransport.h"

#include <QTcpSocket>

namespace pabx {

// TCP client connection to the switch's serial-to-Ethernet module.
class TcpTransport final : public SwitchTransport {
public:
    TcpTransport(QString host, int port);

    bool open() override;
    bool isConnected() const override;
    QByteArray readAll() override;
    bool write(const QByteArray& bytes) override;
    qint64 bytesToWrite() const override;
    QString target() const override;

private:
    QString host_;
    int port_;
    QTcpSocket socket_;
};

} // namespace pabx
