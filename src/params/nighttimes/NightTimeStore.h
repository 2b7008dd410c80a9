#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The night-service times AutoTimes of Switch.Mdb: one delivered record per period (CsIndex
// 0-11); the console writes only the two times and never adds or removes records.
namespace pabx {

struct NightTimeRow {
    int period = 0;
    QString begin; // TimeBegin, "HH:MM" or "FFFF"
    QString end;   // TimeEnd
    QString info;  // CsInfo, shown only
};

QList<NightTimeRow> loadNightTimes(const QSqlDatabase& db);
// Sets the begin or end time of a period; false when there is no such period.
bool storeNightTime(const QSqlDatabase& db, int period, bool begin, const QString& time);

} // namespace pabx
