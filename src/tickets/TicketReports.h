#pragma once

#include "tickets/PrintTable.h"
#include "tickets/SqlCondition.h"
#include "tickets/TableReport.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace pabx {

struct TicketFilter;

// Why a report could not be made, as the operator is told: "错误描述：…" and "错误代码：…".
struct ReportError {
    QString description;
    QString number;
    QString text() const;
};

// The second connection to the ticket database through which the reports read their rows:
// read-only, open for the life of the object. It sees every row the console's own connection
// has committed.
class ReportConnection {
public:
    explicit ReportConnection(const QString& billPath);
    ~ReportConnection();
    ReportConnection(const ReportConnection&) = delete;
    ReportConnection& operator=(const ReportConnection&) = delete;

    std::optional<ReportError> open();
    QSqlDatabase database() const;

private:
    QString name_;
};

// Replaces the rows of Print (created when missing) with the totals per calling number of the
// condition, read on the report connection. A calling number longer than the table holds stops
// it with Print left as it was.
std::optional<ReportError> fillPrintTable(const QSqlDatabase& billDb, const QSqlDatabase& reportDb,
                                          const SqlCondition& condition);

// The ticket list "详细话单表" of the condition, read on the report connection.
std::optional<ReportError> buildTicketReport(const QSqlDatabase& reportDb, const SqlCondition& condition,
                                             const TicketFilter& filter, const QDate& today,
                                             TableReport* report);
// The totals "分机话费汇总表" as they stand in Print, read on the report connection.
std::optional<ReportError> buildSummaryReport(const QSqlDatabase& reportDb, const TicketFilter& filter,
                                              const QDate& today, TableReport* report);

} // namespace pabx
