/*
 * Shows a LiveTicketModel as a read-only grid with whole-row selection and column widths converted
 * from the model's twips. A right-button release opens a menu whose single action empties the
 * model.
 */
#include "tickets/LiveTicketGrid.h"

#include "link/Twips.h"
#include "tickets/GridLook.h"
#include "tickets/LiveTicketModel.h"
#include "tickets/TicketTexts.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace pabx {

LiveTicketGrid::LiveTicketGrid(LiveTicketModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setModel(model);
    setToolTip(TicketText::LiveGridTip);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    useCompactRows(this);
    for (int c = 0; c < LiveTicketModel::ColumnCount; ++c)
        setColumnWidth(c, twipsToPixelsX(LiveTicketModel::columnTwips(c), this));
}

void LiveTicketGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The base class still handles every release; only a right-button release goes on to open the
    // menu.
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    QMenu menu(TicketText::LiveGridMenuTitle, this);
    menu.addSection(TicketText::LiveGridMenuTitle);
    QAction* clear = menu.addAction(TicketText::ClearLiveGrid);
    // exec waits until the menu closes and returns the chosen action, or null when the menu is
    // dismissed, so the model is cleared only when that one entry is picked.
    if (menu.exec(event->globalPosition().toPoint()) == clear)
        model_->clear();
}

} // namespace pabx
