/*
 * Turns a tcp:HOST:PORT or serial:N spec into a LinkSetting, or into a LinkSpecError carrying the
 * message to print. writeLinkSetting stores a setting in the SaveClass store of a program
 * directory, with link kind -1 for network and 0 for serial, and reads every slot back to confirm
 * the store kept it.
 */
#include "install/LinkSettings.h"

#include "core/Gbk.h"
#include "core/SaveClass.h"
#include "install/InstallTexts.h"

#include <algorithm>
#include <optional>

namespace pabx::install {

namespace {
constexpr int NetworkLinkKind = -1;
constexpr int SerialLinkKind = 0;
constexpr int HighestSerialPort = 16;
constexpr int HighestTcpPort = 65535;

// Rejects empty or non-numeric text as well as values outside low..high, so serial:0 and
// tcp:host:70000 both fail.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::variant<LinkSetting, LinkSpecError> parseNetwork(const QString& rest) {
    // The last colon splits host from port, so an IPv6 host keeps its colons: tcp:[::1]:5000 gives
    // host ::1 and port 5000. A colon at index 0 means the host is empty.
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return LinkSpecError{InstallText::BadLinkSpec};
    QString host = rest.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    // The port is checked before the host, so a spec with both wrong reports the port.
    const std::optional<int> port = numberIn(rest.mid(colon + 1), 1, HighestTcpPort);
    if (!port)
        return LinkSpecError{InstallText::BadTcpPort};
    const bool blank = std::ranges::any_of(host, [](QChar c) { return c.isSpace(); });
    // The length limit counts GBK bytes, not characters, so each Chinese character of a host name
    // takes two bytes of it.
    if (host.isEmpty() || blank || toGbk(host).size() > SaveClass::MaxTextBytes)
        return LinkSpecError{InstallText::BadHost};
    return LinkSetting{NetworkLink{host, *port}};
}
} // namespace

std::variant<LinkSetting, LinkSpecError> parseLinkSpec(const QString& spec) {
    if (spec.startsWith(QLatin1String("tcp:")))
        return parseNetwork(spec.mid(4));
    if (spec.startsWith(QLatin1String("serial:"))) {
        if (const std::optional<int> port = numberIn(spec.mid(7), 1, HighestSerialPort))
            return LinkSetting{SerialLink{*port}};
        return LinkSpecError{InstallText::BadSerialPort};
    }
    return LinkSpecError{InstallText::BadLinkSpec};
}

bool writeLinkSetting(const QString& directory, const LinkSetting& link) {
    const SaveClass store(directory);
    if (const auto* network = std::get_if<NetworkLink>(&link)) {
        store.writeLong(LongSlot::LinkKind, NetworkLinkKind);
        store.writeString(StringSlot::SwitchHost, network->host);
        store.writeLong(LongSlot::NetworkPort, network->port);
        return store.readLong(LongSlot::LinkKind) == NetworkLinkKind &&
               store.readString(StringSlot::SwitchHost) == network->host &&
               store.readLong(LongSlot::NetworkPort) == network->port;
    }
    const auto& serial = std::get<SerialLink>(link);
    store.writeLong(LongSlot::LinkKind, SerialLinkKind);
    store.writeLong(LongSlot::SerialPort, serial.port);
    return store.readLong(LongSlot::LinkKind) == SerialLinkKind &&
           store.readLong(LongSlot::SerialPort) == serial.port;
}

} // namespace pabx::install
