#pragma once

#include "commsetup/ModuleAddresses.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The configuration protocol of the switch's network module (a CH9121 serial-to-Ethernet module):
// UDP datagrams of 285 bytes beginning "CH9121_CFG_FLAG", a command byte at offset 16 (a reply
// carries the command + 0x80) and the module's MAC address at offset 17.
namespace pabx::ModuleProtocol {

inline constexpr int DatagramSize = 285;
inline constexpr quint16 ConsolePort = 60000; // the console's local port
inline constexpr quint16 ModulePort = 50000;  // where modules listen
inline const QByteArray Flag = QByteArrayLiteral("CH9121_CFG_FLAG");

enum Command : quint8 { Write = 0x01, Read = 0x02, Search = 0x04, Reply = 0x80 };

// Offsets of the fields.
namespace Offset {
inline constexpr int Command = 16;
inline constexpr int Mac = 17;
// Search reply: the length L of address and name, the address, the name up to 29 + L, then the
// version byte at 30 + L.
inline constexpr int SearchLength = 29;
inline constexpr int SearchAddress = 30;
inline constexpr int SearchName = 34;
// Configuration record (read reply and write command).
inline constexpr int Fixed29 = 29;
inline constexpr int Name = 35;
inline constexpr int RecordMac = 56;
inline constexpr int Address = 62;
inline constexpr int Gateway = 66;
inline constexpr int Mask = 70;
inline constexpr int Fixed74 = 74;
inline constexpr int Zero77 = 77;
inline constexpr int Fixed94 = 94;
inline constexpr int Fixed96 = 96;
inline constexpr int Fixed169 = 169;
inline constexpr int Port = 173;
inline constexpr int Baud = 181;
inline constexpr int Fixed185 = 185;
inline constexpr int Zero193 = 193;
inline constexpr int ReadKept = 228; // 228-233 are taken from the last read reply as they came
inline constexpr int Zero234 = 234;
} // namespace Offset

inline constexpr int NameField = 21;       // the name, a NUL, zeros
inline constexpr int MaxNameBytes = 20;    // GBK bytes of the name
inline constexpr int ReadReplyBytes = 234; // what a read reply puts into the working record
inline const QString DefaultName = QStringLiteral("PABX Net");

} // namespace pabx::ModuleProtocol

namespace pabx {

// One module as its search reply describes it.
struct FoundModule {
    QString name;
    Ipv4Address address{};
    MacAddress mac{};
    int version = 0;
};

// What the console writes into a module.
struct ModuleWrite {
    MacAddress mac{};
    QString name; // blank: "PABX Net"
    Ipv4Address address{};
    Ipv4Address mask{}; // the subnet mask of the computer's adapter
    quint16 port = 0;
};

QByteArray searchDatagram();
QByteArray readDatagram(const MacAddress& mac);

// The command byte of a datagram that carries the flag; nothing for any other datagram.
std::optional<quint8> datagramCommand(const QByteArray& datagram);
// The MAC address at offset 17; nothing for a datagram too short to hold it.
std::optional<MacAddress> datagramMac(const QByteArray& datagram);
// A search reply (0x84): nothing when it is too short for the lengths it states.
std::optional<FoundModule> parseSearchReply(const QByteArray& datagram);

// The console's working copy of a module's configuration record. A read reply replaces its first
// 234 bytes; a write sets the written fields and the fixed bytes, keeps the rest as the last read
// reply left it (offsets 228-233 among them), and is sent as bytes 0-283 with byte 284 zero.
class ModuleConfigRecord {
public:
    ModuleConfigRecord();

    // False, and nothing changed, for a read reply shorter than 234 bytes.
    bool takeReadReply(const QByteArray& reply);
    // The module's port in the last read reply (16-bit little-endian at offset 173).
    int port() const;
    // Sets the write fields and gives the datagram. A name longer than 20 GBK bytes is sent as an
    // all-zero field, and nameTooLong says so.
    QByteArray writeDatagram(const ModuleWrite& write, bool* nameTooLong);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

} // namespace pabx
