/*
 * Converts MAC and IPv4 addresses to and from text. Formatting always succeeds, while parsing
 * returns nothing unless the text has the exact number of parts and every part passes its digit
 * and value checks.
 */
#include "commsetup/ModuleAddresses.h"

#include "link/Codecs.h"

#include <QStringList>

namespace pabx {

namespace {
constexpr int MaxAddressPartDigits = 3;
constexpr int MaxAddressPart = 255;
constexpr int MacPartDigits = 2;
} // namespace

QString macText(const MacAddress& mac) {
    QStringList parts;
    for (const quint8 byte : mac)
        parts.append(QStringLiteral("%1").arg(byte, MacPartDigits, 16, QLatin1Char('0')).toUpper());
    return parts.join(QLatin1Char('-'));
}

std::optional<MacAddress> parseMacText(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    if (parts.size() != int(MacAddress().size()))
        return std::nullopt;
    MacAddress mac{};
    for (int i = 0; i < parts.size(); ++i) {
        const std::optional<qint32> value =
            parts.at(i).size() == MacPartDigits ? HexValue(parts.at(i)) : std::nullopt;
        if (!value)
            return std::nullopt;
        mac[size_t(i)] = quint8(*value);
    }
    return mac;
}

QString addressText(const Ipv4Address& address) {
    return QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]);
}

std::optional<Ipv4Address> parseAddress(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    // Only the whole text is trimmed, and "1.2.3" fails because it has three parts instead of
    // four.
    if (parts.size() != int(Ipv4Address().size()))
        return std::nullopt;
    Ipv4Address address{};
    for (int i = 0; i < parts.size(); ++i) {
        const std::optional<int> value =
            parts.at(i).size() <= MaxAddressPartDigits ? DecimalValue(parts.at(i)) : std::nullopt;
        if (!value || *value > MaxAddressPart)
            return std::nullopt;
        address[size_t(i)] = quint8(*value);
    }
    return address;
}

} // namespace pabx
