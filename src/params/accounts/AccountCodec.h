#pragma once

#include <QList>
#include <QString>
#include <optional>

// Reading the switch's account replies and writing account values for the wire:
//  - single item, both directions (type 32): "CC32" + item + account (four hexadecimal digits; the
//    switch's replies are read from the last two) + value;
//  - block read request (type 30): "CC30" + item + Hex4(first) + Hex4(last);
//  - block reply (type 31): "CC31" + item + Hex4(first) + one value per account, each as wide as
//    the item's block width.
namespace pabx {

class ExtDirectory;

// What one value from the switch does to one account: the field stored and the cell of the
// account view.
struct AccountChange {
    int account = 0;
    QString field;
    QString stored;
    int column = 0;
    QString text;
    friend bool operator==(const AccountChange&, const AccountChange&) = default;
};

inline const QString AccountItemPrefix = QStringLiteral("CC32");
inline const QString AccountBlockPrefix = QStringLiteral("CC31");
inline const QString AccountReadPrefix = QStringLiteral("CC30");

// A type-32 line; nothing for unknown items and for lines too short or malformed to read.
std::optional<AccountChange> decodeAccountItemReply(const QString& line, const ExtDirectory& directory);

struct AccountBlock {
    int item = 0;
    int firstAccount = 0;
    QList<AccountChange> changes; // one per account with a usable value, in account order
};
// A type-31 line; nothing when its item or first account cannot be read.
std::optional<AccountBlock> decodeAccountBlockReply(const QString& line, const ExtDirectory& directory);

// Display text of a received value of an item (empty for a value that cannot be read).
QString AccountValueText(int item, const QString& value, const ExtDirectory& directory);
// The text of a roaming range: "全局漫游", "组内漫游", or the number of the bound extension.
QString RoamText(const QString& roam, const ExtDirectory& directory);

// The value part of a type-32 command for a value of an item: items 04 and 06 their first four
// characters, item 10 the eight-character money form of the amount, the rest left-filled with "0"
// to two characters. Nothing for an amount that is not a number or does not fit the money field.
std::optional<QString> cnvAccountColumnFormat(int item, const QString& value);

// "CC32" + item + Hex4(account) + value.
QString accountItemLine(int item, int account, const QString& value);
// "CC30" + item + Hex4(first) + Hex4(last).
QString accountReadLine(int item, int first, int last);

} // namespace pabx
