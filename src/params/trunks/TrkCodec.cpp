/*
 * Decodes the switch's type-41 and type-42 trunk lines into TrkChange records, and packs and
 * unpacks the group call value. Both decoders read the item at a fixed offset and fetch its
 * TrkItemDef. They pass each value slice to change, which checks its width, derives the stored
 * TrkPara text in storedForm and gets the view text from TrunkValueText.
 */
#include "params/trunks/TrkCodec.h"

#include "link/Codecs.h"
#include "params/trunks/TrkDisplay.h"
#include "params/trunks/TrkItems.h"

#include <cctype>

namespace pabx {

namespace {

// For "CC42" the item sits at 4-5, the four trunk digits at 6-9 and the value from 10.
constexpr int ItemAt = 4;       // 0-based start of the item number
constexpr int FirstTrunkAt = 6; // ... of the first trunk of a block
constexpr int ReplyTrunkAt = 8; // ... of the trunk of a single reply (its last two digits)
constexpr int ValueAt = 10;     // ... of the first value
constexpr int GroupCallSlots = 8;
constexpr int SlotWidth = 4;
const QString EmptySlot = QStringLiteral("FFFF");

// True only for a non-empty text of hexadecimal digits; a character outside Latin-1 reads as 0 and
// fails.
bool isHex(const QString& text) {
    for (QChar c : text)
        if (!isxdigit(c.toLatin1()))
            return false;
    return !text.isEmpty();
}

std::optional<QString> hexDecimal(const QString& text) {
    const std::optional<qint32> value = HexValue(text);
    return value ? std::optional(QString::number(*value)) : std::nullopt;
}

// The stored text of a value, whether it came alone or in a block; nothing for a malformed value.
std::optional<QString> storedForm(const TrkItemDef& def, const QString& value, bool single) {
    switch (def.kind) {
    case TrkKind::Choice:
    case TrkKind::Flag:
        // A single reply's "01" is stored as "1"; in a block, only items flagged lastCharInBlock
        // are cut down this way.
        return single || def.lastCharInBlock ? value.right(1) : value;
    case TrkKind::Digits:
        return StripFill(value);
    case TrkKind::Decimal:
    case TrkKind::Port:
        return hexDecimal(value);
    case TrkKind::OutType:
        return value;
    case TrkKind::GroupCall:
        return isHex(value) ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<TrkChange> change(const TrkItemDef& def, int trunk, const QString& value, bool single,
                                const ExtDirectory& directory) {
    // A slice cut short by the end of the line is refused here.
    if (value.size() != def.blockWidth)
        return std::nullopt;
    const std::optional<QString> stored = storedForm(def, value, single);
    if (!stored)
        return std::nullopt;
    return TrkChange{trunk, def.field, *stored, def.column, TrunkValueText(def.item, value, directory)};
}

const TrkItemDef* itemOf(const QString& line) {
    const std::optional<int> item = DecimalValue(line.mid(ItemAt, 2));
    return item ? trkItem(*item) : nullptr;
}

} // namespace

std::optional<TrkChange> decodeTrkItemReply(const QString& line, const ExtDirectory& directory) {
    const TrkItemDef* def = itemOf(line);
    const std::optional<qint32> trunk = HexValue(line.mid(ReplyTrunkAt, 2));
    // The size check refuses a line that ends before both trunk digits, whatever HexValue makes of
    // the shorter text.
    if (!def || !trunk || line.mid(ReplyTrunkAt, 2).size() != 2)
        return std::nullopt;
    return change(*def, *trunk, line.mid(ValueAt, def->blockWidth), true, directory);
}

std::optional<TrkBlock> decodeTrkBlockReply(const QString& line, const ExtDirectory& directory) {
    const std::optional<int> item = DecimalValue(line.mid(ItemAt, 2));
    const std::optional<qint32> first = HexValue(line.mid(FirstTrunkAt, 4));
    if (!item || !first || line.mid(FirstTrunkAt, 4).size() != 4)
        return std::nullopt;
    TrkBlock block{*item, *first, {}};
    const TrkItemDef* def = trkItem(*item);
    // An unknown item still yields its header with no changes, unlike the single reply.
    if (!def)
        return block;
    int trunk = *first;
    // A trailing partial value is left out, and a malformed one is skipped but still advances
    // trunk. Item 11 from trunk 0002 with "001A0003" gives trunk 2 stored "26" and trunk 3 stored
    // "3".
    for (qsizetype at = ValueAt; at + def->blockWidth <= line.size(); at += def->blockWidth, ++trunk)
        if (const std::optional<TrkChange> c =
                change(*def, trunk, line.mid(at, def->blockWidth), false, directory))
            block.changes.append(*c);
    return block;
}

QList<int> groupCallPorts(const QString& data) {
    QList<int> ports;
    for (int slot = 0; slot < GroupCallSlots; ++slot) {
        const QString value = data.mid(slot * SlotWidth, SlotWidth);
        const std::optional<qint32> port = HexValue(value);
        // Short, empty ("FFFF") or non-hexadecimal slots are skipped: "0012" followed by 28 "F"
        // gives [18].
        if (value.size() == SlotWidth && value != EmptySlot && port)
            ports.append(*port);
    }
    return ports;
}

QString groupCallData(const QList<int>& ports) {
    QString data;
    for (int port : ports)
        data += Hex4(port);
    return PadRight(data, GroupCallSlots * SlotWidth, QLatin1Char('F'));
}

} // namespace pabx
