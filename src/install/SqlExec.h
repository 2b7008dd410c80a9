#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <stdexcept>

// Statement helpers for building a fresh database file: any failure ends the build by throwing
// SqlError, which the installer turns into its error message.
namespace pabx::install {

class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

void execAll(const QSqlDatabase& db, const QStringList& statements);

// Inserts rows into one table through one prepared statement with bound values.
class RowInserter {
public:
    RowInserter(const QSqlDatabase& db, const QString& table, const QStringList& columns);
    void insert(const QVariantList& values);

private:
    QString table_;
    qsizetype columnCount_;
    QSqlQuery query_;
};

} // namespace pabx::install
