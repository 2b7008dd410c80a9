/*
 * Database access for wake-ups over two tables: InsideExt, with one row per port holding its
 * number and wake fields, and the WakeRecord log. storeWakeReport applies one report from the
 * switch in a single transaction: it updates the port's wake fields, appends a log row and returns
 * that row with its new id. The other functions read ports whose wake time is not 'FFFF', log ids
 * after a given rowid, the log size, and rows in a rowid range; WakeRecordModel pages through the
 * log with the last three. Failed queries come back as nothing, an empty list or 0 rather than as
 * errors.
 */
#include "wakeup/WakeRecordStore.h"

#include "link/Codecs.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

// The number the port has now; nothing when the port has no row.
std::optional<QString> numberOfPort(const QSqlDatabase& db, int port) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT CsCode FROM InsideExt WHERE CsIndex = ?"));
    query.addBindValue(port);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool updateWakeFields(const QSqlDatabase& db, const WakeReport& report) {
    QSqlQuery query(db);
    // When no days are left, the wake time is reset to NoWakeTime together with the type.
    // Otherwise only CsWakeType changes.
    if (report.noDaysLeft()) {
        query.prepare(
            QStringLiteral("UPDATE InsideExt SET CsWakeType = ?, CsWakeTime = ? WHERE CsIndex = ?"));
        query.addBindValue(report.daysLeft);
        query.addBindValue(NoWakeTime);
    } else {
        query.prepare(QStringLiteral("UPDATE InsideExt SET CsWakeType = ? WHERE CsIndex = ?"));
        query.addBindValue(report.daysLeft);
    }
    // The port is bound last in both branches, matching the final placeholder of either statement.
    query.addBindValue(report.port);
    return query.exec();
}

std::optional<qint64> insertRecord(const QSqlDatabase& db, const WakeRecordRow& row) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO WakeRecord (CsWakeType, CsTime, CsIndex, CsCode, CsWakeTime) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(row.code);
    query.addBindValue(row.time);
    query.addBindValue(row.port);
    query.addBindValue(row.number);
    query.addBindValue(row.wakeTime);
    if (!query.exec())
        return std::nullopt;
    // lastInsertId gives the new row's rowid, which later becomes the row's id in the model.
    return query.lastInsertId().toLongLong();
}

WakeRecordRow recordOf(const QSqlQuery& query) {
    // The value order follows the SELECT in wakeRecordRows: rowid, CsWakeType, CsTime, CsIndex,
    // CsCode, CsWakeTime.
    return {query.value(0).toLongLong(), query.value(1).toInt(),    query.value(2).toString(),
            query.value(3).toInt(),      query.value(4).toString(), query.value(5).toString()};
}

} // namespace

std::optional<int> wakePortOfNumber(const QSqlDatabase& db, const QString& number) {
    // A blank number is never looked up. When several ports share a number, the one with the
    // lowest CsIndex is returned.
    if (number.trimmed().isEmpty())
        return std::nullopt;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT CsIndex FROM InsideExt WHERE CsCode = ? ORDER BY CsIndex LIMIT 1"));
    query.addBindValue(number);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

std::optional<WakeRecordRow> storeWakeReport(const QSqlDatabase& db, const WakeReport& report,
                                             const QDateTime& at) {
    // transaction, commit and rollback need a non-const handle, so a copy is taken; it refers to
    // the same connection as db.
    QSqlDatabase connection = db;
    if (!connection.transaction())
        return std::nullopt;
    // A port with no InsideExt row is still logged, with an empty number, and its wake fields are
    // left untouched.
    const std::optional<QString> number = numberOfPort(db, report.port);
    WakeRecordRow row{0,
                      report.result,
                      at.toString(WakeRecordTimeFormat),
                      report.port,
                      number.value_or(QString()),
                      cnvPABXWakeTime(report.wakeTime)};
    // When the port has no row, nothing needs updating, so the insert goes ahead. A failed update
    // skips the insert.
    const bool fieldsStored = !number || updateWakeFields(db, report);
    const std::optional<qint64> id = fieldsStored ? insertRecord(db, row) : std::nullopt;
    // A failed update, insert or commit rolls everything back, so a port change never stands
    // without its log row.
    if (!id || !connection.commit()) {
        connection.rollback();
        return std::nullopt;
    }
    // The 0 placeholder is replaced by the real rowid before the row is returned.
    row.id = *id;
    return row;
}

bool clearWakeRecords(const QSqlDatabase& db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("DELETE FROM WakeRecord"));
}

QList<WakeUser> wakeUsers(const QSqlDatabase& db) {
    QList<WakeUser> users;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Port numbers are trimmed as they are read.
    if (!query.exec(QStringLiteral(
            "SELECT CsIndex, CsCode, CsWakeTime FROM InsideExt WHERE CsWakeTime <> 'FFFF' ORDER BY CsIndex")))
        return users;
    while (query.next())
        users.append(
            {query.value(0).toInt(), query.value(1).toString().trimmed(), query.value(2).toString()});
    return users;
}

// Ids come back in rising rowid order, which is the order WakeRecordModel appends them in; it
// passes 0 to read them all.
QVector<qint64> wakeRecordIds(const QSqlDatabase& db, qint64 after) {
    QVector<qint64> ids;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid FROM WakeRecord WHERE rowid > ? ORDER BY rowid"));
    query.addBindValue(after);
    if (!query.exec())
        return ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    return ids;
}

qint64 wakeRecordCount(const QSqlDatabase& db) {
    QSqlQuery query(db);
    // A failed query counts as 0.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM WakeRecord")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

// The range is inclusive at both ends. Rows deleted inside it are simply absent, and record allows
// for that by searching for each id.
QVector<WakeRecordRow> wakeRecordRows(const QSqlDatabase& db, qint64 first, qint64 last) {
    QVector<WakeRecordRow> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT rowid, CsWakeType, CsTime, CsIndex, CsCode, CsWakeTime FROM WakeRecord "
                       "WHERE rowid >= ? AND rowid <= ? ORDER BY rowid"));
    query.addBindValue(first);
    query.addBindValue(last);
    if (!query.exec())
        return rows;
    while (query.next())
        rows.append(recordOf(query));
    return rows;
}

} // namespace pabx
