/*
 * Reads and writes PabxFee through QSqlQuery. Every statement names the same eleven columns in the
 * order of Columns, which recordOf reads by position and bindFields binds by position, so the
 * three must change together. The table has no key, so findRate, storeRate and deleteRate each
 * reach the lowest rowid whose HeadStr equals the prefix through the FirstWithPrefix subquery; of
 * two records with one prefix, only the first is ever found, changed or deleted.
 */
#include "params/rates/RateTable.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

const QString Columns = QStringLiteral("HeadStr, HeadName, HeadType, FirstTimes, FirstRation, TimeLen, "
                                       "TimeRation, HandFee, AddFee, AddPercent, State");
// The first record with a prefix; the table has no key of its own.
const QString FirstWithPrefix =
    QStringLiteral("(SELECT rowid FROM PabxFee WHERE HeadStr = ? ORDER BY rowid LIMIT 1)");

// Amounts are stored as the decimal numbers of their exact cents and read back to the nearest
// ten-thousandth, so every stored amount of the table comes back as it went in.
QVariant stored(Money amount) {
    return amount.toDouble();
}
Money amountOf(const QVariant& value) {
    return Money::fromDouble(value.toDouble());
}

// Value 0 is HeadStr and value 10 is State, as in Columns; a NULL or non-numeric integer column
// reads as 0.
RateRecord recordOf(const QSqlQuery& query) {
    return {query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
            query.value(3).toInt(),    amountOf(query.value(4)),  query.value(5).toInt(),
            amountOf(query.value(6)),  amountOf(query.value(7)),  amountOf(query.value(8)),
            query.value(9).toInt(),    query.value(10).toInt()};
}

// Eleven positional values; storeRate binds the prefix after them as the twelfth, for the
// subquery's placeholder.
void bindFields(QSqlQuery& query, const RateRecord& record) {
    query.addBindValue(record.prefix);
    query.addBindValue(record.name);
    query.addBindValue(record.rateClass);
    query.addBindValue(record.firstSeconds);
    query.addBindValue(stored(record.firstPrice));
    query.addBindValue(record.nextSeconds);
    query.addBindValue(stored(record.nextPrice));
    query.addBindValue(stored(record.handFee));
    query.addBindValue(stored(record.addFee));
    query.addBindValue(record.addPercent);
    query.addBindValue(record.state);
}

} // namespace

QList<RateRecord> loadRates(const QSqlDatabase& db) {
    QList<RateRecord> records;
    QSqlQuery query(db);
    // The rows are read once in order, so no backward navigation is needed.
    query.setForwardOnly(true);
    // A failed query returns an empty list, the same as an empty table.
    if (!query.exec(QStringLiteral("SELECT %1 FROM PabxFee ORDER BY rowid").arg(Columns)))
        return records;
    while (query.next())
        records.append(recordOf(query));
    return records;
}

std::optional<RateRecord> findRate(const QSqlDatabase& db, const QString& prefix) {
    QSqlQuery query(db);
    // When no record carries the prefix the subquery yields NULL, rowid = NULL matches no row, and
    // nullopt is returned.
    query.prepare(QStringLiteral("SELECT %1 FROM PabxFee WHERE rowid = %2").arg(Columns, FirstWithPrefix));
    query.addBindValue(prefix);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return recordOf(query);
}

bool insertRate(const QSqlDatabase& db, const RateRecord& record) {
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("INSERT INTO PabxFee (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(Columns));
    bindFields(query, record);
    // No check for a prefix already present; RateView::commitPrefix makes it before inserting.
    return query.exec();
}

bool storeRate(const QSqlDatabase& db, const QString& prefix, const RateRecord& record) {
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("UPDATE PabxFee SET HeadStr = ?, HeadName = ?, HeadType = ?, FirstTimes = ?, "
                       "FirstRation = ?, TimeLen = ?, TimeRation = ?, HandFee = ?, AddFee = ?, "
                       "AddPercent = ?, State = ? WHERE rowid = %1")
            .arg(FirstWithPrefix));
    bindFields(query, record);
    query.addBindValue(prefix);
    // An UPDATE that matches no row still executes, so the affected count tells a missing prefix
    // from success.
    return query.exec() && query.numRowsAffected() > 0;
}

bool deleteRate(const QSqlDatabase& db, const QString& prefix) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM PabxFee WHERE rowid = %1").arg(FirstWithPrefix));
    query.addBindValue(prefix);
    // Zero affected rows means no record carried the prefix.
    return query.exec() && query.numRowsAffected() > 0;
}

} // namespace pabx
