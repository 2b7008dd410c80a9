#include "link/SerialTransport.h"

namespace pabx {

SerialTransport::SerialTransport(int portNumber, QString device) : portNumber_(portNumber) {
    port_.setPortName(device);
}

bool SerialTransport::open() {
    if (port_.isOpen())
        port_.close();
    if (!port_.open(QIODevice::ReadWrite))
        return false;
    const bool configured = port_.setBaudRate(QSerialPort::Baud115200) &&
                            port_.setDataBits(QSerialPort::Data8) && port_.setParity(QSerialPort::NoParity) &&
                            port_.setStopBits(QSerialPort::OneStop);
    if (!configured)
        port_.close();
    return configured;
}

bool SerialTransport::isConnected() const {
    return port_.isOpen();
}

QByteArray SerialTransport::readAll() {
    return port_.readAll();
}

bool SerialTransport::write(const QByteArray& bytes) {
    return port_.write(bytes) == bytes.size();
}

qint64 SerialTransport::bytesToWrite() const {
    return port_.bytesToWrite();
}

QString SerialTransport::target() const {
    return QString::number(portNumber_);
}

} // namespace pabx
