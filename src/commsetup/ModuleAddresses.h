#pragma once

#include <QString>
#include <array>
#include <optional>

namespace pabx {

using MacAddress = std::array<quint8, 6>;
using Ipv4Address = std::array<quint8, 4>;

// "84-C2-E4-0A-1B-2C": six two-digit upper-case hexadecimal numbers joined by "-", and back
// (either letter case; anything else gives nothing).
QString macText(const MacAddress& mac);
std::optional<MacAddress> parseMacText(const QString& text);

// "192.168.1.50", and back: exactly four parts of one to three decimal digits, each 0-255, blanks
// around the whole ignored; anything else gives nothing.
QString addressText(const Ipv4Address& address);
std::optional<Ipv4Address> parseAddress(const QString& text);

} // namespace pabx
