#pragma once

#include "params/grid/ParameterView.h"

#include <QList>
#include <QString>
#include <QStringList>

// The 32 columns of the trunk view: header, width and the TrkPara field behind each; their
// balloon tips and the header line of the CSV export.
namespace pabx {

class ExtDirectory;

struct TrkColumnDef {
    QString header; // pieces joined by line feeds
    int widthTwips = 500;
    QString field;
};

const QList<TrkColumnDef>& trkColumns();
// The fields of columns 1-31 in column order (column 0 is CsIndex).
QStringList trkColumnFields();
// The 32 cell texts of a row: its CsIndex followed by the fields of trkColumnFields(). Column 0
// counts trunks from 1.
QStringList trkCellTexts(const QStringList& row, const ExtDirectory& directory);

// Balloon tip of a column; empty title and text for a column without one.
ColumnTip trkColumnTip(int column);

// The first line of the CSV export (32 names, no trailing comma).
QString trkCsvHeader();

} // namespace pabx
