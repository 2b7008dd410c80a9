/*
 * Builds the module protocol's outgoing datagrams and takes apart incoming ones. Search and read
 * requests start from a zero-filled datagram that carries only the flag, the command byte and, for
 * a read, the MAC. Each reply is checked for the flag and the command byte before any field is
 * taken from it. ModuleConfigRecord keeps one 285-byte buffer. takeReadReply overwrites its first
 * 234 bytes, and writeDatagram then rewrites the written and fixed fields in place, so every byte
 * a write leaves alone still holds what the last read reply put there, or zero if no reply came.
 */
#include "commsetup/ModuleDatagrams.h"

#include "core/Gbk.h"

#include <QtEndian>

namespace pabx {

namespace P = ModuleProtocol;
namespace O = ModuleProtocol::Offset;

namespace {
// Written into every write datagram at Offset::Baud as a 32-bit little-endian number.
constexpr quint32 ModuleBaud = 115200;

// A full 285 zero bytes with the flag at 0-14. Byte 15 stays NUL, which datagramCommand demands of
// replies, and the command byte goes at 16.
QByteArray emptyDatagram(quint8 command) {
    QByteArray datagram(P::DatagramSize, '\0');
    datagram.replace(0, P::Flag.size(), P::Flag);
    datagram[O::Command] = char(command);
    return datagram;
}

// Copies the N bytes in order from offset onward; the caller keeps offset + N inside the buffer.
template <size_t N> void put(QByteArray& bytes, int offset, const std::array<quint8, N>& values) {
    for (size_t i = 0; i < N; ++i)
        bytes[offset + int(i)] = char(values[i]);
}

void putBytes(QByteArray& bytes, int offset, std::initializer_list<quint8> values) {
    for (const quint8 value : values)
        bytes[offset++] = char(value);
}

// Overwrites count bytes from offset with value; replacing equal lengths keeps the buffer at 285
// bytes.
void fill(QByteArray& bytes, int offset, int count, quint8 value) {
    bytes.replace(offset, count, QByteArray(count, char(value)));
}

// Reads N bytes as unsigned values through at(), so the caller must already have checked that the
// datagram holds offset + N bytes.
template <size_t N> std::array<quint8, N> take(const QByteArray& bytes, int offset) {
    std::array<quint8, N> values{};
    for (size_t i = 0; i < N; ++i)
        values[i] = quint8(bytes.at(offset + int(i)));
    return values;
}
} // namespace

QByteArray searchDatagram() {
    return emptyDatagram(P::Search);
}

QByteArray readDatagram(const MacAddress& mac) {
    QByteArray datagram = emptyDatagram(P::Read);
    put(datagram, O::Mac, mac);
    return datagram;
}

// Three checks: the datagram reaches the command byte (at least 17 bytes), it starts with the
// 15-byte flag, and byte 15 right after the flag is NUL. A 16-byte datagram fails the first check.
std::optional<quint8> datagramCommand(const QByteArray& datagram) {
    if (datagram.size() <= O::Command || !datagram.startsWith(P::Flag) || datagram.at(P::Flag.size()) != '\0')
        return std::nullopt;
    return quint8(datagram.at(O::Command));
}

std::optional<MacAddress> datagramMac(const QByteArray& datagram) {
    if (datagram.size() < O::Mac + int(MacAddress().size()))
        return std::nullopt;
    return take<6>(datagram, O::Mac);
}

// Byte 29 gives L, the combined length of the 4 address bytes and the name, so the version byte
// sits at 30 + L. For L = 12 the name is bytes 34-41, the version is byte 42, and the datagram
// needs at least 43 bytes. An L below 4 is refused because the address alone needs 4, and L = 4
// gives an empty name.
std::optional<FoundModule> parseSearchReply(const QByteArray& datagram) {
    if (datagram.size() <= O::SearchLength)
        return std::nullopt;
    const int length = quint8(datagram.at(O::SearchLength));
    const int versionAt = O::SearchAddress + length;
    if (length < int(Ipv4Address().size()) || datagram.size() <= versionAt)
        return std::nullopt;
    FoundModule module;
    // The MAC at 17-22 lies inside the bytes the length check proved present, since versionAt is
    // at least 34.
    module.mac = take<6>(datagram, O::Mac);
    module.address = take<4>(datagram, O::SearchAddress);
    QByteArray name = datagram.mid(O::SearchName, versionAt - O::SearchName);
    // The name field ends at its first NUL byte.
    if (const qsizetype end = name.indexOf('\0'); end >= 0)
        name.truncate(end);
    // The name bytes are GBK, and blanks around the name are dropped.
    module.name = fromGbk(name).trimmed();
    module.version = quint8(datagram.at(versionAt));
    return module;
}

// Starts as 285 zero bytes, so a write with no read before it sends zeros wherever it sets
// nothing.
ModuleConfigRecord::ModuleConfigRecord() : bytes_(P::DatagramSize, '\0') {}

bool ModuleConfigRecord::takeReadReply(const QByteArray& reply) {
    if (reply.size() < P::ReadReplyBytes)
        return false;
    // Only the first 234 bytes are taken. The tail of a longer reply is dropped, and bytes 234-284
    // keep their previous contents.
    bytes_.replace(0, P::ReadReplyBytes, reply.left(P::ReadReplyBytes));
    return true;
}

int ModuleConfigRecord::port() const {
    // Reads bytes 173-174 low byte first, so 0x88 0x13 gives 5000.
    return qFromLittleEndian<quint16>(bytes_.constData() + O::Port);
}

QByteArray ModuleConfigRecord::writeDatagram(const ModuleWrite& write, bool* nameTooLong) {
    // The header is rewritten on every write, because a read reply has left its own command byte
    // (0x82) at 16.
    bytes_.replace(0, P::Flag.size(), P::Flag);
    bytes_[P::Flag.size()] = '\0';
    bytes_[O::Command] = char(P::Write);
    put(bytes_, O::Mac, write.mac);
    putBytes(bytes_, O::Fixed29, {0xCC, 0x21, 0x21, 0x01, 0x02, 0x05});

    // The test uses the trimmed text, so a name of only spaces counts as blank and DefaultName is
    // sent in its place.
    const QString name = write.name.trimmed().isEmpty() ? P::DefaultName : write.name.trimmed();
    const QByteArray nameBytes = toGbk(name);
    *nameTooLong = nameBytes.size() > P::MaxNameBytes;
    // The whole 21-byte field is zeroed first, so a name shorter than the last one leaves no stale
    // tail. Since at most 20 name bytes are written, byte 55 is always NUL.
    fill(bytes_, O::Name, P::NameField, 0);
    if (!*nameTooLong)
        bytes_.replace(O::Name, nameBytes.size(), nameBytes);

    put(bytes_, O::RecordMac, write.mac);
    put(bytes_, O::Address, write.address);
    put(bytes_, O::Gateway, Ipv4Address{write.address[0], write.address[1], write.address[2], 1});
    put(bytes_, O::Mask, write.mask);
    putBytes(bytes_, O::Fixed74, {0x00, 0x50, 0x00});
    // Zeroes bytes 77-93, up to the next fixed field.
    fill(bytes_, O::Zero77, O::Fixed94 - O::Zero77, 0);
    putBytes(bytes_, O::Fixed94, {0xFF, 0x00});
    fill(bytes_, O::Fixed96, 8, 0xFF);
    putBytes(bytes_, O::Fixed169, {0x01, 0x01, 0x00, 0x00});
    // Port 5000 is stored as 0x88 0x13 at 173-174.
    qToLittleEndian<quint16>(write.port, bytes_.data() + O::Port);
    qToLittleEndian<quint32>(ModuleBaud, bytes_.data() + O::Baud);
    putBytes(bytes_, O::Fixed185, {8, 1, 4, 1, 0, 4, 0, 0});
    // Zeroes bytes 193-227 and stops at ReadKept, so 228-233 keep the bytes of the last read
    // reply.
    fill(bytes_, O::Zero193, O::ReadKept - O::Zero193, 0);
    fill(bytes_, O::Zero234, P::DatagramSize - O::Zero234, 0); // byte 284 included
    return bytes_;
}

} // namespace pabx
