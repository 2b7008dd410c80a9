/*
 * Turns the switch's extension replies into ExtChange records and builds the command lines sent
 * back. decodeExtItemReply handles type-22 single-item lines and decodeExtBlockReply handles
 * type-21 block lines. Each reads the item number at offset 4, looks up its ExtItemDef, reads the
 * port and cuts out the value; decodeSingleValue or decodeBlockValue then maps the value, by the
 * item's kind, onto stored fields and shown cells. Results that depend on what a port already
 * holds, such as talk limits and deposit sums, are read through the ExtCurrentValue callback and
 * give nothing when the port has no row. cnvInsideExtColumnFormat, extItemLine, talkLimitLine and
 * extReadLine go the other way, from stored texts to wire lines.
 */
#include "params/extensions/ExtCodec.h"

#include "link/Codecs.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtDisplay.h"
#include "params/extensions/ExtItems.h"
#include "params/extensions/ExtTexts.h"

#include <cmath>

namespace pabx {

namespace {

// Offsets count from the start of the whole line, prefix included; e.g. in "CC22" + "03" + "0010"
// + "01" the item starts at 4, the port at 6 and the value at 10.
constexpr int ItemAt = 4;      // 0-based start of the item number
constexpr int PortAt = 6;      // ... of the port
// The talk-limit class takes the place where other lines carry their port, which shifts that
// line's port to 8 and its limit to 12.
constexpr int ClassAt = 6;     // ... of the call class (item 14)
constexpr int ClassPortAt = 8; // ... of the port after the call class
constexpr int ValueAt = 10;    // ... of the value of a single line
constexpr int LimitAt = 12;    // ... of the limit of a talk limit line
// A deposit addition always carries eight characters of money, whatever the item's block width
// says.
constexpr int DepositAddWidth = 8;

// Hexadecimal text as decimal text, e.g. "1A" gives "26"; nothing when HexValue cannot read it.
std::optional<QString> hexDecimal(const QString& text) {
    const std::optional<qint32> value = HexValue(text);
    return value ? std::optional(QString::number(*value)) : std::nullopt;
}

// Drops every 'F' wherever it sits, not only at the end; block replies use it to strip the fill of
// a code.
QString withoutFill(QString text) {
    return text.remove(QLatin1Char('F'));
}

// Nothing when either the hexadecimal or the money text read from it cannot be parsed.
std::optional<Money> moneyOf(const QString& hex) {
    const std::optional<QString> text = HexToMoney(hex);
    return text ? Money::fromText(*text) : std::nullopt;
}

// The limits with one class replaced.
QString withClassLimit(const QString& stored, int callClass, const QString& limit) {
    // Each class owns two characters, so class 3 replaces characters 6 and 7; callLimitsOf first
    // brings the stored text to full length so that this replace always lands inside it.
    QString limits = callLimitsOf(stored);
    limits.replace(callClass * 2, 2, limit);
    return limits;
}

// Appends, so one change can collect several fields.
void setField(ExtChange& change, const ExtItemDef& def, const QVariant& value) {
    change.fields.append({def.field(), value});
}

// An item whose column is negative has no cell in the view and only stores its field.
void setCell(ExtChange& change, const ExtItemDef& def, const QString& text) {
    if (def.column >= 0)
        change.cells.append({def.column, text});
}

// Stores the text and shows it as given.
void storeAndShow(ExtChange& change, const ExtItemDef& def, const QString& stored, const QString& shown) {
    setField(change, def, stored);
    setCell(change, def, shown);
}

void applyWake(ExtChange& change, const QString& time, const QString& count) {
    // Fields and cells are replaced outright rather than appended, because time and count travel
    // as one value and the count's text depends on the time.
    change.fields = {{QStringLiteral("CsWakeTime"), time}, {QStringLiteral("CsWakeType"), count}};
    change.cells = {{ExtColumn::WakeTime, cnvPABXWakeTime(time)},
                    {ExtColumn::WakeCount, WakeCountText(count, time)}};
}

// The talk limit of one class of a port; false when the port has no row.
bool applyCallLimit(ExtChange& change, const ExtItemDef& def, int callClass, const QString& limit,
                    const ExtCurrentValue& current) {
    // The whole stored limits string is needed, because a reply changes only one class in it.
    const std::optional<QString> stored = current(change.port, def.field());
    if (!stored)
        return false;
    const QString limits = withClassLimit(*stored, callClass, limit);
    storeAndShow(change, def, limits, CallLimitText(limits));
    // callClass and limit let the caller act on the single class that changed; a limit that is not
    // hexadecimal is recorded as 0.
    change.cellsNeedRow = true;
    change.callClass = callClass;
    change.limit = HexValue(limit).value_or(0);
    return true;
}

std::optional<ExtChange> decodeTalkLimit(const QString& line, const ExtItemDef& def,
                                         const ExtCurrentValue& current) {
    // Layout is "CC2214" + class + port + limit; e.g. "CC2214" "02" "0010" "1E" is class 2, port
    // 16, limit "1E". The class must be below CallClassCount and the limit must be exactly two
    // hexadecimal characters.
    const std::optional<int> callClass = DecimalValue(line.mid(ClassAt, 2));
    const std::optional<qint32> port = HexValue(line.mid(ClassPortAt, 4));
    const QString limit = line.mid(LimitAt, 2);
    if (!callClass || *callClass >= CallClassCount || !port || limit.size() != 2 || !HexValue(limit))
        return std::nullopt;
    ExtChange change;
    change.port = *port;
    if (!applyCallLimit(change, def, *callClass, limit, current))
        return std::nullopt;
    return change;
}

// Adds the received amount both to the cumulative deposit and to the balance the port already
// holds. Both must be stored, so a port without a row gives nothing.
std::optional<ExtChange> decodeDepositAdd(ExtChange change, const QString& value,
                                          const ExtCurrentValue& current) {
    const std::optional<Money> amount = moneyOf(value);
    const std::optional<QString> cumulative = current(change.port, QStringLiteral("CsIniFore"));
    const std::optional<QString> balance = current(change.port, QStringLiteral("CsFore"));
    if (!amount || !cumulative || !balance)
        return std::nullopt;
    const auto raised = [&](const QString& stored) {
        // A stored sum that cannot be read counts as zero, e.g. an unreadable balance plus an
        // amount of 5 gives 5.
        return FormatMoney(Money{Money::fromText(stored).value_or(Money{}).units + amount->units});
    };
    const QString newCumulative = raised(*cumulative);
    const QString newBalance = raised(*balance);
    change.fields = {{QStringLiteral("CsIniFore"), newCumulative}, {QStringLiteral("CsFore"), newBalance}};
    change.cells = {{ExtColumn::CumulativeDeposit, newCumulative}, {ExtColumn::Balance, newBalance}};
    change.cellsNeedRow = true;
    return change;
}

// Single-line values: most kinds read the one character at position 12, the rest the whole value.
std::optional<ExtChange> decodeSingleValue(ExtChange change, const ExtItemDef& def, const QString& value,
                                           const ExtCurrentValue& current, const ExtDirectory& directory) {
    // The last character of the value, e.g. "01" gives "1".
    const QString digit = value.right(1);
    switch (def.kind) {
    // Besides storing the code, the change reports it as directoryCode so the directory can follow
    // the port's number.
    case ExtKind::Code: {
        const QString code = StripFill(value);
        storeAndShow(change, def, code, code);
        change.directoryCode = code;
        return change;
    }
    case ExtKind::FlagOne:
        storeAndShow(change, def, digit, digit == QLatin1String("1") ? ExtText::On : ExtText::Off);
        return change;
    case ExtKind::Flag:
        storeAndShow(change, def, digit, FlagText(digit));
        return change;
    case ExtKind::Grade:
    case ExtKind::PassGrade:
        storeAndShow(change, def, digit, digit);
        return change;
    case ExtKind::NightGrade: {
        // The night grade is stored as a number, not as text; a character that is not hexadecimal
        // gives nothing.
        const std::optional<qint32> grade = HexValue(digit);
        if (!grade)
            return std::nullopt;
        setField(change, def, *grade);
        setCell(change, def, digit);
        return change;
    }
    case ExtKind::Type:
        storeAndShow(change, def, digit, ExtTypeText(digit));
        return change;
    case ExtKind::Decimal: {
        const std::optional<QString> number = hexDecimal(value);
        if (!number)
            return std::nullopt;
        storeAndShow(change, def, *number, *number);
        return change;
    }
    case ExtKind::Password:
        storeAndShow(change, def, value, PasswordText(value));
        return change;
    case ExtKind::Wake:
        // The first four characters are the time and the next two the count, e.g. "073001" splits
        // into "0730" and "01".
        applyWake(change, value.left(4), value.mid(4, 2));
        return change;
    case ExtKind::TransferMode:
        storeAndShow(change, def, digit, TransferModeText(digit));
        return change;
    case ExtKind::HotType:
        storeAndShow(change, def, value, HotTypeText(value, directory));
        return change;
    case ExtKind::NoDisturb:
        storeAndShow(change, def, value, NoDisturbText(value));
        return change;
    case ExtKind::DepositMode:
        storeAndShow(change, def, value,
                     value == QLatin1String("00") ? ExtText::Deposit : ExtText::NoDeposit);
        return change;
    case ExtKind::Balance: {
        const std::optional<QString> money = HexToMoney(value);
        if (!money)
            return std::nullopt;
        storeAndShow(change, def, *money, *money);
        return change;
    }
    case ExtKind::DepositAdd:
        return decodeDepositAdd(change, value, current);
    case ExtKind::Digits: {
        const QString digits = StripFill(value);
        storeAndShow(change, def, digits, digits);
        return change;
    }
    // Talk limits never reach this point, because decodeExtItemReply routes them to
    // decodeTalkLimit; the other two kinds give no change from a single line.
    case ExtKind::CallLimit:
    case ExtKind::Discard:
    case ExtKind::LocalMoney:
        return std::nullopt;
    }
    // Reached only for a value outside the listed kinds.
    return std::nullopt;
}

// One value of a block reply; false when the value is malformed (the port is skipped).
bool decodeBlockValue(ExtChange& change, const ExtItemDef& def, const QString& value, int callClass,
                      const ExtCurrentValue& current, const ExtDirectory& directory) {
    // Unlike single lines, flags and types use the whole value, and each value has exactly the
    // item's block width.
    switch (def.kind) {
    case ExtKind::Code: {
        const QString code = withoutFill(value);
        storeAndShow(change, def, code, code);
        change.directoryCode = code;
        return true;
    }
    case ExtKind::FlagOne:
    case ExtKind::Flag:
        storeAndShow(change, def, value, FlagText(value));
        return true;
    case ExtKind::Grade: {
        // "FF" means the grade is unset: the field and the cell are both cleared, and this still
        // counts as a usable value.
        if (value == QLatin1String("FF")) {
            storeAndShow(change, def, QString(), QString());
            return true;
        }
        const std::optional<QString> grade = hexDecimal(value);
        if (grade)
            storeAndShow(change, def, *grade, *grade);
        return grade.has_value();
    }
    case ExtKind::PassGrade:
    case ExtKind::Decimal: {
        const std::optional<QString> number = hexDecimal(value);
        if (number)
            storeAndShow(change, def, *number, *number);
        return number.has_value();
    }
    case ExtKind::NightGrade: {
        const std::optional<qint32> grade = HexValue(value);
        if (!grade)
            return false;
        setField(change, def, *grade);
        setCell(change, def, QString::number(*grade));
        return true;
    }
    case ExtKind::Type:
        storeAndShow(change, def, value, ExtTypeText(value));
        return true;
    case ExtKind::CallLimit:
        // The limit must read as hexadecimal before the stored limits are touched; the class comes
        // from the line header and is shared by every port in the block.
        return HexValue(value) && applyCallLimit(change, def, callClass, value, current);
    case ExtKind::Password:
        storeAndShow(change, def, value, PasswordText(value));
        return true;
    case ExtKind::Wake:
        applyWake(change, value.left(4), value.mid(4, 2));
        return true;
    case ExtKind::TransferMode:
        storeAndShow(change, def, value, TransferModeText(value));
        return true;
    case ExtKind::HotType:
        storeAndShow(change, def, value, HotTypeText(value, directory));
        return true;
    case ExtKind::NoDisturb:
        storeAndShow(change, def, value, NoDisturbText(value));
        return true;
    case ExtKind::DepositMode:
        storeAndShow(change, def, value, DepositModeText(value));
        return true;
    case ExtKind::LocalMoney:
        // Only the cell is blanked; no field is stored.
        setCell(change, def, QString()); // the switch keeps no cumulative deposit
        return true;
    case ExtKind::Balance: {
        const std::optional<QString> money = HexToMoney(value);
        if (money)
            storeAndShow(change, def, *money, *money);
        return money.has_value();
    }
    case ExtKind::Digits: {
        const QString digits = StripFill(value);
        storeAndShow(change, def, digits, digits);
        return true;
    }
    // These kinds never yield a change in a block, so every port of such a block is skipped.
    case ExtKind::Discard:
    case ExtKind::DepositAdd:
        return false;
    }
    return false;
}

} // namespace

std::optional<ExtChange> decodeExtItemReply(const QString& line, const ExtCurrentValue& current,
                                            const ExtDirectory& directory) {
    // An unreadable or unknown item gives nothing. Every kind except the talk limit cuts its value
    // at offset 10 with the item's block width (eight for a deposit addition); a line too short
    // for that width also gives nothing.
    const std::optional<int> item = DecimalValue(line.mid(ItemAt, 2));
    const ExtItemDef* def = item ? extItem(*item) : nullptr;
    if (!def)
        return std::nullopt;
    if (def->kind == ExtKind::CallLimit)
        return decodeTalkLimit(line, *def, current);
    const std::optional<qint32> port = HexValue(line.mid(PortAt, 4));
    const int width = def->kind == ExtKind::DepositAdd ? DepositAddWidth : def->blockWidth;
    const QString value = line.mid(ValueAt, width);
    if (!port || value.size() != width)
        return std::nullopt;
    ExtChange change;
    change.port = *port;
    return decodeSingleValue(change, *def, value, current, directory);
}

// Fails only when the item or the first port cannot be read.
std::optional<ExtBlock> decodeExtBlockReply(const QString& line, const ExtCurrentValue& current,
                                            const ExtDirectory& directory) {
    const std::optional<int> item = DecimalValue(line.mid(ItemAt, 2));
    if (!item)
        return std::nullopt;
    const ExtItemDef* def = extItem(*item);
    const bool talkLimit = def && def->kind == ExtKind::CallLimit;
    const int portAt = talkLimit ? ClassPortAt : PortAt;
    const std::optional<qint32> first = HexValue(line.mid(portAt, 4));
    if (!first)
        return std::nullopt;
    ExtBlock block{*item, *first, {}};
    const std::optional<int> callClass = talkLimit ? DecimalValue(line.mid(ClassAt, 2)) : std::optional(0);
    // An unknown item or an out-of-range class still returns the block's item and first port, but
    // with no changes.
    if (!def || !callClass || *callClass >= CallClassCount)
        return block;
    const int width = def->blockWidth;
    int port = *first;
    // One fixed-width value per port after the first port; e.g. first port 0x0010, width 2 and the
    // tail "0100" give port 16 "01" and port 17 "00". A trailing piece shorter than the width is
    // ignored, and a malformed value drops its port but still advances the port number.
    for (qsizetype at = portAt + 4; at + width <= line.size(); at += width, ++port) {
        ExtChange change;
        change.port = port;
        if (decodeBlockValue(change, *def, line.mid(at, width), *callClass, current, directory))
            block.changes.append(change);
    }
    return block;
}

QString cnvInsideExtColumnFormat(int item, const QString& value) {
    const auto number = [&] {
        // Rounds LeadingNumber's result with std::nearbyint, e.g. 12.6 gives 13, before it is sent
        // as Hex2.
        return qint64(std::nearbyint(LeadingNumber(value)));
    };
    switch (item) {
    case 0:
        // A number the switch reported as all fill is stored as one blank; it goes back as fill.
        return PadRight(value.trimmed(), 8, QLatin1Char('F'));
    case 6:
    case 34:
    case 41:
    case 42:
    case 53:
    case 57:
    case 58:
        return Hex2(number());
    case 14:
        return value;
    // Pads on the right with F to four characters, e.g. "12" gives "12FF".
    case 17:
        return PadRight(value, 4, QLatin1Char('F'));
    case 32:
        // Item 32 sends an empty value.
        return {};
    case 45:
        // The text is first read as money; if that fails, its leading number is used as the
        // amount.
        return MoneyToHex(Money::fromText(value).value_or(Money::fromDouble(LeadingNumber(value))));
    case 54:
    case 55:
        return PadRight(value.trimmed(), 16, QLatin1Char('F'));
    case 56:
        return PadRight(value.trimmed(), 8, QLatin1Char('F'));
    default:
        // Every other item is sent as two characters padded with '0' on the left, e.g. "5" gives
        // "05".
        return PadLeft(value, 2, QLatin1Char('0'));
    }
}

QString extItemLine(int item, int port, const QString& value) {
    // E.g. item 3, port 16 and value "01" give "CC22" "03" "0010" "01", with Hex4 supplying the
    // port's four hexadecimal digits.
    return ExtItemPrefix + QString::number(item).rightJustified(2, QLatin1Char('0')) + Hex4(port) + value;
}

// The class goes out as two decimal digits, e.g. class 2 gives "02".
QString talkLimitLine(int port, int callClass, const QString& limit) {
    return QStringLiteral("CC2214") + QString::number(callClass).rightJustified(2, QLatin1Char('0')) +
           Hex4(port) + limit;
}

QString extReadLine(int item, int first, int last) {
    return ExtReadPrefix + QString::number(item).rightJustified(2, QLatin1Char('0')) + Hex4(first) +
           Hex4(last);
}

QString callLimitsOf(const QString& stored) {
    // Pads with '0' on the right, or cuts the text, to exactly the length of NoCallLimits.
    return stored.leftJustified(NoCallLimits.size(), QLatin1Char('0'), true);
}

QString hotlineToPort(int port) {
    // E.g. port 261, whose Hex4 is "0105", gives "A105".
    return QStringLiteral("A") + Hex4(port).right(3);
}

} // namespace pabx
