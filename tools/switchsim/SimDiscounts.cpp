/*
 * Holds the simulated discount periods as one value string per field code and period, starting
 * from factory values chosen by the field kind. set decodes a setting, checks its width and stores
 * it in the form the extract reply repeats. extract builds one line per field from the stored
 * values. installDiscounts registers both handlers on one shared table.
 */
#include "SimDiscounts.h"

#include "SwitchSimulator.h"
#include "params/common/PeriodTimes.h"
#include "params/discounts/DiscountCodec.h"

namespace pabx::sim {

namespace {
const QString SetPrefix = QStringLiteral("CC78");
const QString ExtractPrefix = QStringLiteral("CC76");
constexpr int ValuePosition = 10;

QString factoryValue(const DiscountField& field) {
    switch (field.kind) {
    case DiscountKind::Type:
        return QStringLiteral("00");
    case DiscountKind::Time:
        return QStringLiteral("0000");
    case DiscountKind::Percent:
        return QStringLiteral("64");
    }
    // Reached only for a kind outside the switch; such a field starts empty.
    return {};
}
} // namespace

SimDiscounts::SimDiscounts() {
    for (const DiscountField& field : discountFields())
        values_.insert(field.code, QVector<QString>(PeriodCount, factoryValue(field)));
}

QStringList SimDiscounts::set(const QString& line) {
    const std::optional<DiscountReport> report = decodeDiscount(line);
    const DiscountField* field = report ? discountField(report->code) : nullptr;
    const QString wire = line.mid(ValuePosition);
    // A Type value must be two characters and the others four. A percentage keeps only its last
    // two characters, so "0050" is stored as "50".
    if (field && report->period < PeriodCount && wire.size() == (field->kind == DiscountKind::Type ? 2 : 4)) {
        // Kept as the type-77 line carries it: a percentage by its low pair.
        values_[field->code][report->period] = field->kind == DiscountKind::Percent ? wire.right(2) : wire;
    }
    return {line};
}

QStringList SimDiscounts::extract(const QString& line) const {
    QStringList replies{line};
    // Only the exact extract line is answered; any other line with this prefix is just echoed.
    if (line != DiscountsExtract)
        return replies;
    for (const DiscountField& field : discountFields())
        replies.append(QStringLiteral("CC77") + field.wireCode() + QStringLiteral("0000") +
                       values_.value(field.code).toList().join(QString()));
    return replies;
}

std::shared_ptr<SimDiscounts> installDiscounts(SwitchSimulator& simulator) {
    // The same pointer is captured by both rules and returned, so a test sees what the rules
    // store.
    const auto discounts = std::make_shared<SimDiscounts>();
    simulator.setReplyRule(SetPrefix, [discounts](const QString& line) { return discounts->set(line); });
    simulator.setReplyRule(ExtractPrefix,
                           [discounts](const QString& line) { return discounts->extract(line); });
    return discounts;
}

} // namespace pabx::sim
