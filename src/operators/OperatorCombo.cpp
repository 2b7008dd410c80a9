/*
 * Fills and reads operator drop-downs, keeping each entry's slot number as its item data.
 */
#include "operators/OperatorCombo.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace pabx {

void fillOperatorCombo(QComboBox* combo, const QList<OperatorEntry>& entries) {
    // Blocks the combo's signals while it is rebuilt, so clearing and adding do not fire
    // index-change handlers.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const OperatorEntry& entry : entries)
        combo->addItem(entry.name, entry.slot);
}

int selectedSlot(const QComboBox* combo) {
    const int index = combo->currentIndex();
    return index < 0 ? -1 : combo->itemData(index).toInt();
}

} // namespace pabx
