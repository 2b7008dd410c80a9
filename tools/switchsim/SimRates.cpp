/*
 * Keeps the simulated switch's rate table as raw payload strings and answers the write, delete and
 * extract commands on it. Entries are matched by the prefix at the start of each payload, so
 * writing a prefix already held replaces that entry in place and keeps the table's order.
 * installRates binds the three command prefixes to one shared table.
 */
#include "SimRates.h"

#include "SwitchSimulator.h"
#include "params/rates/RateCodec.h"

namespace pabx::sim {

namespace {

const QString WritePrefix = QStringLiteral("CC72");
const QString DeletePrefix = QStringLiteral("CC74");
const QString ExtractPrefix = QStringLiteral("CC70");
constexpr int PayloadPosition = 6;

// The seconds and the price are each passed twice. Cents are scaled to Money units: 80 cents
// becomes 80 * (Money::Scale / 100).
RateRecord factoryRate(const char* prefix, int rateClass, int seconds, qint64 cents) {
    const Money price{cents * (Money::Scale / 100)};
    return {QString::fromLatin1(prefix),
            {},
            rateClass,
            seconds,
            price,
            seconds,
            price,
            {},
            {},
            0,
            RateState::InStep};
}

QString prefixOf(const QString& payload) {
    // The key is the first RatePrefixWidth characters passed through StripFill. Stored payloads
    // and lookups use the same key.
    return StripFill(payload.left(RatePrefixWidth));
}

} // namespace

SimRates::SimRates() {
    // International and domestic long distance by the six seconds, mobile by the minute.
    for (const RateRecord& rate :
         {factoryRate("00", 0, 6, 80), factoryRate("0", 1, 6, 7), factoryRate("13", 4, 60, 20),
          factoryRate("15", 4, 60, 20), factoryRate("18", 4, 60, 20)})
        payloads_.append(ratePayload(rate));
}

// A linear search that gives -1 when the prefix is not held; payload() turns -1 into an empty
// string.
qsizetype SimRates::indexOf(const QString& prefix) const {
    for (qsizetype i = 0; i < payloads_.size(); ++i)
        if (prefixOf(payloads_[i]) == prefix)
            return i;
    return -1;
}

QStringList SimRates::prefixes() const {
    QStringList all;
    for (const QString& payload : payloads_)
        all.append(prefixOf(payload));
    return all;
}

QString SimRates::payload(const QString& prefix) const {
    const qsizetype index = indexOf(prefix);
    return index < 0 ? QString() : payloads_[index];
}

QStringList SimRates::write(const QString& line) {
    if (decodeRateEntry(line)) {
        // The payload is everything after the six-character head (for example "CC7200") up to
        // RateLineLength; any characters past that are dropped.
        const QString payload = line.mid(PayloadPosition, RateLineLength - PayloadPosition);
        const qsizetype index = indexOf(prefixOf(payload));
        if (index < 0)
            payloads_.append(payload);
        else
            payloads_[index] = payload;
    }
    return {line};
}

QStringList SimRates::remove(const QString& line) {
    if (const std::optional<QString> prefix = decodeRateRemoval(line)) {
        const qsizetype index = indexOf(*prefix);
        if (index >= 0)
            payloads_.removeAt(index);
    }
    return {line};
}

QStringList SimRates::extract(const QString& line) const {
    QStringList replies{line};
    // Only the exact extract command is answered with entries; any other CC70 line is only echoed.
    // Each entry is sent back as "CC7200" plus its payload, the same form a write takes.
    if (line != RateExtractCommand)
        return replies;
    for (const QString& payload : payloads_)
        replies.append(WritePrefix + QStringLiteral("00") + payload);
    return replies;
}

std::shared_ptr<SimRates> installRates(SwitchSimulator& simulator) {
    const auto table = std::make_shared<SimRates>();
    simulator.setReplyRule(WritePrefix, [table](const QString& line) { return table->write(line); });
    simulator.setReplyRule(DeletePrefix, [table](const QString& line) { return table->remove(line); });
    simulator.setReplyRule(ExtractPrefix, [table](const QString& line) { return table->extract(line); });
    return table;
}

} // namespace pabx::sim
