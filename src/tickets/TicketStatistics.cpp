/*
 * Totals tickets per calling number or per ticket class with one GROUP BY statement, so the engine
 * does the grouping and adding. A shared template builds the statement and turns each result row
 * into Totals, and a small lambda converts the group key for each kind. withCaller narrows a
 * condition to one caller, and sumOf adds class totals into one grand total.
 */
#include "tickets/TicketStatistics.h"

#include "tickets/TicketSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

// The engine groups and adds; one row per group comes back: group, count, seconds, money units.
template <typename Row, typename MakeRow>
std::optional<QVector<Row>> groupedTotals(const QSqlDatabase& db, const SqlCondition& condition,
                                          const QString& groupColumn, MakeRow makeRow, QSqlError* error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The group column is both selected first and grouped by, so value(0) is the key.
    // Count(Bill.TShCls) counts the rows whose class is not NULL, and money is summed in integer
    // units.
    const QString statement =
        QStringLiteral("SELECT %1, Count(Bill.TShCls), Sum(Bill.TimeLen), %2 FROM Bill WHERE")
            .arg(groupColumn, MoneyUnitsSum) +
        condition.text + QStringLiteral(" GROUP BY ") + groupColumn;
    if (!prepareWithCondition(query, statement, condition.values) || !query.exec()) {
        if (error)
            *error = query.lastError();
        return std::nullopt;
    }
    QVector<Row> rows;
    while (query.next()) {
        const Totals totals{query.value(1).toLongLong(), query.value(2).toLongLong(),
                            Money{query.value(3).toLongLong()}};
        rows.append(makeRow(query.value(0), totals));
    }
    return rows;
}

} // namespace

std::optional<QVector<CallerTotals>> callerTotals(const QSqlDatabase& db, const SqlCondition& condition,
                                                  QSqlError* error) {
    return groupedTotals<CallerTotals>(
        db, condition, QStringLiteral("Bill.Caller"),
        [](const QVariant& group, const Totals& totals) {
            return CallerTotals{group.toString(), totals};
        },
        error);
}

std::optional<QVector<ClassTotals>> classTotals(const QSqlDatabase& db, const SqlCondition& condition,
                                                QSqlError* error) {
    return groupedTotals<ClassTotals>(
        db, condition, QStringLiteral("Bill.TShCls"),
        [](const QVariant& group, const Totals& totals) {
            return ClassTotals{group.toInt(), totals};
        },
        error);
}

SqlCondition withCaller(const SqlCondition& condition, const QString& caller) {
    // The caller is bound as the last value, matching the appended placeholder.
    return condition + SqlCondition{QStringLiteral(" AND Bill.Caller=?"), {caller}};
}

// Money is added in integer units, so the sum exactly equals a total taken over the same tickets
// in one statement.
Totals sumOf(const QVector<ClassTotals>& rows) {
    Totals sum;
    for (const ClassTotals& row : rows)
        sum += row.totals;
    return sum;
}

} // namespace pabx
