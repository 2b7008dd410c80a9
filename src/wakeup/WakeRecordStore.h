#pragma once

#include "wakeup/WakeWire.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The wake-up service's tables in Switch.Mdb: the log WakeRecord (owned here, one row per
// reported attempt, in the order of arrival: its rowid) and the wake-up fields CsWakeTime and
// CsWakeType of InsideExt. Every value is bound.
namespace pabx {

// One logged wake-up attempt.
struct WakeRecordRow {
    qint64 id = 0;    // rowid: the order of arrival
    int code = 0;     // CsWakeType: the switch's result code
    QString time;     // CsTime: when the report arrived
    int port = 0;     // CsIndex
    QString number;   // CsCode: the extension's number then (empty when the port had no row)
    QString wakeTime; // CsWakeTime: as cnvPABXWakeTime shows it
    bool failed() const { return code != WakeSucceededCode; }
};

// An extension with a wake-up set.
struct WakeUser {
    int port = 0;
    QString number;
    QString wakeTime; // four characters as stored
};

// How CsTime is written.
inline const QString WakeRecordTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The port of the first extension (lowest port) with exactly this number; nothing for a blank
// number or one no extension has.
std::optional<int> wakePortOfNumber(const QSqlDatabase& db, const QString& number);

// One report: the extension's wake-up fields (days left; no time when none are left) when the
// port has a row, and the log row, in one transaction. The row logged, or nothing when the
// database refused (then nothing is changed).
std::optional<WakeRecordRow> storeWakeReport(const QSqlDatabase& db, const WakeReport& report,
                                             const QDateTime& at);

// "Delete From WakeRecord"; false when the database refused.
bool clearWakeRecords(const QSqlDatabase& db);

// The extensions whose CsWakeTime is not "FFFF", in port order.
QList<WakeUser> wakeUsers(const QSqlDatabase& db);

// The ids of the log rows after `after`, in order.
QVector<qint64> wakeRecordIds(const QSqlDatabase& db, qint64 after = 0);
// Number of log rows.
qint64 wakeRecordCount(const QSqlDatabase& db);
// The log rows with ids first..last, in order.
QVector<WakeRecordRow> wakeRecordRows(const QSqlDatabase& db, qint64 first, qint64 last);

} // namespace pabx
