#include "tickets/GridLook.h"

namespace pabx {

QColor bandColour(qint64 row) {
    return row % 2 == 0 ? QColor(255, 255, 255) : QColor(221, 235, 247);
}

} // namespace pabx
