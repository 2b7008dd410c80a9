#include "params/common/TrunkWire.h"

#include "link/Codecs.h"
#include "params/common/PortLines.h"

#include <cmath>

namespace pabx {

namespace {
constexpr int GroupCallWidth = 32;
} // namespace

QString cnvTrkColumnFormatToSend(int item, const QString& value) {
    const auto number = [&] {
        return qint64(std::nearbyint(LeadingNumber(value)));
    };
    switch (item) {
    case 8:
        // An exchange number the switch reported as all fill is stored as one blank; it goes back
        // as fill.
        return PadRight(value.trimmed(), 2, QLatin1Char('F'));
    case 9:
    case 26: // stored in decimal like the other numbers: sent as its hexadecimal
    case 33:
    case 34:
        return Hex2(number());
    case 11:
    case 12:
        return PadLeft(Hex2(number()), 4, QLatin1Char('0'));
    case 13:
        return PadRight(value.left(GroupCallWidth), GroupCallWidth, QLatin1Char('F'));
    case 21:
        return PadRight(value.trimmed(), 8, QLatin1Char('F'));
    case 27:
        return PadRight(value.trimmed(), 16, QLatin1Char('F'));
    default:
        return PadLeft(value, 2, QLatin1Char('0'));
    }
}

QString trunkItemLine(int item, int trunk, const QString& value) {
    return portItemLine(TrunkItemPrefix, item, trunk, value);
}

QString trunkReadLine(int item, int first, int last) {
    return portReadLine(TrunkReadPrefix, item, first, last);
}

} // namespace pabx
