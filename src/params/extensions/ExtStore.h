#pragma once

#include "params/common/IndexedRows.h"

// The table InsideExt of Switch.Mdb: one row per extension port, keyed by CsIndex.
namespace pabx {

inline const QString ExtTable = QStringLiteral("InsideExt");

using ExtFieldValue = FieldValue;
using ExtRowUpdate = RowUpdate;

inline bool extRowExists(const QSqlDatabase& db, int port) {
    return indexedRowExists(db, ExtTable, port);
}
inline std::optional<QString> extFieldValue(const QSqlDatabase& db, int port, const QString& field) {
    return indexedField(db, ExtTable, port, field);
}
inline void storeExtFields(const QSqlDatabase& db, const QList<ExtRowUpdate>& updates) {
    storeIndexedFields(db, ExtTable, updates);
}
inline QList<QStringList> extRows(const QSqlDatabase& db, const QStringList& fields, int first, int last) {
    return indexedRows(db, ExtTable, fields, first, last);
}

} // namespace pabx
