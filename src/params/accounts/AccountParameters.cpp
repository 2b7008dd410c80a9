/*
 * Turns decoded switch replies and local edits into writes to the Account table, then into cell
 * notifications for whichever view listens. Replies reach apply through the handlers registered
 * for types 32 and 31, and local values go through setLocalRange. In both paths the database is
 * written first, in one call for the whole batch, and only afterwards is each changed cell
 * reported, so a listener that reads back sees the new values.
 */
#include "params/accounts/AccountParameters.h"

#include "link/MessageHandlers.h"
#include "params/accounts/AccountCodec.h"
#include "params/common/IndexedRows.h"

namespace pabx {

AccountParameters::AccountParameters(const ExtDirectory& directory, QSqlDatabase db)
    : directory_(directory), db_(std::move(db)) {}

void AccountParameters::registerHandlers(MessageHandlers& handlers) {
    // The handlers capture this, so the object must outlive the dispatcher's use of them.
    handlers.registerHandler(QStringLiteral("32"), [this](const QString& line) { OnAccountItemReply(line); });
    handlers.registerHandler(QStringLiteral("31"),
                             [this](const QString& line) { OnAccountBlockReply(line); });
}

void AccountParameters::OnAccountItemReply(const QString& line) {
    // A line that does not decode is dropped without any message.
    if (const std::optional<AccountChange> change = decodeAccountItemReply(line, directory_))
        apply({*change});
}

void AccountParameters::OnAccountBlockReply(const QString& line) {
    if (const std::optional<AccountBlock> block = decodeAccountBlockReply(line, directory_))
        apply(block->changes);
}

void AccountParameters::apply(const QList<AccountChange>& changes) {
    QList<RowUpdate> updates;
    for (const AccountChange& change : changes)
        updates.append({change.account, {{change.field, change.stored}}});
    storeIndexedFields(db_, AccountTable, updates);
    for (const AccountChange& change : changes)
        showCell(change.account, change.column, change.text);
}

std::optional<QString> AccountParameters::field(int account, const QString& name) const {
    return indexedField(db_, AccountTable, account, name);
}

void AccountParameters::setLocal(int account, int column, const QString& field, const QString& value) {
    setLocalRange(account, account, column, field, value);
}

void AccountParameters::setLocalRange(int first, int last, int column, const QString& field,
                                      const QString& value) {
    QList<RowUpdate> updates;
    for (int account = first; account <= last; ++account)
        updates.append({account, {{field, value}}});
    storeIndexedFields(db_, AccountTable, updates);
    for (int account = first; account <= last; ++account)
        showCell(account, column, value);
}

void AccountParameters::showCell(int account, int column, const QString& text) {
    // Without a listener the change is only stored.
    if (cellListener_)
        cellListener_(account, column, text);
}

} // namespace pabx
