#pragma once

#include <QColor>

class QTableView;

namespace pabx {

// The background of data row `row` (0 for the first row under the header) in a banded grid:
// white, then light blue, alternately.
QColor bandColour(qint64 row);

// Rows one text line high, all the same height (so a grid of millions of rows lays out at once),
// no row numbers.
void useCompactRows(QTableView* view);

} // namespace pabx
