#pragma once

#include "link/SerialLine.h"
#include "link/SwitchTransport.h"

#include <QSerialPort>

namespace pabx {

// A serial port: to the switch at 115200 baud, no parity, 8 data bits, 1 stop bit, or to the
// forwarding peer with the line the settings give.
class SerialTransport final : public SwitchTransport {
public:
    // portNumber is the number the operator chose (1-16); device the system's name for it.
    SerialTransport(int portNumber, QString device, SerialLine line = {});

    // False when the port cannot be opened or does not take the line settings.
    bool open() override;
    bool isConnected() const override;
    QByteArray readAll() override;
    bool write(const QByteArray& bytes) override;
    qint64 bytesToWrite() const override;
    QString target() const override;

private:
    bool applyLine();

    int portNumber_;
    SerialLine line_;
    QSerialPort port_;
};

} // namespace pabx
