#pragma once

#include <QList>
#include <QString>
#include <optional>

// Reading the switch's trunk replies:
//  - single item (type 42): "CC42" + item + trunk (four hexadecimal digits, of which the switch's
//    trunk is read from the last two) + the value, as wide as the item's block width;
//  - block reply (type 41): "CC41" + item + first trunk (Hex4) + one value per trunk back to back,
//    each as wide as the item's block width.
namespace pabx {

class ExtDirectory;

// What one value from the switch does to one trunk: the TrkPara field and its stored text, and
// the cell of the trunk view with its text.
struct TrkChange {
    int trunk = 0;
    QString field;
    QString stored;
    int column = 0;
    QString text;
    friend bool operator==(const TrkChange&, const TrkChange&) = default;
};

// A type-42 line; nothing for an unknown item and for a line too short or malformed to read.
std::optional<TrkChange> decodeTrkItemReply(const QString& line, const ExtDirectory& directory);

struct TrkBlock {
    int item = 0;
    int firstTrunk = 0;
    QList<TrkChange> changes; // one per trunk with a usable value, in trunk order
};
// A type-41 line; nothing when its item or first trunk cannot be read.
std::optional<TrkBlock> decodeTrkBlockReply(const QString& line, const ExtDirectory& directory);

// The extension ports of a group call value, in slot order, without the empty slots ("FFFF").
QList<int> groupCallPorts(const QString& data);
// The group call value of ports in list order: Hex4 each, right-filled with "F" to 32.
QString groupCallData(const QList<int>& ports);

} // namespace pabx
