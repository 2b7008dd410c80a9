#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The table InsideExt of Switch.Mdb: one row per extension port, keyed by CsIndex. Field names
// come from the console's own tables, never from outside; every value is bound.
namespace pabx {

struct ExtFieldValue {
    QString field;
    QVariant value;
    friend bool operator==(const ExtFieldValue&, const ExtFieldValue&) = default;
};

// One port's new field values.
struct ExtRowUpdate {
    int port = 0;
    QList<ExtFieldValue> fields;
};

bool extRowExists(const QSqlDatabase& db, int port);
// A field of a port as text (null as empty); nothing when the port has no row.
std::optional<QString> extFieldValue(const QSqlDatabase& db, int port, const QString& field);
// Writes the fields of the ports that have a row, in one transaction; ports without a row are
// left alone.
void storeExtFields(const QSqlDatabase& db, const QList<ExtRowUpdate>& updates);
// The given fields of the ports first..last in port order, each row as texts (null as empty),
// preceded by the port.
QList<QStringList> extRows(const QSqlDatabase& db, const QStringList& fields, int first, int last);

} // namespace pabx
