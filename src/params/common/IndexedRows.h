#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The port tables of Switch.Mdb (InsideExt, TrkPara, Account): one row per port, keyed by
// CsIndex. Table and field names come from the console's own tables, never from outside; every
// value is bound.
namespace pabx {

struct FieldValue {
    QString field;
    QVariant value;
    friend bool operator==(const FieldValue&, const FieldValue&) = default;
};

// One port's new field values.
struct RowUpdate {
    int port = 0;
    QList<FieldValue> fields;
};

bool indexedRowExists(const QSqlDatabase& db, const QString& table, int port);
// A field of a port as text (null as empty); nothing when the port has no row.
std::optional<QString> indexedField(const QSqlDatabase& db, const QString& table, int port,
                                    const QString& field);
// Writes the fields of the ports that have a row, in one transaction; ports without a row are
// left alone.
void storeIndexedFields(const QSqlDatabase& db, const QString& table, const QList<RowUpdate>& updates);
// The given fields of the ports first..last in port order, each row as texts (null as empty),
// preceded by the port.
QList<QStringList> indexedRows(const QSqlDatabase& db, const QString& table, const QStringList& fields,
                               int first, int last);

} // namespace pabx
