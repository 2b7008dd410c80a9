/*
 * Receives the switch's type-22 single-item replies and type-21 block replies and decodes them
 * against the currently stored field values. It then applies the resulting changes to the
 * directory, the stored extension rows and the listeners. A block reply for the last block also
 * sets every read mark.
 */
#include "params/extensions/ExtensionParameters.h"

#include "core/AppState.h"
#include "link/MessageHandlers.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtItems.h"

namespace pabx {

namespace {
constexpr int WakeItem = 18;
} // namespace

ExtensionParameters::ExtensionParameters(ExtDirectory& directory, QSqlDatabase db)
    : directory_(directory), db_(std::move(db)) {}

void ExtensionParameters::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(QStringLiteral("22"), [this](const QString& line) { OnExtItemReply(line); });
    handlers.registerHandler(QStringLiteral("21"), [this](const QString& line) { OnExtBlockReply(line); });
}

ExtCurrentValue ExtensionParameters::currentValue() const {
    // The returned function captures this and reads the database on each call, so it must not
    // outlive this object.
    return [this](int port, const QString& field) {
        return extFieldValue(db_, port, field);
    };
}

void ExtensionParameters::OnExtItemReply(const QString& line) {
    const std::optional<ExtChange> change = decodeExtItemReply(line, currentValue(), directory_);
    if (!change)
        return;
    apply({*change});
    // The item number is taken from the two characters at offset 4. The wake listener runs only
    // for the wake item, and only after the change is stored.
    if (line.mid(4, 2).toInt() == WakeItem && wakeListener_)
        wakeListener_(change->port);
}

void ExtensionParameters::OnExtBlockReply(const QString& line) {
    const std::optional<ExtBlock> block = decodeExtBlockReply(line, currentValue(), directory_);
    if (!block)
        return;
    // This is the first port of the last block. With 64 ports and blocks of 8, (63) / 8 * 8 gives
    // 56.
    const int lastBlock = (appState().ExtPortCount - 1) / ExtBlockPorts * ExtBlockPorts;
    if (block->firstPort == lastBlock)
        readMarks_.fill(true);
    apply(block->changes);
}

// Cells first (a port without a row still shows what the switch said, except for the values that
// are computed from the row), then the rows that exist.
void ExtensionParameters::apply(const QList<ExtChange>& changes) {
    QList<ExtRowUpdate> updates;
    for (const ExtChange& change : changes) {
        // The directory gets its new code before any cell is shown.
        if (change.directoryCode)
            directory_.setCode(change.port, *change.directoryCode);
        if (!change.cellsNeedRow)
            showCells(change);
        updates.append({change.port, change.fields});
    }
    // All rows are stored in one call, between the two passes, so the second pass can decode from
    // rows that now exist.
    storeExtFields(db_, updates);
    for (const ExtChange& change : changes) {
        if (!change.cellsNeedRow)
            continue; // decoded from the stored row, so the row exists
        showCells(change);
        // A non-negative call class marks a talk limit reply; its listener is set only while the
        // talk limit dialog is open.
        if (change.callClass >= 0 && talkLimitListener_)
            talkLimitListener_(change.port, change.callClass, change.limit);
    }
}

void ExtensionParameters::showCells(const ExtChange& change) {
    // With no view listening, the changes are still stored but nothing is shown.
    if (!cellListener_)
        return;
    for (const ExtCell& cell : change.cells)
        cellListener_(change.port, cell.column, cell.text);
}

} // namespace pabx
