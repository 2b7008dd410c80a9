/*
 * Shared look of the ticket grids: rows alternate white and light blue by row parity, and each row
 * is a fixed one font line plus eight pixels high.
 */
#include "tickets/GridLook.h"

#include <QHeaderView>
#include <QTableView>

namespace pabx {

QColor bandColour(qint64 row) {
    return row % 2 == 0 ? QColor(255, 255, 255) : QColor(221, 235, 247);
}

void useCompactRows(QTableView* view) {
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(view->fontMetrics().height() + 8);
}

} // namespace pabx
