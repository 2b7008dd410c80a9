#pragma once

#include <QColor>

class QWidget;

namespace pabx {

// Sizes of the grids are given in twips: 1440 to the inch at the screen's logical resolution.
int twipsToPixels(int twips, const QWidget* widget);

// The background of data row `row` (0 for the first row under the header) in a banded grid:
// white, then light blue, alternately.
QColor bandColour(qint64 row);

} // namespace pabx
