/*
 * Produces the extension export. The file name is the export stem plus the date as month-day-year.
 * The body is a GBK-encoded CSV: a header, then one line per row, each ending in CR LF. It is
 * written over any earlier file.
 */
#include "params/ExtExport.h"

#include "core/Gbk.h"
#include "params/ExtColumns.h"
#include "params/ExtTexts.h"

#include <QFile>

namespace pabx {

namespace {
const QString LineEnd = QStringLiteral("\r\n");
}

QString extExportFileName(const QDate& date) {
    return ExtText::ExportFileStem + date.toString(QStringLiteral("MM-dd-yyyy"));
}

QByteArray extCsv(const QList<QStringList>& rows) {
    QString text = extCsvHeader() + LineEnd;
    for (const QStringList& row : rows)
        text += extCsvLine(row) + LineEnd;
    return toGbk(text);
}

ExtExportResult writeExtCsv(const QString& path, const QList<QStringList>& rows) {
    QFile file(path);
    // Checked before opening, so a failed open of an existing file reads as Locked and a failed
    // open of a new file as Failed.
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return existed ? ExtExportResult::Locked : ExtExportResult::Failed;
    const QByteArray bytes = extCsv(rows);
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError ? ExtExportResult::Written
                                                           : ExtExportResult::Failed;
}

} // namespace pabx
