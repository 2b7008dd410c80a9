#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace pabx {

// The given fields of the rows first..last (by CsIndex) of a port table (InsideExt, TrkPara,
// Account), in CsIndex order, each row as texts (null as empty) preceded by its CsIndex. Table
// and field names come from the console's own tables, never from outside; the bounds are bound.
QList<QStringList> portRows(const QSqlDatabase& db, const QString& table, const QStringList& fields,
                            int first, int last);

} // namespace pabx
