#pragma once

#include "tickets/SqlCondition.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QSqlDatabase;

namespace pabx {

enum class ExportResult {
    Written,
    FileNotWritable, // the file cannot be created or written
    ReadFailed,      // the tickets could not be read; no file is written
};

// The ticket list of the condition, every ticket and not only those on screen: the grid's header
// line, then one line per ticket with the grid's texts; every called number (and its header) has
// a leading "'" so that a spreadsheet keeps it as text.
ExportResult exportTicketList(const QString& path, const QSqlDatabase& db, const SqlCondition& condition);
// Rows of a grid as shown, the header row first.
ExportResult exportGrid(const QString& path, const QVector<QStringList>& rows);

} // namespace pabx
