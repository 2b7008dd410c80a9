#pragma once

#include <QColor>

namespace pabx {

// The background of data row `row` (0 for the first row under the header) in a banded grid:
// white, then light blue, alternately.
QColor bandColour(qint64 row);

} // namespace pabx
