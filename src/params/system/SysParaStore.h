#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The table SysPara of Switch.Mdb: one delivered record per parameter; the console writes only
// CsValue and never adds or removes records.
namespace pabx {

struct SysParaRecord {
    int csIndex = 0;
    QString info;
    QString value;
    QString define;
};

// Every record, by CsIndex.
QList<SysParaRecord> loadSysPara(const QSqlDatabase& db);
// CsValue of a record; nothing when there is no such record.
std::optional<QString> sysParaValue(const QSqlDatabase& db, int csIndex);
// Sets CsValue of a record; false when there is no such record.
bool storeSysParaValue(const QSqlDatabase& db, int csIndex, const QString& value);

} // namespace pabx
