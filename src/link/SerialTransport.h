#pragma once

#include "link/SwitchTransport.h"

#include <QSerialPort>

namespace pabx {

// Serial port to the switch: 115200 baud, no parity, 8 data bits, 1 stop bit.
class SerialTransport final : public SwitchTransport {
public:
    // portNumber is the number the operator chose (1-16); device the system's name for it.
    SerialTransport(int portNumber, QString device);

    bool open() override;
    bool isConnected() const override;
    QByteArray readAll() override;
    bool write(const QByteArray& bytes) override;
    qint64 bytesToWrite() const override;
    QString target() const override;

private:
    int portNumber_;
    QSerialPort port_;
};

} // namespace pabx
