#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The CSV export of the extension view: the header line, then every row's displayed texts each
// followed by a comma, lines ending in CR LF, in the Chinese ANSI code page (GBK).
namespace pabx {

enum class ExtExportResult { Written, Locked, Failed };

// The proposed file name: "导出用户参数" + month-day-year.
QString extExportFileName(const QDate& date);
// Creates (or replaces) the file. Locked when an existing file cannot be opened for writing
// (another program holds it).
ExtExportResult writeExtCsv(const QString& path, const QList<QStringList>& rows);

} // namespace pabx
