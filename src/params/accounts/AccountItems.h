#pragma once

#include <QList>
#include <QString>

// The account parameter items of the switch: every account value that travels in the type-30/31/32
// lines has a two-digit item number. This table is the one place that says, per item, which Account
// field holds it, which column of the account view shows it, how wide one value is in a block
// reply and how its value is read and written.
namespace pabx {

// How an item's value is carried and shown.
enum class AccountKind {
    OnOff,       // 01: "00" off, "01" on
    Grade,       // 02: Hex2 of 1-8, stored in decimal
    Roam,        // 04: "FFFF" global, "FF" + group, "00" + extension port
    HoldTime,    // 05: Hex2 of 5-99 seconds, stored in decimal
    Password,    // 06: four characters, "FFFF" = none
    DepositMode, // 07: "00" deposit, "FF" none
    Balance,     // 10: eight-character money
};

struct AccountItemDef {
    int item = 0;
    QString field;      // Account column
    int column = 0;     // column of the account view
    int blockWidth = 2; // characters of one value in a block reply and of a single value
    AccountKind kind = AccountKind::OnOff;

    QString number() const { return QString::number(item).rightJustified(2, QLatin1Char('0')); }
};

// Columns of the account view that are not an item's own.
namespace AccountColumn {
inline constexpr int Account = 0;
inline constexpr int OnOff = 1;
inline constexpr int Info = 2;
inline constexpr int Grade = 3;
inline constexpr int Roam = 4;
inline constexpr int HoldTime = 5;
inline constexpr int Password = 6;
inline constexpr int DepositMode = 7;
inline constexpr int Cumulative = 8;
inline constexpr int Balance = 9;
inline constexpr int Count = 10;
} // namespace AccountColumn

// Account columns that live on the computer only.
inline const QString AccountInfoField = QStringLiteral("CsInfo");
inline const QString AccountCumulativeField = QStringLiteral("CsIniFore");
inline const QString AccountBalanceField = QStringLiteral("CsFore");
inline const QString AccountRoamField = QStringLiteral("CsRoam");

// The switch numbers its accounts in one byte: single lines carry the account in two digits.
inline constexpr int AccountSlots = 256;

// Every item, in item order.
const QList<AccountItemDef>& accountItems();
// nullptr for an item number that is not used.
const AccountItemDef* accountItem(int item);
// The item shown in a column; nullptr for a column without an item of its own.
const AccountItemDef* accountItemOfColumn(int column);

} // namespace pabx
