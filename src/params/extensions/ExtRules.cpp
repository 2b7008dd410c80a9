/*
 * Decides what activating each column of the extension view does and turns the operator's input
 * into setting lines for the switch. extColumnAction dispatches in order: explicit dialog columns,
 * then columns with a typed rule, then switch items. Typed input is checked before being encoded
 * either as digits right-filled with F or as two hexadecimal digits of its number; a refused value
 * shows its message and yields nothing.
 */
#include "params/extensions/ExtRules.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtItems.h"
#include "params/common/ExtLookup.h"
#include "params/extensions/ExtTexts.h"

#include <cmath>

namespace pabx {

namespace {

// Item 19's column; it toggles between two- and three-party, so its shown on-state text differs
// from the other switches.
constexpr int TransferModeColumn = 34;
constexpr int HotlineDelayColumn = 26;
constexpr int MaxHotlinePort = 511;

// A typed number as the range check reads it.
qint64 typedValue(const QString& text) {
    // Rounds the number LeadingNumber reads to the nearest integer, so a fractional entry is sent
    // as its rounded value.
    return qint64(std::nearbyint(LeadingNumber(text)));
}

struct TypedRule {
    int column;
    int item;
    enum { Length, Range } check;
    int minimum;
    int maximum;
    // For example column 1 has fill 8, so code 123 is sent as 123FFFFF.
    int fill; // digits right-filled with F to this width; 0: Hex2 of the value
};

// The typed columns the switch holds, with their check and wire form.
const QList<TypedRule>& typedRules() {
    // Each entry pairs a view column with its item; column 26 (item 57) is checked by length here
    // and then again by range in checkExtColumnInput.
    static const QList<TypedRule> rules = {
        {1, 0, TypedRule::Length, 1, 7, 8},     {4, 3, TypedRule::Range, 1, 8, 0},
        {5, 4, TypedRule::Range, 1, 8, 0},      {6, 58, TypedRule::Range, 1, 8, 0},
        {8, 6, TypedRule::Range, 0, 99, 0},     {18, 34, TypedRule::Range, 0, 99, 0},
        {20, 16, TypedRule::Range, 1, 8, 0},    {26, 57, TypedRule::Length, 0, 7, 0},
        {30, 54, TypedRule::Length, 0, 15, 16}, {31, 55, TypedRule::Length, 0, 15, 16},
        {32, 56, TypedRule::Length, 0, 8, 8},   {43, 41, TypedRule::Range, 0, 99, 0},
        {44, 42, TypedRule::Range, 0, 99, 0},   {54, 53, TypedRule::Range, 4, 240, 0},
    };
    return rules;
}

const TypedRule* typedRule(int column) {
    for (const TypedRule& rule : typedRules())
        if (rule.column == column)
            return &rule;
    return nullptr;
}

// Shows the message as information and returns nothing, so a caller can return its result
// directly.
std::optional<QString> refuse(const QString& message) {
    showMessage(message, MsgIcon::Information);
    return std::nullopt;
}

} // namespace

ExtAction extColumnAction(int column) {
    // Explicit cases come first: column 34 holds a TransferMode item rather than a flag, and
    // columns 2 and 46 have no typed rule yet still open an editor whose text is kept locally.
    switch (column) {
    case 2:
    case 46:
        return ExtAction::Editor;
    case 7:
        return ExtAction::Attribute;
    case 16:
        return ExtAction::TalkLimit;
    case 19:
        return ExtAction::Password;
    case 21:
    case 22:
        return ExtAction::Wake;
    case 25:
        return ExtAction::Hotline;
    case TransferModeColumn:
        return ExtAction::Toggle;
    case 36:
        return ExtAction::NoDisturb;
    case 45:
        return ExtAction::DepositMode;
    case 47:
        return ExtAction::Balance;
    default:
        break;
    }
    if (typedRule(column))
        return ExtAction::Editor;
    const ExtItemDef* def = extItemOfColumn(column);
    // Only plain switch items toggle; any other column without a case or rule does nothing.
    if (def && (def->kind == ExtKind::Flag || def->kind == ExtKind::FlagOne))
        return ExtAction::Toggle;
    return ExtAction::None;
}

std::optional<QString> extToggleLine(int port, int column, const QString& cellText) {
    if (extColumnAction(column) != ExtAction::Toggle)
        return std::nullopt;
    const ExtItemDef* def = extItemOfColumn(column);
    // def cannot be null here, since every column reaching Toggle maps to an item. A cell showing
    // the on state sends 00, any other text sends 01; for column 34 the on state is the
    // three-party text.
    const QString shownOn = column == TransferModeColumn ? ExtText::ThreeParty : ExtText::On;
    return extItemLine(def->item, port, cellText == shownOn ? QStringLiteral("00") : QStringLiteral("01"));
}

bool checkExtColumnInput(int column, const QString& input) {
    // Column 2 is only length-checked (0-12 characters); having no typed rule, it never yields a
    // setting line.
    if (column == 2)
        return CheckLength(input, 0, 12);
    const TypedRule* rule = typedRule(column);
    if (!rule)
        return true;
    if (rule->check == TypedRule::Length && !CheckLength(input, rule->minimum, rule->maximum))
        return false;
    if (rule->check == TypedRule::Range && !CheckRange(input, rule->minimum, rule->maximum))
        return false;
    // The hotline delay travels as two hexadecimal digits: more than 255 would not fit.
    return column != HotlineDelayColumn || CheckRange(input, 0, 255);
}

std::optional<QString> extCommitLine(int port, int column, const QString& input) {
    const TypedRule* rule = typedRule(column);
    if (!rule || !checkExtColumnInput(column, input))
        return std::nullopt;
    // For example flash time 100 in column 54 passes the 4-240 range and goes out as Hex2 of 100,
    // while 8001 in column 32 becomes 8001FFFF.
    const QString value =
        rule->fill ? PadRight(input, rule->fill, QLatin1Char('F')) : Hex2(typedValue(input));
    return extItemLine(rule->item, port, value);
}

std::optional<QString> wakeValue(const QString& hour, const QString& minute, const QString& count) {
    const std::optional<int> h = DecimalValue(hour);
    const std::optional<int> m = DecimalValue(minute);
    const std::optional<int> n = DecimalValue(count);
    // Checks stop at the first failure, so only one message is shown.
    if (!h || !m || !n)
        return refuse(ExtText::WakeNotDigits);
    if (*h > 23)
        return refuse(ExtText::WakeHourRange);
    if (*m > 59)
        return refuse(ExtText::WakeMinuteRange);
    if (*n > 255)
        return refuse(ExtText::WakeCountRange);
    return Hex2(*h) + Hex2(*m) + Hex2(*n);
}

std::optional<QString> wakeUpLine(int port, const QString& answer) {
    // An empty answer clears wake-up: hour and minute go as FFFF and the count as 00.
    if (answer.isEmpty())
        return extItemLine(18, port, QStringLiteral("FFFF00"));
    if (!CheckLength(answer, 5, 8))
        return std::nullopt;
    // The first two characters are the hour, the next two the minute and up to three more the
    // count; 0730255 gives 07, 30 and 255.
    const std::optional<QString> value = wakeValue(answer.mid(0, 2), answer.mid(2, 2), answer.mid(4, 3));
    if (!value)
        return std::nullopt;
    return extItemLine(18, port, *value);
}

QString attributeLine(int port, int entry) {
    return extItemLine(5, port, Hex2(entry));
}

QString noDisturbLine(int port, int entry) {
    return extItemLine(28, port, Hex2(entry));
}

QString clearPasswordLine(int port) {
    return extItemLine(17, port, QStringLiteral("FFFF"));
}

QStringList depositModeLines(int port, bool leavingDeposit) {
    if (!leavingDeposit)
        return {extItemLine(43, port, QStringLiteral("00"))};
    return {extItemLine(43, port, QStringLiteral("FF")), extItemLine(45, port, QStringLiteral("00000000"))};
}

std::optional<QString> limitTimeLine(int port, int callClass, const QString& minutes) {
    if (!CheckRange(minutes, 0, 255))
        return std::nullopt;
    // The minutes go out as two hexadecimal digits of the rounded number; 0 means no limit.
    return talkLimitLine(port, callClass, Hex2(typedValue(minutes)));
}

std::optional<QString> hotlineLine(int port, HotlineChoice choice, const QString& number,
                                   const ExtensionPorts& ports) {
    switch (choice) {
    case HotlineChoice::Outside:
        return extItemLine(22, port, QStringLiteral("B000"));
    case HotlineChoice::Clear:
        return extItemLine(22, port, QStringLiteral("FFFF"));
    case HotlineChoice::Inside:
        break;
    }
    // A blank number would name the lookup's blank port 255: the hotline needs a real extension.
    if (number.trimmed().isEmpty())
        return refuse(ExtText::NumberUnknown);
    const int target = ports.portOfNumber(number.trimmed(), BlankPort::Dialog);
    // A port outside 0-511 gives nothing to send, with no message from this function.
    if (target < 0 || target > MaxHotlinePort)
        return std::nullopt;
    return extItemLine(22, port, hotlineToPort(target));
}

} // namespace pabx
