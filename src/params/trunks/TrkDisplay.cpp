/*
 * Turns trunk values into view cell texts in two ways. trunkCellText reads the stored TrkPara text
 * of a column. TrunkValueText reads the raw value of a reply item and hands some items back to
 * trunkCellText. Both find the item's kind and choice names through the TrkItems table.
 */
#include "params/trunks/TrkDisplay.h"

#include "link/Codecs.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtDisplay.h"
#include "params/common/ExtValueTexts.h"
#include "params/trunks/TrkItems.h"
#include "params/trunks/TrkTexts.h"

namespace pabx {

namespace {

constexpr int TrunkTypeItem = 2;
constexpr int DialModeItem = 5;

// The name of a value by its last character; "错误" for a character without one.
QString nameOfLastCharacter(const QStringList& names, const QString& value) {
    // Only the last character counts, so "02" names entry 2. A non-decimal character, or one past
    // the list, gives "错误".
    const std::optional<int> index = DecimalValue(value.right(1));
    return index && *index < names.size() ? names[*index] : TrkText::Wrong;
}

// The name of a value by its numeric value; empty for a value without one.
QString nameOfValue(const QStringList& names, const QString& value) {
    // The value must be a whole number in range: "02" names entry 2, while "1.5" gives empty.
    const double number = LeadingNumber(value);
    const int index = int(number);
    return index == number && index >= 0 && index < names.size() ? names[index] : QString();
}

bool isOne(const QString& value) {
    return LeadingNumber(value) == 1;
}

QString outTypeText(const QString& value) {
    // Every "F" is removed, not only the fill: "FF" shows as direct, and "3F" as ViaExchange
    // followed by "3".
    const QString prefix = value.trimmed().remove(QLatin1Char('F'));
    return prefix.isEmpty() ? TrkText::DirectExchange : TrkText::ViaExchange + prefix;
}

QString portCode(std::optional<qint32> port, const ExtDirectory& directory) {
    return port ? directory.code(*port) : QString();
}

} // namespace

QString groupCallText(const QString& value) {
    for (QChar c : value)
        if (c != QLatin1Char('F') && c != QLatin1Char(' '))
            return ExtText::On;
    return ExtText::Off;
}

QString trunkCellText(int column, const QString& stored, const ExtDirectory& directory) {
    const TrkItemDef* def = trkItemOfColumn(column);
    // Columns 0 and 3 have no item and show their stored text as it is.
    if (!def)
        return stored;
    switch (def->kind) {
    case TrkKind::Flag:
        return FlagText(stored);
    case TrkKind::Choice:
        if (def->item == TrunkTypeItem || def->item == DialModeItem)
            return stored.right(1) == QLatin1String("0") ? def->names[0] : def->names[1];
        return nameOfLastCharacter(def->names, stored);
    case TrkKind::OutType:
        return outTypeText(stored);
    case TrkKind::GroupCall:
        return groupCallText(stored);
    case TrkKind::Port:
        // The stored port is decimal, as storedForm converts it, unlike the hexadecimal reply
        // value read in TrunkValueText.
        return portCode(DecimalValue(stored.trimmed()), directory);
    case TrkKind::Digits:
    case TrkKind::Decimal:
        return stored;
    }
    return stored;
}

QString TrunkValueText(int item, const QString& value, const ExtDirectory& directory) {
    const TrkItemDef* def = trkItem(item);
    if (!def)
        return {};
    // These items are read by the value's number, not its kind: item 1 shows its second name only
    // for a value of 1.
    switch (item) {
    case 1:
    case 14:
    case 22:
    case 23:
        return def->names[isOne(value) ? 1 : 0];
    case 28:
        return def->names[LeadingNumber(value) == 0 ? 0 : 1];
    case 15:
    case 18:
    case 19:
        return nameOfValue(def->names, value);
    case 2:
    case 4:
    case 5:
    case 10:
        // The raw value works for these cells, which depend on its last character or its non-"F"
        // digits.
        return trunkCellText(def->column, value, directory);
    case 20:
    case 25:
    case 30:
    case 31:
        return isOne(value) ? ExtText::On : ExtText::Off;
    default:
        break;
    }
    switch (def->kind) {
    case TrkKind::Flag:
        return FlagText(value);
    case TrkKind::Digits:
        return StripFill(value);
    case TrkKind::Decimal: {
        // For item 9, "1F" shows as "31".
        const std::optional<qint32> number = HexValue(value);
        return number ? QString::number(*number) : QString();
    }
    case TrkKind::Port:
        return portCode(HexValue(value), directory);
    case TrkKind::GroupCall:
        return groupCallText(value);
    case TrkKind::Choice:
    case TrkKind::OutType:
        break;
    }
    // Every Choice and OutType item of the table is handled by the first switch.
    return {};
}

} // namespace pabx
