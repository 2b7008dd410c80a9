#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The destination prefix table Dest of Switch.Mdb, which gives every stored ticket its place
// name and class. It lives only on the computer: every change is written at once. A prefix
// locates the first record that carries it.
namespace pabx {

struct DestRecord {
    QString prefix; // csPre
    QString place;  // csDest
    int type = 0;   // csType, index into TicketClassNames
    friend bool operator==(const DestRecord&, const DestRecord&) = default;
};

// The prefixes whose text cannot be changed or deleted: "0", "00", "B", "C", "D".
bool isDefaultPrefix(const QString& prefix);

// The index of a class name in TicketClassNames as decimal text; "10" for an unknown name.
QString GetTicketHeadTypeToNum(const QString& className);

// Every record in the order the table returns them.
QList<DestRecord> loadDest(const QSqlDatabase& db);
bool destExists(const QSqlDatabase& db, const QString& prefix);
bool insertDest(const QSqlDatabase& db, const DestRecord& record);
bool renameDestPrefix(const QSqlDatabase& db, const QString& prefix, const QString& newPrefix);
bool setDestPlace(const QSqlDatabase& db, const QString& prefix, const QString& place);
bool setDestType(const QSqlDatabase& db, const QString& prefix, int type);
bool deleteDest(const QSqlDatabase& db, const QString& prefix);

} // namespace pabx
