#pragma once

#include "support/TestFiles.h"
#include "tickets/BillRows.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>

// Database files as the tests prepare and inspect them, each through a connection of its own that
// is closed again before the code under test runs.
namespace pabx::test {

// An open connection to one file, closed and removed when it goes.
class FileConnection {
public:
    explicit FileConnection(const QString& path) : name_(QStringLiteral("test-file-%1").arg(++counter())) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~FileConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    bool exec(const QString& sql) const { return QSqlQuery(db()).exec(sql); }
    QVariant value(const QString& sql) const {
        QSqlQuery query(db());
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    QString name_;
};

inline qint64 billRows(const QString& path) {
    FileConnection file(path);
    return countRows(file.db(), QStringLiteral("Bill"));
}

inline QString integrity(const QString& path) {
    FileConnection file(path);
    return file.value(QStringLiteral("PRAGMA integrity_check")).toString();
}

// Adds tickets with the given callers in one transaction.
inline void addTickets(const QString& path, int count, const QString& callerPrefix = QStringLiteral("8")) {
    FileConnection file(path);
    file.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < count; ++i) {
        BillRow row;
        row.caller = callerPrefix + QString::number(i);
        addBillRow(file.db(), row);
    }
    file.exec(QStringLiteral("COMMIT"));
}

// The database as a crash leaves it: `count` tickets committed in its write-ahead log and not yet
// written into the file itself.
inline void addTicketsLeftInLog(const QString& path, int count) {
    QByteArray file;
    QByteArray log;
    QByteArray index;
    {
        FileConnection connection(path);
        connection.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        connection.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        for (int i = 0; i < count; ++i)
            addBillRow(connection.db(), BillRow{QStringLiteral("7%1").arg(i)});
        file = readFile(path);
        log = readFile(path + "-wal");
        index = readFile(path + "-shm");
    } // a clean close would fold the log in: put the files back as they were before it
    writeFile(path, file);
    writeFile(path + "-wal", log);
    writeFile(path + "-shm", index);
}

// Overwrites the first page of table Bill with junk: the file still opens and lists its tables,
// but its tickets are damaged.
inline void damageBillTable(const QString& path) {
    int page = 0;
    int pageSize = 0;
    {
        FileConnection file(path);
        file.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        page = file.value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Bill'")).toInt();
        pageSize = file.value(QStringLiteral("PRAGMA page_size")).toInt();
    }
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.seek(qint64(page - 1) * pageSize);
    file.write(QByteArray(pageSize, '\xA5'));
}

} // namespace pabx::test
