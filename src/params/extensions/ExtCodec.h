#pragma once

#include "params/extensions/ExtStore.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Reading the switch's extension replies and writing extension values for the wire:
//  - single item, both directions (type 22): "CC22" + item + port (Hex4) + value; the talk limit
//    (item 14) carries its call class before the port: "CC2214" + class + port + limit;
//  - block reply (type 21): "CC21" + item (+ class for item 14) + first port + one value per port,
//    each as wide as the item's block width.
namespace pabx {

class ExtDirectory;

struct ExtCell {
    int column = 0;
    QString text;
    friend bool operator==(const ExtCell&, const ExtCell&) = default;
};

// What one value from the switch does to one port: the fields stored (when the port has a row),
// the cells of the extension view and what else follows from it.
struct ExtChange {
    int port = 0;
    QList<ExtFieldValue> fields;
    QList<ExtCell> cells;
    bool cellsNeedRow = false;            // the cells follow only when the port has a row
    std::optional<QString> directoryCode; // item 00: the directory's number of the port
    int callClass = -1;                   // item 14: the class and its limit in minutes
    int limit = 0;
};

// The stored text of a field of a port; nothing when the port has no row.
using ExtCurrentValue = std::function<std::optional<QString>(int port, const QString& field)>;

inline const QString ExtItemPrefix = QStringLiteral("CC22");
inline const QString ExtBlockPrefix = QStringLiteral("CC21");
inline const QString ExtReadPrefix = QStringLiteral("CC20");

// A type-22 line; nothing for items that change nothing and for lines too short or malformed to
// read.
std::optional<ExtChange> decodeExtItemReply(const QString& line, const ExtCurrentValue& current,
                                            const ExtDirectory& directory);

struct ExtBlock {
    int item = 0;
    int firstPort = 0;
    QList<ExtChange> changes; // one per port with a usable value, in port order
};
// A type-21 line; nothing when its item or first port cannot be read.
std::optional<ExtBlock> decodeExtBlockReply(const QString& line, const ExtCurrentValue& current,
                                            const ExtDirectory& directory);

// The value part of a type-22 command for a stored text of an item.
QString cnvInsideExtColumnFormat(int item, const QString& value);

// "CC22" + item + Hex4(port) + value.
QString extItemLine(int item, int port, const QString& value);
// "CC2214" + class + Hex4(port) + limit (two hexadecimal digits).
QString talkLimitLine(int port, int callClass, const QString& limit);
// "CC20" + item + Hex4(first) + Hex4(last).
QString extReadLine(int item, int first, int last);
// A stored CsCallLimit as the sixteen characters the switch takes: a short text is taken as
// unlimited where it is missing, a long one is cut.
QString callLimitsOf(const QString& stored);

// The hotline value that points at an extension port: "A" + the port's last three hexadecimal digits.
QString hotlineToPort(int port);

} // namespace pabx
