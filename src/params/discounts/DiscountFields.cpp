/*
 * Holds the one table of the thirteen discount fields and the lookups over it. A code or a grid
 * column finds its entry by position in the table, and a stored value becomes a cell's text
 * according to the field's kind. Because codes are found by index, the table must stay in code
 * order with no gaps: code n sits at index n - 1.
 */
#include "params/discounts/DiscountFields.h"

#include "params/discounts/DiscountTexts.h"

namespace pabx {

// A function-local static is built once, on the first call, and lives until the program ends, so
// the pointers that discountField hands out stay valid.
const QList<DiscountField>& discountFields() {
    static const QList<DiscountField> fields = {
        {1, QStringLiteral("DayTime"), QStringLiteral("时段类型"), DiscountKind::Type},
        {2, QStringLiteral("TimeBegin"), QStringLiteral("开始时间"), DiscountKind::Time},
        {3, QStringLiteral("TimeEnd"), QStringLiteral("结束时间"), DiscountKind::Time},
        {4, QStringLiteral("InnerPercent1"), QStringLiteral("国际折价1"), DiscountKind::Percent},
        {5, QStringLiteral("NationPercent1"), QStringLiteral("国内折价1"), DiscountKind::Percent},
        {6, QStringLiteral("LanPercent1"), QStringLiteral("本地折价1"), DiscountKind::Percent},
        {7, QStringLiteral("CityPercent1"), QStringLiteral("市话折价1"), DiscountKind::Percent},
        {8, QStringLiteral("MobilPercent1"), QStringLiteral("移动折价1"), DiscountKind::Percent},
        {9, QStringLiteral("InnerPercent2"), QStringLiteral("国际折价2"), DiscountKind::Percent},
        {10, QStringLiteral("NationPercent2"), QStringLiteral("国内折价2"), DiscountKind::Percent},
        {11, QStringLiteral("LanPercent2"), QStringLiteral("本地折价2"), DiscountKind::Percent},
        {12, QStringLiteral("CityPercent2"), QStringLiteral("市话折价2"), DiscountKind::Percent},
        {13, QStringLiteral("MobilPercent2"), QStringLiteral("移动折价2"), DiscountKind::Percent},
    };
    return fields;
}

const DiscountField* discountField(int code) {
    const QList<DiscountField>& fields = discountFields();
    // Code n maps to index n - 1, so code 4 gives fields[3] (InnerPercent1); 0, a negative code or
    // any code above the table's size gives nullptr.
    return code >= 1 && code <= fields.size() ? &fields[code - 1] : nullptr;
}

const DiscountField* discountFieldAtColumn(int gridColumn) {
    // Field code c sits at grid column c + 1, so column 5 gives code 4. Column 1 gives code 0 and
    // the info column 15 gives code 14, and both of these return nullptr.
    return discountField(gridColumn - 1);
}

QString discountCellText(const DiscountField& field, const QVariant& stored) {
    switch (field.kind) {
    case DiscountKind::Type: {
        const QString digits = stored.toString();
        // Only the last character counts, so "02" and "2" both give index 2, which shows "时段2". An
        // empty value, or a last character other than 0, 1 or 2, gives -1 and shows the error
        // text.
        const qsizetype type = digits.isEmpty() ? -1 : QStringLiteral("012").indexOf(digits.back());
        return type < 0 ? DiscountText::TypeError : DiscountText::TypeNames[type];
    }
    case DiscountKind::Time:
        return stored.toString();
    case DiscountKind::Percent:
        // A value that toInt cannot read becomes 0 and shows as "0%".
        return QString::number(stored.toInt()) + QLatin1Char('%');
    }
    // Reached only for a kind value outside the enum.
    return {};
}

} // namespace pabx
