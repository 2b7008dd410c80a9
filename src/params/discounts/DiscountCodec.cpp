/*
 * Builds and parses "CC78" discount lines. Each line carries a two-digit decimal field code at
 * position 4. A single report has its period at 8 and its value at 10; a block report has
 * consecutive per-period groups starting at 10. discountField maps the code to a field whose kind
 * (type, time or percentage) fixes the width and the decoding. A type line moves the shown type to
 * the next one rather than naming a chosen value.
 */
#include "params/discounts/DiscountCodec.h"

#include "link/Codecs.h"
#include "params/discounts/DiscountTexts.h"

namespace pabx {

namespace {

constexpr int CodePosition = 4; // 0-based
// Outgoing lines hold the period as Hex4 at positions 6..9; decoding reads only its low pair at
// position 8.
constexpr int PeriodPosition = 8;
constexpr int ValuePosition = 10;
constexpr int GroupsPosition = 10;

QString lineStart(int period, const DiscountField& field) {
    return QStringLiteral("CC78") + field.wireCode() + Hex4(period);
}

// A period type from its digit on the wire: "0" off, "1" set 1, anything else set 2.
QString typeOf(QChar digit) {
    return digit == QLatin1Char('0') || digit == QLatin1Char('1') ? QString(digit) : QStringLiteral("2");
}

// A value of a field in its wire form: the type's last digit, a time's two pairs, a percentage's
// hexadecimal digits.
std::optional<QVariant> valueOf(const DiscountField& field, const QString& wire) {
    switch (field.kind) {
    case DiscountKind::Type:
        // Only the last character decides the type, so "01" and "11" both read as set 1.
        return wire.isEmpty() ? std::nullopt : std::optional<QVariant>(typeOf(wire.back()));
    case DiscountKind::Time:
        if (const std::optional<QString> time = timeFromWire(wire))
            return QVariant(*time);
        return std::nullopt;
    case DiscountKind::Percent:
        if (const std::optional<qint32> percent = HexValue(wire))
            return QVariant(*percent);
        return std::nullopt;
    }
    return std::nullopt;
}

const DiscountField* fieldOf(const QString& line) {
    const std::optional<int> code = DecimalValue(line.mid(CodePosition, 2));
    // An unknown or non-decimal code gives null, which both decoders treat as a line they cannot
    // read.
    return code ? discountField(*code) : nullptr;
}

} // namespace

QString discountTypeLine(int period, const QString& shownType) {
    const qsizetype shown = DiscountText::TypeNames.indexOf(shownType);
    // Cycles the shown type: index 1 goes to 2, index 2 goes to 0, and anything else (index 0 or
    // an unknown text) goes to 1. It is sent as Hex2, so set 1 goes out as "01".
    const int next = shown == 1 ? 2 : shown == 2 ? 0 : 1;
    // Every type change is sent under field code 1.
    return lineStart(period, *discountField(1)) + Hex2(next);
}

QString discountTimeLine(int period, const DiscountField& field, ClockTime time) {
    return lineStart(period, field) + timeToWire(time);
}

QString discountPercentLine(int period, const DiscountField& field, int percent) {
    // The percentage goes out as four hexadecimal digits, so 80 becomes "0050". Decoding reads
    // back only the low pair.
    return lineStart(period, field) + Hex4(percent);
}

std::optional<DiscountReport> decodeDiscount(const QString& line) {
    const DiscountField* field = fieldOf(line);
    const std::optional<qint32> period = HexValue(line.mid(PeriodPosition, 2));
    // A type is two characters, read from its last digit; a percentage four, read from the low pair.
    const int width = field && field->kind == DiscountKind::Type ? 2 : 4;
    // A line too short for its value is refused: a type line needs 12 characters, and a time or
    // percentage line needs 14.
    if (!field || !period || line.size() < ValuePosition + width)
        return std::nullopt;
    const QString value = line.mid(ValuePosition, width);
    const std::optional<QVariant> stored =
        valueOf(*field, field->kind == DiscountKind::Percent ? value.right(2) : value);
    if (!stored)
        return std::nullopt;
    return DiscountReport{*period, field->code, *stored};
}

QList<DiscountReport> decodeDiscounts(const QString& line) {
    QList<DiscountReport> reports;
    const DiscountField* field = fieldOf(line);
    if (!field)
        return reports;
    const int width = field->groupWidth();
    // Groups are read while a whole group fits, so a trailing partial group is ignored. The period
    // number is the group's position, counted from 0.
    for (int period = 0; GroupsPosition + (period + 1) * width <= line.size(); ++period) {
        const QString group = line.mid(GroupsPosition + period * width, width);
        // A type group is "00" off, "01" set 1, anything else set 2.
        const std::optional<QVariant> value =
            field->kind == DiscountKind::Type
                ? std::optional<QVariant>(group == QLatin1String("00")   ? QStringLiteral("0")
                                          : group == QLatin1String("01") ? QStringLiteral("1")
                                                                         : QStringLiteral("2"))
                : valueOf(*field, group);
        // A group that cannot be decoded is skipped, and the groups after it keep their own period
        // numbers.
        if (value)
            reports.append({period, field->code, *value});
    }
    return reports;
}

} // namespace pabx
