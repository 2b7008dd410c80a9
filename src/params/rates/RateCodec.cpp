/*
 * Encodes rate records into the switch's 46-character write and delete lines and decodes the
 * switch's type-72 and type-74 lines back into records. Both directions share one 40-character
 * payload after a six-character head. Encoding pads the prefix with "F" and writes numbers and
 * amounts through Hex2 and FeeToHex. Decoding reads each field at a fixed offset and rejects the
 * whole line if any one field fails.
 */
#include "params/rates/RateCodec.h"

#include "core/ClassNames.h"

namespace pabx {

namespace {

const QString WriteStart = QStringLiteral("CC7200");
const QString DeleteStart = QStringLiteral("CC7400");
// The prefix opens the payload, so both positions are 6.
constexpr int PrefixPosition = 6; // 0-based positions in the line
constexpr int PayloadPosition = 6;

QString prefixField(const QString& prefix) {
    return PadRight(prefix, RatePrefixWidth, QLatin1Char('F'));
}

} // namespace

QString ratePayload(const RateRecord& record) {
    // The field order must match the offsets decodeRateEntry reads: prefix 0-15, class 16-17,
    // percent 18-19, first seconds 20-21, first price 22-25, next seconds 26-27, next price 28-31,
    // hand fee 32-35 and add fee 36-39. Class 10 is written as "10".
    return prefixField(record.prefix) + PadLeft(QString::number(record.rateClass), 2, QLatin1Char('0')) +
           Hex2(record.addPercent) + Hex2(record.firstSeconds) + FeeToHex(record.firstPrice) +
           Hex2(record.nextSeconds) + FeeToHex(record.nextPrice) + FeeToHex(record.handFee) +
           FeeToHex(record.addFee);
}

QString rateWriteLine(const RateRecord& record) {
    return WriteStart + ratePayload(record);
}

QString rateDeleteLine(const RateRecord& record) {
    return DeleteStart + ratePayload(record);
}

std::optional<QString> rateSyncLine(const RateRecord& record) {
    // Any other state gives nothing, so a download sends only records that are waiting.
    switch (record.state) {
    case RateState::ToWrite:
        return rateWriteLine(record);
    case RateState::ToDelete:
        return rateDeleteLine(record);
    default:
        return std::nullopt;
    }
}

std::optional<int> rateClassOf(const QString& field) {
    // "10" is all digits and reads as decimal 10. "0A" is not, and reads as hexadecimal 10.
    const std::optional<int> value = IsDigits(field) ? DecimalValue(field) : HexValue(field);
    // A field that is not two characters long, or that gives a value outside the indices of
    // RateClassNames, names no class.
    if (field.size() != 2 || !value || *value < 0 || *value >= RateClassNames().size())
        return std::nullopt;
    return value;
}

std::optional<RateRecord> decodeRateEntry(const QString& line) {
    // Lines shorter than 46 characters are rejected. Characters past 46 are ignored.
    if (line.size() < RateLineLength)
        return std::nullopt;
    // The payload starts after "CC72" and the two-character sub field.
    const QString payload = line.mid(PayloadPosition);
    const auto number = [&](int at) {
        return HexValue(payload.mid(at, 2));
    };
    const auto fee = [&](int at) {
        return FeeFromHex(payload.mid(at, 4));
    };
    const std::optional<int> rateClass = rateClassOf(payload.mid(16, 2));
    const std::optional<qint32> percent = number(18);
    const std::optional<qint32> firstSeconds = number(20);
    const std::optional<Money> firstPrice = fee(22);
    const std::optional<qint32> nextSeconds = number(26);
    const std::optional<Money> nextPrice = fee(28);
    const std::optional<Money> handFee = fee(32);
    const std::optional<Money> addFee = fee(36);
    if (!rateClass || !percent || !firstSeconds || !firstPrice || !nextSeconds || !nextPrice || !handFee ||
        !addFee)
        return std::nullopt;
    RateRecord record;
    // The fill "F"s are removed from the prefix. The record's name and state keep their default
    // values.
    record.prefix = StripFill(payload.left(RatePrefixWidth));
    record.rateClass = *rateClass;
    record.addPercent = *percent;
    record.firstSeconds = *firstSeconds;
    record.firstPrice = *firstPrice;
    record.nextSeconds = *nextSeconds;
    record.nextPrice = *nextPrice;
    record.handFee = *handFee;
    record.addFee = *addFee;
    return record;
}

std::optional<QString> decodeRateRemoval(const QString& line) {
    // Only the head and prefix, 22 characters, are needed. The rest of the line is not read.
    if (line.size() < PrefixPosition + RatePrefixWidth)
        return std::nullopt;
    return StripFill(line.mid(PrefixPosition, RatePrefixWidth));
}

} // namespace pabx
