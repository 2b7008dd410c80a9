/*
 * Reads and writes the UserRight table, whose rows are attributes or rights and whose columns U0
 * to U9 are operator slots. Each column name comes from slotColumn after isValidSlot, so only
 * checked numbers reach the statement text; values and row indexes are bound. Lookups such as
 * usedSlots and firstSlotWith call value once per slot, each call a separate query. Writes that
 * span rows go through inTransaction. Password writes hash the text and then checkpoint the log.
 */
#include "operators/UserRightTable.h"

#include "core/PasswordHash.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {
QString slotColumn(int slot) {
    // Slot 3 becomes column "U3".
    return QStringLiteral("U") + QString::number(slot);
}

const QString Used = QStringLiteral("1");
const QString Granted = QStringLiteral("1");
} // namespace

bool isValidSlot(int slot) {
    return slot >= 0 && slot < OperatorSlotCount;
}

UserRightTable::UserRightTable(QSqlDatabase db) : db_(std::move(db)) {
    // Makes SQLite overwrite deleted content with zeros, so replaced passwords do not linger in
    // freed pages.
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA secure_delete=ON"));
}

QString UserRightTable::value(int row, int slot) const {
    if (!isValidSlot(slot))
        return {};
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT %1 FROM UserRight WHERE CsIndex = ?").arg(slotColumn(slot)));
    query.addBindValue(row);
    // A failed query and a missing row both give an empty string, the same as a null value.
    if (!query.exec() || !query.next())
        return {};
    return query.value(0).toString();
}

bool UserRightTable::setValue(int row, int slot, const QString& value) {
    if (!isValidSlot(slot))
        return false;
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("UPDATE UserRight SET %1 = ? WHERE CsIndex = ?").arg(slotColumn(slot)));
    query.addBindValue(value);
    query.addBindValue(row);
    // A row index with no row updates nothing and counts as a failure, which makes the transaction
    // callers roll back.
    return query.exec() && query.numRowsAffected() > 0;
}

QList<OperatorEntry> UserRightTable::usedSlots() const {
    QList<OperatorEntry> entries;
    for (int slot = 0; slot < OperatorSlotCount; ++slot) {
        // Ten InUse reads, plus one Name read for each slot in use: at most twenty queries.
        if (value(UserRightRow::InUse, slot) == Used)
            entries.append({slot, value(UserRightRow::Name, slot)});
    }
    return entries;
}

std::optional<int> UserRightTable::firstSlotWith(int row, const QString& text) const {
    for (int slot = 0; slot < OperatorSlotCount; ++slot) {
        if (value(row, slot) == text)
            return slot;
    }
    return std::nullopt;
}

QList<RightEntry> UserRightTable::rights(int slot) const {
    QList<RightEntry> entries;
    if (!isValidSlot(slot))
        return entries;
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // Reads every row from FirstRight on, so the attribute rows 1-4 never appear as rights.
    query.prepare(QStringLiteral("SELECT RightName, %1 FROM UserRight WHERE CsIndex >= ? ORDER BY CsIndex")
                      .arg(slotColumn(slot)));
    query.addBindValue(UserRightRow::FirstRight);
    if (!query.exec())
        return entries;
    while (query.next())
        entries.append({query.value(0).toString(), query.value(1).toString() == Granted});
    return entries;
}

bool UserRightTable::inTransaction(const std::function<bool()>& writes) {
    // If the transaction cannot be opened, none of the writes run.
    if (!db_.transaction())
        return false;
    if (writes() && db_.commit())
        return true;
    // Reached when a write or the commit fails; either way nothing written by this call stays.
    db_.rollback();
    return false;
}

bool UserRightTable::saveRights(int slot, const QList<RightEntry>& entries) {
    if (!isValidSlot(slot))
        return false;
    return inTransaction([&] {
        QSqlQuery query(db_);
        // Prepared once and rebound for each entry. The CsIndex bound keeps rows 1-4 out of reach.
        // An entry whose name has no row updates nothing and still counts as success, since only a
        // failed exec aborts.
        query.prepare(QStringLiteral("UPDATE UserRight SET %1 = ? WHERE RightName = ? AND CsIndex >= ?")
                          .arg(slotColumn(slot)));
        for (const RightEntry& entry : entries) {
            query.addBindValue(entry.granted ? Granted : QStringLiteral("0"));
            query.addBindValue(entry.name);
            query.addBindValue(UserRightRow::FirstRight);
            if (!query.exec())
                return false;
        }
        return true;
    });
}

bool UserRightTable::storePassword(int slot, const QString& password) {
    const std::optional<QString> hash = hashPassword(password);
    // Without a hash nothing is written, and the scrub runs only after a successful write.
    if (!hash || !setValue(UserRightRow::Password, slot, *hash))
        return false;
    scrubOldValues();
    return true;
}

bool UserRightTable::checkPassword(int slot, const QString& typed) {
    const QString stored = value(UserRightRow::Password, slot);
    // Values that look like hashes are checked by the hash routine; anything else is treated as
    // clear text.
    if (isPasswordHash(stored))
        return verifyPasswordHash(stored, typed);
    if (!sameClearText(stored, typed))
        return false;
    // Accepted once in clear; from now on only the hash is kept. Should the hash not be
    // written, the login still succeeds and the next one tries again.
    storePassword(slot, typed);
    return true;
}

void UserRightTable::scrubOldValues() {
    // TRUNCATE copies the log into the database and resets the log file to zero length.
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

} // namespace pabx
