/*
 * Keeps the bar's space in the layout while hidden, so showing and hiding it leave the window's
 * layout unchanged.
 */
#include "transfer/TransferProgressBar.h"

namespace pabx {

TransferProgressBar::TransferProgressBar(QWidget* parent) : QProgressBar(parent) {
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setVisible(false);
}

void TransferProgressBar::begin(int steps) {
    setRange(0, steps);
    setValue(0);
    setVisible(true);
}

} // namespace pabx
