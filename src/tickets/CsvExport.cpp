/*
 * Writes tickets or grid rows to a CSV file through CsvWriter, committing the file only after
 * every line has been written.
 */
#include "tickets/CsvExport.h"

#include "core/CsvWriter.h"
#include "tickets/TicketRow.h"
#include "tickets/TicketSql.h"

namespace pabx {

namespace {
const QString CalledPrefix = QStringLiteral("'");
} // namespace

ExportResult exportTicketList(const QString& path, const QSqlDatabase& db, const SqlCondition& condition) {
    CsvWriter csv(path);
    if (!csv.open())
        return ExportResult::FileNotWritable;
    QStringList cells = TicketGridHeaders();
    // The header cell takes the same prefix as every data cell in that column.
    cells[TicketColumn::Called].prepend(CalledPrefix);
    csv.writeLine(cells);
    const bool read = forEachTicket(db, condition, [&](const TicketRow& row) {
        // cells is reused for each row; all Count cells are overwritten, then the called cell
        // takes its prefix again.
        for (int c = 0; c < TicketColumn::Count; ++c)
            cells[c] = ticketCellText(row, c);
        cells[TicketColumn::Called].prepend(CalledPrefix);
        csv.writeLine(cells);
        return true;
    });
    if (!read)
        return ExportResult::ReadFailed; // the unfinished file is discarded with the writer
    // A failed commit is reported as FileNotWritable, the same as a failed open.
    return csv.commit() ? ExportResult::Written : ExportResult::FileNotWritable;
}

ExportResult exportGrid(const QString& path, const QVector<QStringList>& rows) {
    CsvWriter csv(path);
    if (!csv.open())
        return ExportResult::FileNotWritable;
    for (const QStringList& row : rows)
        csv.writeLine(row);
    return csv.commit() ? ExportResult::Written : ExportResult::FileNotWritable;
}

} // namespace pabx
