#pragma once

#include "operators/UserRightTable.h"

#include <QList>

class QComboBox;

namespace pabx {

// Every operator drop-down lists the accounts in use in slot order, each entry carrying its slot.
void fillOperatorCombo(QComboBox* combo, const QList<OperatorEntry>& entries);
// The slot of the selected entry, or -1.
int selectedSlot(const QComboBox* combo);

} // namespace pabx
