/*
 * Builds the prefix-list commands the console sends and parses the switch's type-52 and type-54
 * reports. A command is a four-character code, a two-character kind field ("FF" for all lists)
 * and, when it sets something, an optional four-digit hex index and a sixteen-character number
 * filled with "F". Decoding reads the kind from one digit at a fixed position. It then takes the
 * number from position 6 for an open list or from position 10 for a fixed list.
 */
#include "params/prefixes/PrefixListCodec.h"

#include "link/Codecs.h"
#include "params/prefixes/PrefixListStore.h"

namespace pabx {

namespace {

const QString AllLists = QStringLiteral("FF");
constexpr int KindPosition = 5; // 0-based: the kind's second digit
constexpr int NumberPosition = 6;
constexpr int EntryIndexPosition = 8; // the low two digits of the four-digit index
constexpr int EntryNumberPosition = 10;

QString kindField(int kind) {
    // Kind 3 becomes "03", and PrefixKind::All becomes "FF".
    return kind == PrefixKind::All ? AllLists : PadLeft(QString::number(kind), 2, QLatin1Char('0'));
}

QString numberField(const QString& number) {
    return PadRight(number, PrefixNumberWidth, QLatin1Char('F'));
}

std::optional<int> kindAt(const QString& line) {
    // The caller must already have checked that the line is longer than KindPosition.
    const QChar digit = line.at(KindPosition);
    // Only the digits '0' to '7' pass. An 'F' or any other character gives nothing.
    if (digit < QLatin1Char('0') || digit >= QLatin1Char('0' + PrefixKind::Count))
        return std::nullopt;
    return digit.unicode() - '0';
}

} // namespace

QString addNumberLine(int kind, const QString& number) {
    return QStringLiteral("CC52") + kindField(kind) + numberField(number);
}

QString setEntryLine(int kind, int index, const QString& number) {
    return QStringLiteral("CC52") + kindField(kind) + Hex4(index) + numberField(number);
}

QString extractLine(int kind) {
    return QStringLiteral("CC51") + kindField(kind) + AllLists;
}

QString clearLine(int kind) {
    return QStringLiteral("CC54") + kindField(kind) + AllLists;
}

std::optional<PrefixReport> decodePrefixEntry(const QString& line) {
    // The kind digit is read before the length check for its kind can run, so this guard keeps
    // that read in range.
    if (line.size() <= KindPosition)
        return std::nullopt;
    const std::optional<int> kind = kindAt(line);
    if (!kind)
        return std::nullopt;
    if (!isEntryKind(*kind)) {
        if (line.size() < NumberPosition + PrefixNumberWidth)
            return std::nullopt;
        // An open-list report carries no index, so it is stored as 0.
        return PrefixReport{*kind, 0, StripFill(line.mid(NumberPosition, PrefixNumberWidth))};
    }
    // Only the low two digits of the index are read. For "CC5206" + "0005" + number, this reads
    // "05", which is 5.
    const std::optional<qint32> index = HexValue(line.mid(EntryIndexPosition, 2));
    if (line.size() < EntryNumberPosition + PrefixNumberWidth || !index)
        return std::nullopt;
    // The switch counts entries from 0 and the table from 1, so index 5 becomes entry 6.
    return PrefixReport{*kind, *index + 1, StripFill(line.mid(EntryNumberPosition, PrefixNumberWidth))};
}

std::optional<int> decodeListKind(const QString& line) {
    if (line.size() <= KindPosition)
        return std::nullopt;
    // "CC54FF" and "CC51FFFF" have 'F' at position 5, so they name every list. Without this check,
    // kindAt would reject them.
    if (line.at(KindPosition) == QLatin1Char('F'))
        return PrefixKind::All;
    return kindAt(line);
}

} // namespace pabx
