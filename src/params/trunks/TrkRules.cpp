#include "params/trunks/TrkRules.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"
#include "params/common/ExtLookup.h"
#include "params/common/ExtValueTexts.h"
#include "params/common/TrunkWire.h"
#include "params/trunks/TrkItems.h"
#include "params/trunks/TrkTexts.h"

#include <cmath>

namespace pabx {

namespace {

const QString Off = QStringLiteral("00");
const QString On = QStringLiteral("01");

// A typed column the switch holds: a number of 0 to rangeMax sent as Hex2, digits sent as typed
// right-filled with "F" to the item's width (at most `digits` of them; the exchange number also
// keeps to 0-99), or an extension number sent as its port.
struct TypedRule {
    int column;
    int rangeMax = -1; // -1: no range
    int digits = 0;    // 0: not sent as typed
    QString tooLong;
    QString notDigits;
    bool port = false;
};

// The route goes out as two hexadecimal digits: it must not exceed 255.
const QList<TypedRule>& typedRules() {
    static const QList<TypedRule> rules = {
        {1, 99, 0, {}, {}, false},
        {4, 99, 2, TrkText::OutNumberTooLong, TrkText::OutNumberNotDigits, false},
        {5, -1, 2, TrkText::OutTypeTooLong, TrkText::OutTypeNotDigits, false},
        {15, -1, 0, {}, {}, true},
        {16, -1, 0, {}, {}, true},
        {21, -1, 8, TrkText::AddIpTooLong, TrkText::AddIpNotDigits, false},
        {24, 255, 0, {}, {}, false},
        {25, -1, 16, TrkText::OutLinkTooLong, TrkText::OutLinkNotDigits, false},
        {29, 255, 0, {}, {}, false},
        {30, 255, 0, {}, {}, false},
    };
    return rules;
}

const TypedRule* typedRule(int column) {
    for (const TypedRule& rule : typedRules())
        if (rule.column == column)
            return &rule;
    return nullptr;
}

bool refuse(const QString& message) {
    showMessage(message, MsgIcon::Information);
    return false;
}

// A switch shown as "√", or a choice between two showing its second name: "00"; else "01".
QString twoWay(const QString& shownSecond, const QString& cellText) {
    return cellText == shownSecond ? Off : On;
}

// One step along the names of a cycle; a text that is not one of them starts it again at "00",
// or sends nothing when the cycle does not allow that.
std::optional<QString> cycle(const QStringList& names, const QString& cellText, bool unknownRestarts) {
    const qsizetype index = names.indexOf(cellText);
    if (index < 0)
        return unknownRestarts ? std::optional(Off) : std::nullopt;
    return Hex2((index + 1) % names.size());
}

} // namespace

TrkAction trkColumnAction(int column) {
    if (column == TrkColumn::Info || typedRule(column))
        return TrkAction::Editor;
    if (column == TrkColumn::GroupCall)
        return TrkAction::GroupCall;
    const TrkItemDef* def = trkItemOfColumn(column);
    if (def && (def->kind == TrkKind::Flag || def->kind == TrkKind::Choice))
        return TrkAction::Toggle;
    return TrkAction::None;
}

std::optional<QString> trkToggleLine(int trunk, int column, const QString& cellText) {
    if (trkColumnAction(column) != TrkAction::Toggle)
        return std::nullopt;
    const TrkItemDef& def = *trkItemOfColumn(column);
    std::optional<QString> value;
    switch (def.item) {
    case 4:  // charging method
    case 15: // direct-dialled call busy
        value = cycle(def.names, cellText, true);
        break;
    case 18: // day and night service modes
    case 19:
        value = cycle(def.names, cellText, false);
        break;
    case 14: // transferred call busy: "01" from "送忙音", "00" otherwise
        value = cellText == def.names[0] ? On : Off;
        break;
    default:
        value = twoWay(def.kind == TrkKind::Flag ? ExtText::On : def.names[1], cellText);
        break;
    }
    if (!value)
        return std::nullopt;
    return trunkItemLine(def.item, trunk, *value);
}

bool checkTrkColumnInput(int column, const QString& input) {
    if (column == TrkColumn::Info)
        return CheckLength(input, 0, 12);
    const TypedRule* rule = typedRule(column);
    if (!rule)
        return true;
    if (rule->rangeMax >= 0 && !CheckRange(input, 0, rule->rangeMax))
        return false;
    if (rule->digits == 0)
        return true;
    if (input.size() > rule->digits)
        return refuse(rule->tooLong);
    return input.isEmpty() || IsDigits(input) || refuse(rule->notDigits);
}

std::optional<QString> trkCommitLine(int trunk, int column, const QString& input,
                                     const ExtensionPorts& ports) {
    const TypedRule* rule = typedRule(column);
    if (!rule || !checkTrkColumnInput(column, input))
        return std::nullopt;
    const TrkItemDef& def = *trkItemOfColumn(column);
    if (rule->port) {
        const int port = ports.portOfNumber(input, BlankPort::Dialog);
        if (port < 0)
            return std::nullopt;
        return trunkItemLine(def.item, trunk, Hex4(port));
    }
    if (rule->digits > 0)
        return trunkItemLine(def.item, trunk, PadRight(input, def.blockWidth, QLatin1Char('F')));
    return trunkItemLine(def.item, trunk, Hex2(qint64(std::nearbyint(LeadingNumber(input)))));
}

} // namespace pabx
