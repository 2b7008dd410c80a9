#include "tickets/CsvExport.h"

#include "core/Gbk.h"
#include "tickets/TicketRow.h"
#include "tickets/TicketSql.h"

namespace pabx {

namespace {
// Text gathered before it is encoded and written.
constexpr qsizetype FlushSize = 1 << 16;
const QString CalledPrefix = QStringLiteral("'");
} // namespace

CsvWriter::CsvWriter(const QString& path) : file_(path) {}

bool CsvWriter::open() {
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void CsvWriter::writeLine(const QStringList& cells) {
    for (const QString& cell : cells) {
        pending_ += cell;
        pending_ += QLatin1Char(',');
    }
    pending_ += QLatin1String("\r\n");
    if (pending_.size() >= FlushSize)
        flush();
}

void CsvWriter::flush() {
    const QByteArray bytes = toGbk(pending_);
    if (file_.write(bytes) != bytes.size())
        failed_ = true;
    pending_.clear();
}

bool CsvWriter::commit() {
    flush();
    if (failed_) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}

ExportResult exportTicketList(const QString& path, const QSqlDatabase& db, const SqlCondition& condition) {
    CsvWriter csv(path);
    if (!csv.open())
        return ExportResult::FileNotWritable;
    QStringList cells = TicketGridHeaders();
    cells[TicketColumn::Called].prepend(CalledPrefix);
    csv.writeLine(cells);
    const bool read = forEachTicket(db, condition, [&](const TicketRow& row) {
        for (int c = 0; c < TicketColumn::Count; ++c)
            cells[c] = ticketCellText(row, c);
        cells[TicketColumn::Called].prepend(CalledPrefix);
        csv.writeLine(cells);
        return true;
    });
    if (!read)
        return ExportResult::ReadFailed; // the unfinished file is discarded with the writer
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
