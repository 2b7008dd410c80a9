#include "tickets/GridLook.h"

#include <QWidget>

namespace pabx {

int twipsToPixels(int twips, const QWidget* widget) {
    return qRound(twips * widget->logicalDpiX() / 1440.0);
}

QColor bandColour(qint64 row) {
    return row % 2 == 0 ? QColor(255, 255, 255) : QColor(221, 235, 247);
}

} // namespace pabx
