#pragma once

#include "params/grid/ParameterView.h"

#include <QList>
#include <QString>
#include <QStringList>

// The ten columns of the account view: header, width and the Account field behind each, how its
// stored text is shown, and their balloon tips.
namespace pabx {

class ExtDirectory;

struct AccountColumnDef {
    QString header;
    int widthTwips = 0;
    QString field;
};

const QList<AccountColumnDef>& accountColumns();
// The fields of columns 1-9 in column order (column 0 is CsIndex).
QStringList accountColumnFields();
// The ten cell texts of a row: its CsIndex followed by the fields of accountColumnFields().
QStringList accountCellTexts(const QStringList& row, const ExtDirectory& directory);
// A stored amount as the view shows it, with two decimals.
QString accountMoneyText(const QString& stored);

// Balloon tip of a column; empty title and text for a column without one.
ColumnTip accountColumnTip(int column);

} // namespace pabx
