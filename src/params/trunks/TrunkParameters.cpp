/*
 * Turns the switch's trunk replies into stored rows and listener calls. Each decoded change is
 * written to TrunkTable first and shown only after that, so a dialog opened afterwards reads the
 * new value from the database.
 */
#include "params/trunks/TrunkParameters.h"

#include "core/AppState.h"
#include "link/MessageHandlers.h"
#include "params/common/IndexedRows.h"
#include "params/trunks/TrkCodec.h"
#include "params/trunks/TrkItems.h"

namespace pabx {

TrunkParameters::TrunkParameters(const ExtDirectory& directory, QSqlDatabase db)
    : directory_(directory), db_(std::move(db)) {}

void TrunkParameters::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(QStringLiteral("41"), [this](const QString& line) { OnTrunkBlockReply(line); });
    handlers.registerHandler(QStringLiteral("42"), [this](const QString& line) { OnTrunkItemReply(line); });
}

void TrunkParameters::OnTrunkItemReply(const QString& line) {
    if (appState().CurrentView != View::Trunks)
        return;
    const std::optional<TrkChange> change = decodeTrkItemReply(line, directory_);
    // Lines the decoder rejects are dropped without a message.
    if (!change)
        return;
    storeIndexedFields(db_, TrunkTable, {{change->trunk, {{change->field, change->stored}}}});
    if (cellListener_)
        cellListener_(change->trunk, change->column, change->text);
    // Only the group call column reaches the dialog, and it receives the stored text rather than
    // the cell text.
    if (change->column == TrkColumn::GroupCall && groupCallListener_)
        groupCallListener_(change->trunk, change->stored);
}

void TrunkParameters::OnTrunkBlockReply(const QString& line) {
    const std::optional<TrkBlock> block = decodeTrkBlockReply(line, directory_);
    if (!block)
        return;
    QList<RowUpdate> updates;
    for (const TrkChange& change : block->changes)
        updates.append({change.trunk, {{change.field, change.stored}}});
    // All changes of a block are stored in one call before any cell is shown.
    storeIndexedFields(db_, TrunkTable, updates);
    if (!cellListener_)
        return;
    for (const TrkChange& change : block->changes)
        cellListener_(change.trunk, change.column, change.text);
}

} // namespace pabx
