#pragma once

#include <QString>
#include <memory>

namespace pabx {

class SaveClass;
class SwitchTransport;

enum class LinkKind { Serial = 0, Network = 1 };

// What the link is opened with, read from the settings store at start.
struct LinkSettings {
    LinkKind kind = LinkKind::Serial;
    int serialPort = 1; // 1-16
    QString host;
    int tcpPort = 0;
};

// Long slot 1 non-zero: network (host from String slot 1, port from Long slot 3); else serial on
// the port of Long slot 2. A serial port number outside 1-16 is repaired to 1 and stored back.
LinkSettings readLinkSettings(const SaveClass& settings);

// The system device of serial port n (1-16). The environment variable PABX_SERIAL_PORT_<n> names
// it when set (for example /dev/ttyUSB0); otherwise COMn on Windows and /dev/ttyS<n-1> elsewhere.
QString serialDeviceName(int portNumber);

// The transport the settings choose.
std::unique_ptr<SwitchTransport> makeTransport(const LinkSettings& settings);

} // namespace pabx
