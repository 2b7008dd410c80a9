#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The CSV export of a parameter view: the view's header line, then every row's displayed texts
// each followed by a comma, lines ending in CR LF, in the Chinese ANSI code page (GBK), written
// by the one CSV writer of the console.
namespace pabx {

class FlexGrid;

enum class CsvExportResult { Written, Locked, Failed };

inline const QString ExportButtonText = QStringLiteral("参数导出");
inline const QString ExportFilter = QStringLiteral("Excel文件 (*.csv)");
inline const QString ExportLocked = QStringLiteral("文件已打开，不能保存！");
// The status bar notice after an export.
inline QString ExportedNotice(const QString& rows, const QString& path) {
    return QStringLiteral("已导出 %1 行参数到 %2").arg(rows, path);
}

// The proposed file name: the view's stem followed by the date as month-day-year.
QString exportFileName(const QString& stem, const QDate& date);
// Creates (or replaces) the file. Locked when an existing file cannot be opened for writing
// (another program holds it).
CsvExportResult writeGridCsv(const QString& path, const QString& header, const QList<QStringList>& rows);
// Writes the grid's data rows under the header to the path the save dialog gave (empty: cancelled,
// nothing is written); a locked file is reported, any other failure ends the export silently.
void exportGrid(const QString& path, const QString& header, const FlexGrid& grid);

// The save dialog of the exports; a chosen name without the suffix gets ".csv". Empty when
// cancelled.
QString askExportPath(const QString& proposed, QWidget* parent);

} // namespace pabx
