/*
 * Reads and writes the local prefix-list tables through Qt SQL. Each open-list number is a row of
 * HeadNumber, keyed by a one-digit CsHeadType. Fixed lists are existing rows of HeadDisplace or
 * HeadDisplace1, keyed by CsIndex, whose number is only ever updated. Values are bound as
 * parameters, and only a fixed table's name is put into the text. A failed query shows up only as
 * an empty result or a false return.
 */
#include "params/prefixes/PrefixListStore.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

// The table of a fixed list: a name of this file, never outside text.
QString entryTable(int kind) {
    // Every kind other than 6 maps to HeadDisplace1, including open kinds and All. The callers in
    // this code pass only the fixed kinds 6 and 7.
    return kind == PrefixKind::Abbreviated ? QStringLiteral("HeadDisplace") : QStringLiteral("HeadDisplace1");
}

// The kind as CsHeadType stores it: one digit.
QString kindCode(int kind) {
    // Kind 3 is stored as "3". All would give "-1", but clearNumbers handles All without it.
    return QString::number(kind);
}

} // namespace

bool isEntryKind(int kind) {
    return kind == PrefixKind::Abbreviated || kind == PrefixKind::Blacklist;
}

QStringList loadNumbers(const QSqlDatabase& db, int kind) {
    QStringList numbers;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Ordering by rowid returns the numbers in the order they were inserted.
    query.prepare(QStringLiteral("SELECT CsNumber FROM HeadNumber WHERE CsHeadType = ? ORDER BY rowid"));
    query.addBindValue(kindCode(kind));
    // A failing query returns the same empty list as an empty table.
    if (!query.exec())
        return numbers;
    while (query.next())
        numbers.append(query.value(0).toString());
    return numbers;
}

bool numberListed(const QSqlDatabase& db, int kind, const QString& number) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM HeadNumber WHERE CsHeadType = ? AND CsNumber = ? LIMIT 1"));
    query.addBindValue(kindCode(kind));
    query.addBindValue(number);
    // A query that fails reads as "not listed".
    return query.exec() && query.next();
}

bool addNumber(const QSqlDatabase& db, int kind, const QString& number) {
    // A duplicate returns false without inserting, so a repeated type-52 report for the same
    // number leaves one row.
    if (numberListed(db, kind, number))
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO HeadNumber (CsHeadType, CsNumber) VALUES (?, ?)"));
    query.addBindValue(kindCode(kind));
    query.addBindValue(number);
    return query.exec();
}

bool clearNumbers(const QSqlDatabase& db, int kind) {
    QSqlQuery query(db);
    if (kind == PrefixKind::All)
        return query.exec(QStringLiteral("DELETE FROM HeadNumber"));
    query.prepare(QStringLiteral("DELETE FROM HeadNumber WHERE CsHeadType = ?"));
    query.addBindValue(kindCode(kind));
    return query.exec();
}

QList<PrefixEntry> loadEntries(const QSqlDatabase& db, int kind) {
    QList<PrefixEntry> entries;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The table name is put into the text with arg because a bound value cannot name a table.
    if (!query.exec(QStringLiteral("SELECT CsIndex, CsDisplaceNumber FROM %1 ORDER BY CsIndex")
                        .arg(entryTable(kind))))
        return entries;
    while (query.next())
        entries.append({query.value(0).toInt(), query.value(1).toString()});
    return entries;
}

bool setEntry(const QSqlDatabase& db, int kind, int index, const QString& number) {
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("UPDATE %1 SET CsDisplaceNumber = ? WHERE CsIndex = ?").arg(entryTable(kind)));
    query.addBindValue(number);
    query.addBindValue(index);
    // An index with no row updates nothing and returns false. Rows are never inserted here.
    return query.exec() && query.numRowsAffected() > 0;
}

bool clearEntries(const QSqlDatabase& db, int kind) {
    QSqlQuery query(db);
    // With no WHERE, every entry is set to EmptyEntry (" ") and the rows remain.
    query.prepare(QStringLiteral("UPDATE %1 SET CsDisplaceNumber = ?").arg(entryTable(kind)));
    query.addBindValue(EmptyEntry);
    return query.exec();
}

} // namespace pabx
