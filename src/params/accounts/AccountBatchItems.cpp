/*
 * Holds the account batch dialog's item table and turns the dialog's choices into a batch request.
 * The range is checked first. Then each ticked item adds its two-digit item number, followed in
 * Unified mode by its value from encode. The cumulative deposit has item 0 and never goes into the
 * request: in Unified mode its formatted amount is returned beside the request, and in other modes
 * it is skipped.
 */
#include "params/accounts/AccountBatchItems.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountMoney.h"
#include "params/accounts/AccountRules.h"
#include "params/accounts/AccountTexts.h"

namespace pabx {

namespace {

constexpr int FirstShownAccount = 1;

// Shows the message and returns nothing, so the caller abandons the whole choice.
std::optional<QString> refuse(const QString& message) {
    showMessage(message, MsgIcon::Information);
    return std::nullopt;
}

std::optional<QString> encode(const AccountBatchItemDef& def, const QString& text) {
    using V = AccountBatchValue;
    switch (def.value) {
    case V::Switch:
        // Any text other than the on caption encodes as off.
        return text == AccountText::SwitchOn ? QStringLiteral("01") : QStringLiteral("00");
    case V::Grade:
        // A grade such as 3 becomes Hex2(3); text that is not a number reads as 0.
        return Hex2(text.trimmed().toInt());
    case V::Roam:
        return text == AccountText::GroupRoam ? QStringLiteral("FF00") : QStringLiteral("FFFF");
    case V::HoldTime:
        return typedColumnValue(AccountColumn::HoldTime, text);
    case V::Password:
        // The chosen text is ignored: the only action is to clear.
        return QStringLiteral("FFFF");
    case V::DepositMode:
        return text == AccountText::Deposit ? QStringLiteral("00") : QStringLiteral("FF");
    case V::Cumulative: {
        const std::optional<Money> amount = typedAmount(text);
        return amount ? std::optional(FormatMoney(*amount)) : std::nullopt;
    }
    case V::Balance: {
        const std::optional<Money> amount = typedAmount(text);
        if (!amount)
            return std::nullopt;
        if (!fitsMoneyField(*amount))
            return refuse(AccountText::AmountTooLarge);
        // Kept as typed text; the batch's write path later turns it into the money form through
        // cnvAccountColumnFormat.
        return text.trimmed();
    }
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

QStringList grades() {
    QStringList list;
    for (int grade = 1; grade <= 7; ++grade)
        list.append(QString::number(grade));
    return list;
}

} // namespace

const QList<AccountBatchItemDef>& accountBatchItems() {
    using V = AccountBatchValue;
    // Entry order is the item index used by the form's checked and values lists; the cumulative
    // deposit sits at index 6.
    static const QList<AccountBatchItemDef> items = {
        {QStringLiteral("帐号开关"),
         1,
         V::Switch,
         {AccountText::SwitchOff, AccountText::SwitchOn},
         AccountText::SwitchOff},
        {QStringLiteral("帐号等级"), 2, V::Grade, grades(), QStringLiteral("1")},
        {QStringLiteral("漫游范围"),
         4,
         V::Roam,
         {AccountText::GlobalRoam, AccountText::GroupRoam},
         AccountText::GlobalRoam},
        {QStringLiteral("维持时间"), 5, V::HoldTime, {}, QStringLiteral("5")},
        {QStringLiteral("帐号密码"),
         6,
         V::Password,
         {AccountText::ClearPassword},
         AccountText::ClearPassword},
        {QStringLiteral("押金方式"),
         7,
         V::DepositMode,
         {AccountText::NoDeposit, AccountText::Deposit},
         AccountText::NoDeposit},
        {QStringLiteral("累计押金"), 0, V::Cumulative, {}, QString()},
        {QStringLiteral("押金余额"), 10, V::Balance, {}, QString()},
    };
    return items;
}

std::optional<AccountBatchChoice> buildAccountBatchChoice(const AccountBatchForm& form) {
    // Accounts are numbered in one byte on the wire: the range ends at the last one there can be.
    const std::optional<BatchRange> range = batchRange(form.start, form.end, AccountSlots, FirstShownAccount);
    if (!range)
        return std::nullopt;
    AccountBatchChoice choice;
    choice.request = {form.sMode, {}, range->nStart, range->nEnd};
    const bool unified = form.sMode == BatchMode::Unified;
    const QList<AccountBatchItemDef>& items = accountBatchItems();
    for (int index = 0; index < items.size(); ++index) {
        const AccountBatchItemDef& def = items[index];
        const bool cumulative = def.value == AccountBatchValue::Cumulative;
        // The cumulative deposit is the computer's own: there is none to read or replace.
        if (!form.checked.value(index) || (cumulative && !unified))
            continue;
        // Item 5 becomes 05, the item part of each column entry.
        const QString number = QString::number(def.item).rightJustified(2, QLatin1Char('0'));
        if (!unified) {
            choice.request.colContent.append(number);
            continue;
        }
        // One value that cannot be encoded abandons the whole choice.
        const std::optional<QString> value = encode(def, form.values.value(index));
        if (!value)
            return std::nullopt;
        if (cumulative)
            choice.cumulative = value;
        else
            choice.request.colContent.append(number + *value);
    }
    return choice;
}

} // namespace pabx
