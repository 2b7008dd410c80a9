/*
 * Keeps the Dest prefix table. loadDest reads every record in rowid order. Each changer finds its
 * record by prefix through the lowest rowid, so when a prefix repeats, only its first record is
 * touched. Each function runs its own statement with bound values, returns success as a bool and
 * keeps no state.
 */
#include "params/destinations/DestTable.h"

#include "core/ClassNames.h"
#include "params/grid/ParamTexts.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

// Sets one column (a fixed name of this file, never outside text) of the first record with the
// prefix; true when it changed a record.
bool changeFirst(const QSqlDatabase& db, const QString& column, const QVariant& value,
                 const QString& prefix) {
    // The subquery picks the lowest rowid carrying the prefix, so at most one record changes. When
    // no record has the prefix, zero rows are affected and the result is false.
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("UPDATE Dest SET %1 = ? WHERE rowid = (SELECT rowid FROM Dest WHERE csPre = ? "
                       "ORDER BY rowid LIMIT 1)")
            .arg(column));
    query.addBindValue(value);
    query.addBindValue(prefix);
    return query.exec() && query.numRowsAffected() > 0;
}

} // namespace

bool isDefaultPrefix(const QString& prefix) {
    static const QStringList defaults = {QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("B"),
                                         QStringLiteral("C"), QStringLiteral("D")};
    return defaults.contains(prefix);
}

QString GetTicketHeadTypeToNum(const QString& className) {
    const QStringList& names = TicketClassNames();
    const qsizetype index = names.indexOf(className);
    // A name not in the list maps to one past the last index: with ten names, an unknown name
    // gives "10".
    return QString::number(index < 0 ? names.size() : index);
}

QList<DestRecord> loadDest(const QSqlDatabase& db) {
    QList<DestRecord> records;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed query gives an empty list, so the grid shows no records.
    if (!query.exec(QStringLiteral("SELECT csPre, csDest, csType FROM Dest ORDER BY rowid")))
        return records;
    while (query.next()) {
        // A csType that is not a whole number loads as -1 rather than 0, so it is not read as
        // class 0.
        bool numeric = false;
        const int type = query.value(2).toInt(&numeric);
        records.append({query.value(0).toString(), query.value(1).toString(), numeric ? type : -1});
    }
    return records;
}

bool destExists(const QSqlDatabase& db, const QString& prefix) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM Dest WHERE csPre = ? LIMIT 1"));
    query.addBindValue(prefix);
    // next() is true only when the query returned a row.
    return query.exec() && query.next();
}

bool insertDest(const QSqlDatabase& db, const DestRecord& record) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO Dest (csPre, csDest, csType) VALUES (?, ?, ?)"));
    query.addBindValue(record.prefix);
    query.addBindValue(record.place);
    query.addBindValue(record.type);
    return query.exec();
}

bool renameDestPrefix(const QSqlDatabase& db, const QString& prefix, const QString& newPrefix) {
    return changeFirst(db, QStringLiteral("csPre"), newPrefix, prefix);
}

bool setDestPlace(const QSqlDatabase& db, const QString& prefix, const QString& place) {
    return changeFirst(db, QStringLiteral("csDest"), place, prefix);
}

bool setDestType(const QSqlDatabase& db, const QString& prefix, int type) {
    return changeFirst(db, QStringLiteral("csType"), type, prefix);
}

bool deleteDest(const QSqlDatabase& db, const QString& prefix) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "DELETE FROM Dest WHERE rowid = (SELECT rowid FROM Dest WHERE csPre = ? ORDER BY rowid LIMIT 1)"));
    query.addBindValue(prefix);
    // Follows the same first-record rule as changeFirst and returns false when no record has the
    // prefix.
    return query.exec() && query.numRowsAffected() > 0;
}

} // namespace pabx
