/*
 * Proposes the export file name and writes the CSV: header line, then one line per row, reporting
 * written, locked or failed.
 */
#include "params/extensions/ExtExport.h"

#include "core/CsvWriter.h"
#include "params/extensions/ExtColumns.h"
#include "params/extensions/ExtTexts.h"

#include <QFile>

namespace pabx {

QString extExportFileName(const QDate& date) {
    return ExtText::ExportFileStem + date.toString(QStringLiteral("MM-dd-yyyy"));
}

ExtExportResult writeExtCsv(const QString& path, const QList<QStringList>& rows) {
    CsvWriter csv(path);
    // An open failure on a file that already exists is taken as the file being held open
    // elsewhere.
    if (!csv.open())
        return QFile::exists(path) ? ExtExportResult::Locked : ExtExportResult::Failed;
    csv.writeText(extCsvHeader());
    for (const QStringList& row : rows)
        csv.writeLine(row);
    return csv.commit() ? ExtExportResult::Written : ExtExportResult::Failed;
}

} // namespace pabx
