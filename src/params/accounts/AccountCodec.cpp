/*
 * Turns the switch's account replies into AccountChange records and builds account command lines.
 * Each received value first passes storedForm, which gives what is kept in the database; change
 * then pairs it with the cell text. A value storedForm cannot read yields no change. Single
 * replies carry one value at a fixed place; block replies carry a run of fixed-width values for
 * consecutive accounts. Display texts use the extension directory where a roaming range names a
 * port.
 */
#include "params/accounts/AccountCodec.h"

#include "link/Codecs.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountMoney.h"
#include "params/accounts/AccountTexts.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtDisplay.h"

namespace pabx {

namespace {

// In a line, characters 0-3 are the type and 4-5 the item. Characters 6-9 hold the account, of
// which single replies are read from 8-9. The value starts at 10.
constexpr int ItemAt = 4;         // 0-based start of the item number
constexpr int ReplyAccountAt = 8; // ... of the account in a single reply (its last two digits)
constexpr int BlockAccountAt = 6; // ... of the first account of a block reply
constexpr int ValueAt = 10;       // ... of the value
// FFFF is global roaming, and any other value starting with FF is roaming within a group.
// Otherwise the last two hexadecimal digits name a port.
const QString GlobalRoam = QStringLiteral("FFFF");
const QString GroupRoamMark = QStringLiteral("FF");

enum class Source { Single, Block };

// Turns hexadecimal text into decimal text: 1E gives 30, and unreadable text gives nothing.
std::optional<QString> hexDecimal(const QString& text) {
    const std::optional<qint32> value = HexValue(text);
    return value ? std::optional(QString::number(*value)) : std::nullopt;
}

// The stored form of a received value; nothing when it cannot be read.
std::optional<QString> storedForm(const AccountItemDef& def, const QString& value, Source source) {
    switch (def.kind) {
    case AccountKind::OnOff:
        return value.right(1);
    case AccountKind::Grade:
        // A single reply carries the grade as its last digit; a block reply as a hexadecimal number.
        return source == Source::Single ? std::optional(value.right(1)) : hexDecimal(value);
    case AccountKind::HoldTime:
        return hexDecimal(value);
    case AccountKind::Roam:
        // Roaming is stored as received, once it reads as hexadecimal.
        return HexValue(value) ? std::optional(value) : std::nullopt;
    case AccountKind::Password:
    case AccountKind::DepositMode:
        return value;
    case AccountKind::Balance:
        return HexToMoney(value);
    }
    return std::nullopt;
}

std::optional<AccountChange> change(const AccountItemDef& def, int account, const QString& value,
                                    Source source, const ExtDirectory& directory) {
    const std::optional<QString> stored = storedForm(def, value, source);
    if (!stored)
        return std::nullopt;
    QString text;
    // For a single reply, the switch and grade texts come from the stored digit, with 1 meaning
    // on. Every other case formats the raw value through AccountValueText.
    if (source == Source::Single && (def.kind == AccountKind::OnOff || def.kind == AccountKind::Grade))
        text = def.kind == AccountKind::Grade
                   ? *stored
                   : (*stored == QLatin1String("1") ? AccountText::On : AccountText::Off);
    else
        text = AccountValueText(def.item, value, directory);
    return AccountChange{account, def.field, *stored, def.column, text};
}

} // namespace

std::optional<AccountChange> decodeAccountItemReply(const QString& line, const ExtDirectory& directory) {
    const std::optional<int> item = DecimalValue(line.mid(ItemAt, 2));
    const AccountItemDef* def = item ? accountItem(*item) : nullptr;
    if (!def)
        return std::nullopt;
    const std::optional<qint32> account = HexValue(line.mid(ReplyAccountAt, 2));
    const QString value = line.mid(ValueAt, def->blockWidth);
    // A line that ends before the item's full value width is refused.
    if (!account || value.size() != def->blockWidth)
        return std::nullopt;
    return change(*def, *account, value, Source::Single, directory);
}

std::optional<AccountBlock> decodeAccountBlockReply(const QString& line, const ExtDirectory& directory) {
    const std::optional<int> item = DecimalValue(line.mid(ItemAt, 2));
    const std::optional<qint32> first = HexValue(line.mid(BlockAccountAt, 4));
    if (!item || !first)
        return std::nullopt;
    AccountBlock block{*item, *first, {}};
    const AccountItemDef* def = accountItem(*item);
    // An unknown item still gives the block, only with no changes.
    if (!def)
        return block;
    int account = *first;
    // Walks fixed-width slices from character 10. With width 2 and a 16-character line, slices at
    // 10, 12 and 14 give accounts first to first+2. A trailing partial slice is dropped. An
    // unreadable slice is skipped while the account count still advances, which keeps later values
    // aligned.
    for (qsizetype at = ValueAt; at + def->blockWidth <= line.size(); at += def->blockWidth, ++account)
        if (const std::optional<AccountChange> next =
                change(*def, account, line.mid(at, def->blockWidth), Source::Block, directory))
            block.changes.append(*next);
    return block;
}

QString RoamText(const QString& roam, const ExtDirectory& directory) {
    // Tested before the FF prefix, which FFFF also has.
    if (roam == GlobalRoam)
        return AccountText::GlobalRoam;
    if (roam.startsWith(GroupRoamMark))
        return AccountText::GroupRoam;
    const std::optional<qint32> port = HexValue(roam.right(2));
    return port ? directory.code(*port) : QString();
}

QString AccountValueText(int item, const QString& value, const ExtDirectory& directory) {
    const AccountItemDef* def = accountItem(item);
    if (!def)
        return {};
    switch (def->kind) {
    case AccountKind::OnOff:
        return LeadingNumber(value) == 1 ? AccountText::On : AccountText::Off;
    case AccountKind::Grade:
    case AccountKind::HoldTime:
        return hexDecimal(value).value_or(QString());
    case AccountKind::Roam:
        return RoamText(value, directory);
    case AccountKind::Password:
        return PasswordText(value);
    case AccountKind::DepositMode:
        return DepositModeText(value);
    case AccountKind::Balance:
        return HexToMoney(value).value_or(QString());
    }
    return {};
}

std::optional<QString> cnvAccountColumnFormat(int item, const QString& value) {
    const AccountItemDef* def = accountItem(item);
    // Roaming and password values are cut to four characters, and balances go to the money form.
    // Everything else is left-filled, so 5 becomes 05.
    if (def && (def->kind == AccountKind::Roam || def->kind == AccountKind::Password))
        return value.left(4);
    if (def && def->kind == AccountKind::Balance) {
        const std::optional<Money> amount = accountAmount(value);
        if (!amount || !fitsMoneyField(*amount))
            return std::nullopt;
        return MoneyToHex(*amount);
    }
    return PadLeft(value, 2, QLatin1Char('0'));
}

QString accountItemLine(int item, int account, const QString& value) {
    // Item 5, account 10 and value 1E give CC3205, then Hex4(10), then 1E.
    return AccountItemPrefix + QString::number(item).rightJustified(2, QLatin1Char('0')) + Hex4(account) +
           value;
}

QString accountReadLine(int item, int first, int last) {
    return AccountReadPrefix + QString::number(item).rightJustified(2, QLatin1Char('0')) + Hex4(first) +
           Hex4(last);
}

} // namespace pabx
