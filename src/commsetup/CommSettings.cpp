/*
 * Converts between the slots of the settings store and the CommSettings record the dialog edits.
 * Loading replaces values the dialog's lists cannot show with defaults, commSettingsProblem checks
 * only the endpoints of connections that are in use, and storing writes every slot, with port
 * texts turned into numbers by storedPort.
 */
#include "commsetup/CommSettings.h"

#include "commsetup/CommSetupTexts.h"
#include "commsetup/ModuleAddresses.h"
#include "core/SaveClass.h"
#include "link/Codecs.h"

#include <cmath>
#include <limits>

namespace pabx {

namespace {
constexpr int FirstSerialPort = 1;
constexpr int LastSerialPort = 16;
constexpr int FirstTcpPort = 1;
constexpr int LastTcpPort = 65535;
// The network link is written as -1, but loading treats any nonzero value as network.
constexpr qint32 NetworkLinkValue = -1;

std::optional<QString> endpointProblem(const QString& host, const QString& port) {
    // The address is checked first, so when both the address and the port are bad, only the
    // address problem is reported.
    if (!parseAddress(host))
        return CommSetupText::AddressInvalid;
    const std::optional<int> number = DecimalValue(port.trimmed());
    // The port text is trimmed before parsing; "0" and "70000" both fall outside 1-65535 and are
    // rejected.
    if (!number || *number < FirstTcpPort || *number > LastTcpPort)
        return CommSetupText::PortInvalid;
    return std::nullopt;
}

qint32 storedPort(const QString& text) {
    // The number is rounded and clamped to the qint32 range before conversion, so a value such as
    // 3e10 is stored as 2147483647 instead of overflowing.
    const double number = std::round(LeadingNumber(text));
    return qint32(qBound(double(std::numeric_limits<qint32>::min()), number,
                         double(std::numeric_limits<qint32>::max())));
}
} // namespace

CommSettings loadCommSettings(const SaveClass& store) {
    CommSettings settings;
    settings.linkKind = store.readLong(LongSlot::LinkKind) != 0 ? LinkKind::Network : LinkKind::Serial;
    const qint32 serialPort = store.readLong(LongSlot::SerialPort);
    // An out-of-range port, such as 0 from an empty store, is shown as port 1.
    settings.serialPort =
        serialPort >= FirstSerialPort && serialPort <= LastSerialPort ? serialPort : FirstSerialPort;
    settings.switchHost = store.readString(StringSlot::SwitchHost);
    settings.switchPort = QString::number(store.readLong(LongSlot::NetworkPort));
    settings.verifyAtStart = store.readLong(LongSlot::VerifyAtStart) != 0;

    const RetransConfig forwarding = readRetransConfig(store);
    settings.forwardTransport = forwarding.transport;
    settings.forwardSerialPort = forwarding.serialPort;
    settings.forwardLine =
        parseSerialLine(forwarding.lineSettings).value_or(*parseSerialLine(DefaultRetransLine));
    settings.peerHost = forwarding.peerHost;
    settings.peerPort = QString::number(forwarding.peerPort);
    settings.forwardContent = forwarding.content;
    return settings;
}

std::optional<QString> commSettingsProblem(const CommSettings& settings) {
    if (settings.linkKind == LinkKind::Network)
        if (const std::optional<QString> problem = endpointProblem(settings.switchHost, settings.switchPort))
            return problem;
    if (settings.forwardTransport == RetransTransport::Network)
        return endpointProblem(settings.peerHost, settings.peerPort);
    return std::nullopt;
}

void storeCommSettings(const SaveClass& store, const CommSettings& settings) {
    store.writeLong(LongSlot::LinkKind, settings.linkKind == LinkKind::Network ? NetworkLinkValue : 0);
    store.writeLong(LongSlot::SerialPort, settings.serialPort);
    store.writeString(StringSlot::SwitchHost, settings.switchHost.trimmed());
    store.writeLong(LongSlot::NetworkPort, storedPort(settings.switchPort));
    store.writeLong(LongSlot::VerifyAtStart, settings.verifyAtStart ? 1 : 0);
    // The enums are stored as their integer values.
    store.writeLong(LongSlot::ForwardTransport, int(settings.forwardTransport));
    store.writeLong(LongSlot::ForwardSerialPort, settings.forwardSerialPort);
    store.writeString(StringSlot::ForwardLineSettings, serialLineText(settings.forwardLine));
    store.writeString(StringSlot::ForwardPeerHost, settings.peerHost.trimmed());
    store.writeLong(LongSlot::ForwardPeerPort, storedPort(settings.peerPort));
    store.writeLong(LongSlot::ForwardContent, int(settings.forwardContent));
}

} // namespace pabx
