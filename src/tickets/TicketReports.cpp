/*
 * Builds the two printed reports and the Print table that the summary report draws on, reading
 * through a second, read-only SQLite connection. A ReportConnection registers that connection when
 * constructed, opens it in open(), and closes and unregisters it when destroyed. fillPrintTable
 * reads the per-caller totals on the report connection and writes them into Print on the bill
 * connection in one transaction; buildSummaryReport later reads Print back. buildTicketReport
 * reads Bill directly. Each failure the code detects is returned as a ReportError holding the
 * database's description and native code.
 */
#include "tickets/TicketReports.h"

#include "link/Codecs.h"
#include "tickets/PrintTable.h"
#include "tickets/ReportFormat.h"
#include "tickets/TicketFilter.h"
#include "tickets/TicketSql.h"
#include "tickets/TicketStatistics.h"
#include "tickets/TicketTexts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

// Every ReportConnection registers under this one name, and its destructor removes the connection
// by that same name.
const QString ReportConnectionName = QStringLiteral("billReport");

// Prefers the driver's own message and falls back to Qt's general text when the driver gave none.
ReportError errorOf(const QSqlError& error) {
    return {error.databaseText().isEmpty() ? error.text() : error.databaseText(), error.nativeErrorCode()};
}

// Runs one unprepared statement on the given query, which callers reuse from one statement to the
// next.
std::optional<ReportError> execute(QSqlQuery& query, const QString& statement) {
    if (!query.exec(statement))
        return errorOf(query.lastError());
    return std::nullopt;
}

// Both reports get the same header lines. The print date comes from the caller's `today` instead
// of the clock.
void setHeaderTexts(TableReport& report, const TicketFilter& filter, const QDate& today) {
    report.timeLimit = TimeLimitText(filter);
    report.printDate = PrintDateText(today);
}

} // namespace

QString ReportError::text() const {
    return TicketText::PrintErrorTemplate.arg(description, number);
}

// Only registers the connection, so a bad path shows up as the error from open() rather than here.
// QSQLITE_BUSY_TIMEOUT is in milliseconds, so a read blocked by the console's write lock waits up
// to one second before failing.
ReportConnection::ReportConnection(const QString& billPath) : name_(ReportConnectionName) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(billPath);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
}

ReportConnection::~ReportConnection() {
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

std::optional<ReportError> ReportConnection::open() {
    QSqlDatabase db = database();
    if (!db.open())
        return errorOf(db.lastError());
    return std::nullopt;
}

// Passing false hands out the handle without opening it, so open() must have succeeded first or
// every query on it fails.
QSqlDatabase ReportConnection::database() const {
    return QSqlDatabase::database(name_, false);
}

// The order matters. The Print schema is ensured on the bill connection, totals are read on the
// report connection, and every caller's length is checked before anything is written. Only then
// are the rows replaced.
std::optional<ReportError> fillPrintTable(const QSqlDatabase& billDb, const QSqlDatabase& reportDb,
                                          const SqlCondition& condition) {
    QSqlQuery query(billDb);
    // The schema statements run outside the transaction and stop at the first one that fails.
    for (const QString& statement : printTableSchema()) {
        if (auto error = execute(query, statement))
            return error;
    }

    QSqlError readError;
    // Read on the report connection, so the totals cover only rows the bill connection has
    // committed.
    const std::optional<QVector<CallerTotals>> totals = callerTotals(reportDb, condition, &readError);
    if (!totals)
        return errorOf(readError);
    for (const CallerTotals& row : *totals) {
        // Checked before the transaction starts, so one caller longer than PrintCallerLength
        // leaves Print exactly as it was.
        if (row.caller.size() > PrintCallerLength)
            return ReportError{TicketText::FieldTooSmall, TicketText::FieldTooSmallNumber};
    }

    // A copy sharing the same connection, needed because transaction() and commit() cannot be
    // called on the const reference.
    QSqlDatabase db = billDb;
    if (!db.transaction())
        return errorOf(db.lastError());
    // The DELETE and the inserts share one transaction, so Print ends up either fully replaced or
    // unchanged.
    std::optional<ReportError> error = execute(query, QStringLiteral("DELETE FROM Print"));
    if (!error) {
        // Prepared once and rebound for each row; the addBindValue order follows the column list.
        // Duration is stored as SecondsToHms text and money as a double.
        query.prepare(
            QStringLiteral("INSERT INTO Print (主叫, 话单条数, 合计时长, 合计金额) VALUES (?, ?, ?, ?)"));
        for (const CallerTotals& row : *totals) {
            query.addBindValue(row.caller);
            query.addBindValue(row.totals.count);
            query.addBindValue(SecondsToHms(row.totals.seconds));
            query.addBindValue(row.totals.money.toDouble());
            if (!query.exec()) {
                error = errorOf(query.lastError());
                break;
            }
        }
    }
    // Rolls back on any error, including a failed commit. The first error is kept, and a commit
    // error is reported only when nothing failed before it.
    if (error || !db.commit()) {
        if (!error)
            error = errorOf(db.lastError());
        db.rollback();
    }
    return error;
}

std::optional<ReportError> buildTicketReport(const QSqlDatabase& reportDb, const SqlCondition& condition,
                                             const TicketFilter& filter, const QDate& today,
                                             TableReport* report) {
    QSqlQuery query(reportDb);
    query.setForwardOnly(true);
    // The condition text is glued straight after WHERE, so it must begin with a space. On failure
    // the report is returned untouched.
    if (!prepareWithCondition(
            query,
            QStringLiteral("SELECT ID,Caller,Recver,Dest,StartTime,Inf,Total FROM Bill WHERE") +
                condition.text + TicketOrder,
            condition.values) ||
        !query.exec())
        return errorOf(query.lastError());

    report->title = TicketText::TicketReportTitle;
    // One column per selected field, in SELECT order.
    report->columns = {
        {QStringLiteral("流水号"), 8, Qt::AlignCenter},    {QStringLiteral("主叫号码"), 10, Qt::AlignCenter},
        {QStringLiteral("被叫号码"), 16, Qt::AlignLeft},   {QStringLiteral("被叫地名"), 14, Qt::AlignLeft},
        {QStringLiteral("始话时间"), 20, Qt::AlignCenter}, {QStringLiteral("通话时长"), 10, Qt::AlignCenter},
        {QStringLiteral("话费"), 12, Qt::AlignRight},
    };
    setHeaderTexts(*report, filter, today);
    // Rows are cleared so that a reused report keeps none of its previous rows.
    report->rows.clear();
    while (query.next()) {
        // Only Total is reformatted, through YuanText. The other fields show their stored text.
        report->rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                             query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                             YuanText(query.value(6).toDouble())});
    }
    return std::nullopt;
}

// Print is read without any condition, so it holds whatever the last successful fillPrintTable
// committed; run that first for the same filter.
std::optional<ReportError> buildSummaryReport(const QSqlDatabase& reportDb, const TicketFilter& filter,
                                              const QDate& today, TableReport* report) {
    QSqlQuery query(reportDb);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT 主叫,话单条数,合计时长,合计金额 FROM Print ORDER BY 主叫")))
        return errorOf(query.lastError());

    report->title = TicketText::SummaryReportTitle;
    // All four columns get the same width weight.
    report->columns = {
        {QStringLiteral("主叫"), 1, Qt::AlignCenter},
        {QStringLiteral("话单条数"), 1, Qt::AlignRight},
        {QStringLiteral("合计时长"), 1, Qt::AlignCenter},
        {QStringLiteral("合计金额"), 1, Qt::AlignRight},
    };
    setHeaderTexts(*report, filter, today);
    report->rows.clear();
    while (query.next()) {
        report->rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                             YuanText(query.value(3).toDouble())});
    }
    return std::nullopt;
}

} // namespace pabx
