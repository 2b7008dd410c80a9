#pragma once

#include "params/grid/ParameterView.h"

#include <QList>
#include <QString>
#include <QStringList>

// The 55 columns of the extension view: header, width, the InsideExt field behind each, and how
// its stored text is shown; their balloon tips and the header line of the CSV export.
namespace pabx {

class ExtDirectory;

struct ExtColumnDef {
    QString header; // pieces joined by line feeds
    int widthTwips = 350;
    QString field;
};

const QList<ExtColumnDef>& extColumns();
// The fields of columns 1-54 in column order (column 0 is CsIndex).
QStringList extColumnFields();
// The 55 cell texts of a row: its CsIndex followed by the fields of extColumnFields().
QStringList extCellTexts(const QStringList& row, const ExtDirectory& directory);

// Balloon tip of a column; empty title and text for a column without one.
ColumnTip extColumnTip(int column);

// The first line of the CSV export (55 names, no trailing comma).
QString extCsvHeader();

} // namespace pabx
