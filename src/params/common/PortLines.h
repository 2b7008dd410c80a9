#pragma once

#include "link/Codecs.h"

#include <QString>

// The line layouts every port table of the switch shares (extensions, trunks, accounts):
//  - a setting and its single reply: prefix ("CC" + type) + item (two decimal digits) +
//    port (Hex4) + value;
//  - a block read request: prefix + item + Hex4(first) + Hex4(last).
namespace pabx {

inline QString itemNumber(int item) {
    return QString::number(item).rightJustified(2, QLatin1Char('0'));
}

inline QString portItemLine(const QString& prefix, int item, int port, const QString& value) {
    return prefix + itemNumber(item) + Hex4(port) + value;
}

inline QString portReadLine(const QString& prefix, int item, int first, int last) {
    return prefix + itemNumber(item) + Hex4(first) + Hex4(last);
}

} // namespace pabx
