/*
 * Writes a grid's displayed texts to a CSV file and asks the operator for its path. exportGrid
 * collects every data row under the grid's header row and passes them to writeGridCsv.
 * writeGridCsv opens, writes and commits through CsvWriter and sorts any failure into Locked or
 * Failed. exportGrid then shows a message for a locked file, a status notice on success, and
 * nothing otherwise.
 */
#include "params/common/GridExport.h"

#include "core/CsvWriter.h"
#include "core/Prompter.h"
#include "core/StatusNotice.h"
#include "params/grid/FlexGrid.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace pabx {

namespace {
const QString CsvSuffix = QStringLiteral("csv");
}

QString exportFileName(const QString& stem, const QDate& date) {
    // Month and day take two digits and the year four. The date follows the stem with no separator
    // between them.
    return stem + date.toString(QStringLiteral("MM-dd-yyyy"));
}

CsvExportResult writeGridCsv(const QString& path, const QString& header, const QList<QStringList>& rows) {
    CsvWriter csv(path);
    if (!csv.open())
        return QFile::exists(path) ? CsvExportResult::Locked : CsvExportResult::Failed;
    csv.writeText(header);
    for (const QStringList& row : rows)
        csv.writeLine(row);
    return csv.commit() ? CsvExportResult::Written : CsvExportResult::Failed;
}

void exportGrid(const QString& path, const QString& header, const FlexGrid& grid) {
    if (path.isEmpty())
        return;
    QList<QStringList> rows;
    // Row 0 is the grid's own header row and is skipped; the header argument is written in its
    // place.
    for (int row = 1; row < grid.rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.cols(); ++column)
            cells.append(grid.text(row, column));
        rows.append(cells);
    }
    const CsvExportResult result = writeGridCsv(path, header, rows);
    if (result == CsvExportResult::Locked)
        showMessage(ExportLocked, MsgIcon::Information);
    else if (result == CsvExportResult::Written)
        showStatusNotice(ExportedNotice(groupedNumber(rows.size()), path));
}

QString askExportPath(const QString& proposed, QWidget* parent) {
    // Any other suffix keeps its name and gains ".csv", so "list.txt" becomes "list.txt.csv";
    // ".CSV" is kept as typed.
    QString path = QFileDialog::getSaveFileName(parent, QString(), proposed, ExportFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(CsvSuffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + CsvSuffix;
    return path;
}

} // namespace pabx
