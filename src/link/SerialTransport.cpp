/*
 * Wraps a QSerialPort behind the SwitchTransport interface. The constructor only names the device.
 * open() opens it read-write and then applies the stored line, closing the port again if any
 * setting is refused. The other methods pass straight through to the port.
 */
#include "link/SerialTransport.h"

namespace pabx {

namespace {
// N and any unknown letter both map to NoParity.
QSerialPort::Parity parityOf(QChar letter) {
    switch (letter.toLatin1()) {
    case 'E':
        return QSerialPort::EvenParity;
    case 'M':
        return QSerialPort::MarkParity;
    case 'O':
        return QSerialPort::OddParity;
    case 'S':
        return QSerialPort::SpaceParity;
    default:
        return QSerialPort::NoParity;
    }
}
} // namespace

SerialTransport::SerialTransport(int portNumber, QString device, SerialLine line)
    : portNumber_(portNumber), line_(line) {
    port_.setPortName(device);
}

bool SerialTransport::open() {
    // Closing first means open() can be called again on a port that is already open.
    if (port_.isOpen())
        port_.close();
    if (!port_.open(QIODevice::ReadWrite))
        return false;
    if (!applyLine()) {
        port_.close();
        return false;
    }
    return true;
}

bool SerialTransport::applyLine() {
    // The && chain stops at the first setting the port refuses. The data-bits cast works because
    // QSerialPort's Data5 to Data8 have the values 5 to 8.
    return port_.setBaudRate(line_.baud) && port_.setDataBits(QSerialPort::DataBits(line_.dataBits)) &&
           port_.setParity(parityOf(line_.parity)) &&
           port_.setStopBits(line_.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
}

bool SerialTransport::isConnected() const {
    return port_.isOpen();
}

QByteArray SerialTransport::readAll() {
    return port_.readAll();
}

bool SerialTransport::write(const QByteArray& bytes) {
    // A partial write counts as a failure, like a refused one.
    return port_.write(bytes) == bytes.size();
}

qint64 SerialTransport::bytesToWrite() const {
    return port_.bytesToWrite();
}

QString SerialTransport::target() const {
    // The operator's port number, for example "3", goes into the status texts rather than the
    // device name.
    return QString::number(portNumber_);
}

} // namespace pabx
