/*
 * Reads the switch link choice from the settings store, maps a serial port number to a system
 * device and builds the matching transport. makeTransport uses serialDeviceName for the serial
 * case.
 */
#include "link/LinkSettings.h"

#include "core/SaveClass.h"
#include "link/SerialTransport.h"
#include "link/TcpTransport.h"

namespace pabx {

namespace {
constexpr int FirstSerialPort = 1;
constexpr int LastSerialPort = 16;
} // namespace

LinkSettings readLinkSettings(const SaveClass& settings) {
    LinkSettings link;
    // Any non-zero kind value means network. The network port is used as stored, without a range
    // check.
    if (settings.readLong(LongSlot::LinkKind) != 0) {
        link.kind = LinkKind::Network;
        link.host = settings.readString(StringSlot::SwitchHost);
        link.tcpPort = settings.readLong(LongSlot::NetworkPort);
        return link;
    }
    link.kind = LinkKind::Serial;
    link.serialPort = settings.readLong(LongSlot::SerialPort);
    if (link.serialPort < FirstSerialPort || link.serialPort > LastSerialPort) {
        link.serialPort = FirstSerialPort;
        settings.writeLong(LongSlot::SerialPort, link.serialPort);
    }
    return link;
}

QString serialDeviceName(int portNumber) {
    const QString mapped =
        qEnvironmentVariable(qPrintable(QStringLiteral("PABX_SERIAL_PORT_%1").arg(portNumber)));
    // A value made only of blanks is ignored, and a value that is set is used trimmed.
    if (!mapped.trimmed().isEmpty())
        return mapped.trimmed();
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    // Ports count from 1 but ttyS devices count from 0, so port 1 is /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
#endif
}

std::unique_ptr<SwitchTransport> makeTransport(const LinkSettings& settings) {
    if (settings.kind == LinkKind::Network)
        return std::make_unique<TcpTransport>(settings.host, settings.tcpPort);
    return std::make_unique<SerialTransport>(settings.serialPort, serialDeviceName(settings.serialPort));
}

} // namespace pabx
