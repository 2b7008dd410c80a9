/*
 * Runs the ticket statements on Bill. Each is built from fixed SQL followed by a condition whose ?
 * placeholders are bound from condition.values in order. Rows are read two ways: readTicketPage
 * for the paged grid, and forEachTicket, which streams every row forward-only. Both select
 * TicketRowColumns in TicketOrder, so every row maps through ticketRowFrom. Failure shows as
 * nullopt or false, and the QSqlError is copied out only when a pointer is given.
 */
#include "tickets/TicketSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

// No space follows WHERE; the condition text supplies its own leading space.
QString selectTickets(const QString& condition) {
    return QStringLiteral("SELECT ") + TicketRowColumns + QStringLiteral(" FROM Bill WHERE") + condition;
}

// False, with the query's error when asked for.
bool failed(const QSqlQuery& query, QSqlError* error) {
    if (error)
        *error = query.lastError();
    return false;
}

// Prepares and binds one statement. When asked, numRowsAffected is reported through `affected`.
bool execute(const QSqlDatabase& db, const QString& statement, const QVariantList& values, QSqlError* error,
             qint64* affected = nullptr) {
    QSqlQuery query(db);
    if (!prepareWithCondition(query, statement, values) || !query.exec())
        return failed(query, error);
    if (affected)
        *affected = query.numRowsAffected();
    return true;
}

} // namespace

// max(ID) over an empty Bill is NULL, which toLongLong turns into 0.
std::optional<qint64> newestTicketId(const QSqlDatabase& db, QSqlError* error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT max(ID) FROM Bill")) || !query.next()) {
        failed(query, error);
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

// The parentheses stop an OR inside the condition from escaping the ID bound, and newestId is
// appended last to match its placeholder. For example, " Caller=? OR Caller=?" with [a, b] becomes
// " ( Caller=? OR Caller=?) AND ID <= ?" with [a, b, newestId].
SqlCondition limitedToTicketsUpTo(const SqlCondition& condition, qint64 newestId) {
    return {QStringLiteral(" (") + condition.text + QStringLiteral(") AND ID <= ?"),
            condition.values + QVariantList{newestId}};
}

// Count and money come from the single aggregate row. The sum over no rows is NULL, which reads
// back as 0 units.
std::optional<TicketSummary> summarizeTickets(const QSqlDatabase& db, const SqlCondition& condition,
                                              QSqlError* error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString statement =
        QStringLiteral("SELECT count(*), ") + MoneyUnitsSum + QStringLiteral(" FROM Bill WHERE");
    if (!prepareWithCondition(query, statement + condition.text, condition.values) || !query.exec() ||
        !query.next()) {
        failed(query, error);
        return std::nullopt;
    }
    return TicketSummary{query.value(0).toLongLong(), Money{query.value(1).toLongLong()}};
}

// Sets Paid=1 on every matching row. When given, `settled` receives the number of rows changed.
bool settleTickets(const QSqlDatabase& db, const SqlCondition& condition, QSqlError* error, qint64* settled) {
    return execute(db, QStringLiteral("UPDATE Bill SET Paid=1 WHERE ") + condition.text, condition.values,
                   error, settled);
}

bool deleteTickets(const QSqlDatabase& db, const SqlCondition& condition, QSqlError* error, qint64* deleted) {
    return execute(db, QStringLiteral("DELETE FROM Bill WHERE") + condition.text, condition.values, error,
                   deleted);
}

// Keyset paging. The key clause is equivalent to (StartTime, ID) > (s, id) in TicketOrder; the
// extra StartTime >= s lets the index seek. With key (t, 57), a row (t, 58) passes, while (t, 57)
// and (t, 12) are excluded, and any later start time passes.
std::optional<QVector<TicketRow>> readTicketPage(const QSqlDatabase& db, const SqlCondition& condition,
                                                 const std::optional<TicketKey>& after, qint64 offset,
                                                 int limit) {
    QString where = QStringLiteral(" (") + condition.text + QLatin1Char(')');
    QVariantList values = condition.values;
    if (after) {
        // Written so the engine seeks straight to the key in the index on StartTime.
        where += QStringLiteral(" AND StartTime >= ? AND (StartTime > ? OR ID > ?)");
        values << after->startTime << after->startTime << after->id;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // LIMIT and OFFSET are bound last, after the key values, matching the placeholder order. The
    // offset counts from just after the key.
    if (!prepareWithCondition(query, selectTickets(where) + TicketOrder + QStringLiteral(" LIMIT ? OFFSET ?"),
                              values + QVariantList{limit, offset}) ||
        !query.exec())
        return std::nullopt;
    QVector<TicketRow> rows;
    rows.reserve(limit);
    while (query.next())
        rows.append(ticketRowFrom(query));
    return rows;
}

// Returns true also when the callback stopped early; false only when the statement could not run.
bool forEachTicket(const QSqlDatabase& db, const SqlCondition& condition,
                   const std::function<bool(const TicketRow&)>& callback) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!prepareWithCondition(query, selectTickets(condition.text) + TicketOrder, condition.values) ||
        !query.exec())
        return false;
    while (query.next()) {
        if (!callback(ticketRowFrom(query)))
            break;
    }
    return true;
}

} // namespace pabx
