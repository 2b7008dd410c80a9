/*
 * Validates operator input for each account column and dialog, and builds either the setting lines
 * sent to the switch or the stored text for values kept on the computer. Amounts are parsed
 * through accountAmount and checked with the shared range checks. Wire values are built with Hex2,
 * Hex4 and MoneyToHex, and accountItemLine wraps them with the item number. A refusal shows an
 * information message through refuse and returns nothing, so a caller only has to test the
 * optional.
 */
#include "params/accounts/AccountRules.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"
#include "params/accounts/AccountCodec.h"
#include "params/accounts/AccountItems.h"
#include "params/accounts/AccountMoney.h"
#include "params/accounts/AccountTexts.h"
#include "params/common/ExtLookup.h"

#include <cmath>

namespace pabx {

namespace {

constexpr int GradeItem = 2;
constexpr int RoamItem = 4;
constexpr int HoldTimeItem = 5;
constexpr int PasswordItem = 6;
constexpr int DepositModeItem = 7;
constexpr int BalanceItem = 10;
constexpr int MaxInfoLength = 12;
constexpr int MaxCumulative = 9999;
constexpr int MaxGroup = 99;
constexpr int MaxRemain = 999;
const QString GlobalRoamValue = QStringLiteral("FFFF");
const QString GroupRoamMark = QStringLiteral("FF");
const QString ExtensionRoamMark = QStringLiteral("00");
const QString NoBalance = QStringLiteral("00000000");

// Ties an editable typed column to its item number and its inclusive value range.
struct TypedRule {
    int column;
    int item;
    int minimum;
    int maximum;
};

// The typed columns the switch holds: grade and hold time, Hex2 of the value.
const TypedRule* typedRule(int column) {
    static const TypedRule rules[] = {{AccountColumn::Grade, GradeItem, 1, 8},
                                      {AccountColumn::HoldTime, HoldTimeItem, 5, 99}};
    for (const TypedRule& rule : rules)
        if (rule.column == column)
            return &rule;
    return nullptr;
}

// Shows the message and yields an empty optional of the caller's type, so each refusal is a single
// return statement.
template <typename T> std::optional<T> refuse(const QString& message) {
    showMessage(message, MsgIcon::Information);
    return std::nullopt;
}

QString depositLine(int account, Money balance) {
    return accountItemLine(BalanceItem, account, MoneyToHex(balance));
}

} // namespace

std::optional<Money> typedAmount(const QString& text) {
    const std::optional<Money> amount = accountAmount(text);
    return amount ? amount : refuse<Money>(AccountText::AmountNotNumber);
}

std::optional<QString> typedColumnValue(int column, const QString& input) {
    const TypedRule* rule = typedRule(column);
    // A column without a rule gives nothing, without any message.
    if (!rule || !CheckRange(input, rule->minimum, rule->maximum))
        return std::nullopt;
    // The leading number is rounded with std::nearbyint before Hex2, once the text has passed the
    // range check; for example, "7" in the grade column gives Hex2(7).
    return Hex2(qint64(std::nearbyint(LeadingNumber(input))));
}

AccountAction accountColumnAction(int column) {
    switch (column) {
    case AccountColumn::OnOff:
        return AccountAction::Toggle;
    case AccountColumn::Info:
    case AccountColumn::Grade:
    case AccountColumn::HoldTime:
    case AccountColumn::Cumulative:
        return AccountAction::Editor;
    case AccountColumn::Roam:
        return AccountAction::Roam;
    case AccountColumn::Password:
        return AccountAction::Password;
    case AccountColumn::DepositMode:
        return AccountAction::DepositMode;
    case AccountColumn::Balance:
        return AccountAction::Deposit;
    default:
        return AccountAction::None;
    }
}

int accountOfRow(int dataIndex) {
    // The row index is folded into one byte, so data index 300 maps to account 44.
    return dataIndex % AccountSlots;
}

QString accountToggleLine(int account, const QString& cellText) {
    // Item 1 gets the opposite of the shown state: a cell showing On sends "00", and any other
    // text sends "01".
    return accountItemLine(1, account,
                           cellText == AccountText::On ? QStringLiteral("00") : QStringLiteral("01"));
}

QString clearAccountPasswordLine(int account) {
    return accountItemLine(PasswordItem, account, QStringLiteral("FFFF"));
}

QStringList accountDepositModeLines(int account, bool leavingDeposit) {
    if (!leavingDeposit)
        return {accountItemLine(DepositModeItem, account, QStringLiteral("00"))};
    return {accountItemLine(DepositModeItem, account, QStringLiteral("FF")),
            accountItemLine(BalanceItem, account, NoBalance)};
}

std::optional<QString> accountCommitLine(int account, int column, const QString& input) {
    const std::optional<QString> value = typedColumnValue(column, input);
    if (!value)
        return std::nullopt;
    // typedRule cannot be null here, because typedColumnValue has already returned nothing for a
    // column without a rule.
    return accountItemLine(typedRule(column)->item, account, *value);
}

bool checkAccountInfo(const QString& input) {
    return CheckLength(input, 0, MaxInfoLength);
}

std::optional<QString> cumulativeDepositInput(const QString& input) {
    const std::optional<Money> amount = typedAmount(input);
    // The amount format is checked first, then the 0 to 9999 range on the same text; the stored
    // form is FormatMoney of the parsed amount.
    if (!amount || !CheckRange(input, 0, MaxCumulative))
        return std::nullopt;
    return FormatMoney(*amount);
}

RoamOpening roamOpening(const QString& cellText, const QString& storedRoam, const ExtensionPorts& ports) {
    if (cellText == AccountText::GlobalRoam)
        return {RoamChoice::Global, {}};
    // Only the last two hex digits of the stored value are read. For "FF0A" this gives 10, shown
    // as group "10", or for an extension cell the number of port 10. An unreadable value, or a
    // port with no number, leaves the box empty.
    const std::optional<qint32> last = HexValue(storedRoam.right(2));
    if (cellText == AccountText::GroupRoam)
        return {RoamChoice::Group, last ? QString::number(*last) : QString()};
    return {RoamChoice::Extension, last ? ports.numberOfPort(*last).value_or(QString()) : QString()};
}

std::optional<QString> roamLine(int account, RoamChoice choice, const QString& input,
                                const ExtensionPorts& ports) {
    const QString text = input.trimmed();
    switch (choice) {
    case RoamChoice::Global:
        return accountItemLine(RoamItem, account, GlobalRoamValue);
    case RoamChoice::Group: {
        // The group must read as a decimal before the range check; group 12 gives the value "FF" +
        // Hex2(12).
        const std::optional<int> group = DecimalValue(text);
        if (!group)
            return refuse<QString>(AccountText::GroupNotNumber);
        if (!CheckRange(text, 0, MaxGroup))
            return std::nullopt;
        return accountItemLine(RoamItem, account, GroupRoamMark + Hex2(*group));
    }
    case RoamChoice::Extension:
        break;
    }
    // A blank number would name the lookup's blank port 255: the account needs a real extension.
    if (text.isEmpty())
        return refuse<QString>(ExtText::NumberUnknown);
    const int port = ports.portOfNumber(text, BlankPort::Dialog);
    // A negative port means the lookup found no extension; no further message is shown here.
    if (port < 0)
        return std::nullopt;
    // Port 300 is refused here, because the roam value carries the port in two hex digits.
    if (port >= AccountSlots)
        return refuse<QString>(AccountText::ExtensionBeyondByte);
    return accountItemLine(RoamItem, account, ExtensionRoamMark + Hex2(port));
}

std::optional<AccountDepositChange> accountDepositChange(int account, DepositChoice choice,
                                                         const QString& amount,
                                                         const QString& storedCumulative,
                                                         const QString& storedBalance) {
    const std::optional<Money> typed = typedAmount(amount);
    if (!typed)
        return std::nullopt;
    Money cumulative = *typed;
    Money balance = *typed;
    // Setting uses the typed amount for both values; adding needs both stored amounts to parse.
    // With a stored cumulative of "100.00", a stored balance of "40.00" and a typed "5", the
    // results are 105.00 and 45.00.
    if (choice == DepositChoice::Add) {
        const std::optional<Money> oldCumulative = accountAmount(storedCumulative);
        const std::optional<Money> oldBalance = accountAmount(storedBalance);
        if (!oldCumulative || !oldBalance)
            return refuse<AccountDepositChange>(AccountText::StoredAmountNotNumber);
        cumulative = Money{oldCumulative->units + typed->units};
        balance = Money{oldBalance->units + typed->units};
    }
    // The balance, which is what goes to the switch, must fit the wire's money form.
    if (!fitsMoneyField(balance))
        return refuse<AccountDepositChange>(AccountText::AmountTooLarge);
    return AccountDepositChange{FormatMoney(cumulative), depositLine(account, balance)};
}

std::optional<QString> depositRemainLine(int port, DepositChoice choice, const QString& amount) {
    const std::optional<Money> typed = typedAmount(amount);
    if (!typed)
        return std::nullopt;
    // The bounds are inclusive on the parsed amount: 999.00 passes, while 999.01 and -0.01 are
    // refused.
    if (typed->units < 0 || typed->units > MaxRemain * Money::Scale)
        return refuse<QString>(RangeMessage(0, MaxRemain));
    const QString item = choice == DepositChoice::Set ? QStringLiteral("CC2245") : QStringLiteral("CC2246");
    // The line is the item prefix, then the port as Hex4, then the amount as MoneyToHex.
    return item + Hex4(port) + MoneyToHex(*typed);
}

} // namespace pabx
