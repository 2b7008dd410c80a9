/*
 * Runs schema statements and fills tables for a new database. Every failed prepare or exec, and
 * every row with the wrong number of values, becomes a SqlError naming the statement or table.
 */
#include "install/SqlExec.h"

#include <QSqlError>

namespace pabx::install {

namespace {
QString failure(const QString& what, const QSqlQuery& query) {
    return QStringLiteral("%1: %2").arg(what, query.lastError().text());
}
} // namespace

void execAll(const QSqlDatabase& db, const QStringList& statements) {
    QSqlQuery query(db);
    for (const QString& statement : statements) {
        // Stops at the first failing statement and leaves the ones before it executed.
        if (!query.exec(statement))
            throw SqlError(failure(statement, query));
    }
}

RowInserter::RowInserter(const QSqlDatabase& db, const QString& table, const QStringList& columns)
    : table_(table), columnCount_(columns.size()), query_(db) {
    QStringList placeholders;
    // One ? per column: three columns a,b,c give "INSERT INTO T (a,b,c) VALUES (?,?,?)".
    placeholders.fill(QStringLiteral("?"), columns.size());
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')));
    if (!query_.prepare(sql))
        throw SqlError(failure(sql, query_));
}

void RowInserter::insert(const QVariantList& values) {
    // Checked before binding, so a row never runs partly bound with values left over from the
    // previous row.
    if (values.size() != columnCount_)
        throw SqlError(
            QStringLiteral("%1: %2 values for %3 columns").arg(table_).arg(values.size()).arg(columnCount_));
    for (qsizetype i = 0; i < values.size(); ++i)
        query_.bindValue(int(i), values.at(i));
    if (!query_.exec())
        throw SqlError(failure(QStringLiteral("INSERT INTO ") + table_, query_));
}

} // namespace pabx::install
