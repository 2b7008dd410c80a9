#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The local copies of the switch's eight prefix lists in Switch.Mdb: the six open lists (kinds
// 0-5) in HeadNumber, one record per number; the abbreviated-dialling table (kind 6) in
// HeadDisplace and the blacklist (kind 7) in HeadDisplace1, one delivered record per entry, which
// is set or emptied (" ") but never added or removed.
namespace pabx {

namespace PrefixKind {
inline constexpr int Abbreviated = 6;
inline constexpr int Blacklist = 7;
inline constexpr int Count = 8;
// Every list at once, in the extract and clear commands and the switch's clear report.
inline constexpr int All = -1;
} // namespace PrefixKind

// Kinds 6 and 7: fixed tables of numbered entries.
bool isEntryKind(int kind);

// An entry's number when it holds none.
inline const QString EmptyEntry = QStringLiteral(" ");

struct PrefixEntry {
    int index = 0; // CsIndex, counted from 1
    QString number;
    friend bool operator==(const PrefixEntry&, const PrefixEntry&) = default;
};

// The numbers of an open list in the order the table returns them.
QStringList loadNumbers(const QSqlDatabase& db, int kind);
bool numberListed(const QSqlDatabase& db, int kind, const QString& number);
// Adds a number to an open list unless it is listed already.
bool addNumber(const QSqlDatabase& db, int kind, const QString& number);
// Empties an open list (All: every open list).
bool clearNumbers(const QSqlDatabase& db, int kind);

// The entries of a fixed table by their number.
QList<PrefixEntry> loadEntries(const QSqlDatabase& db, int kind);
// Sets the number of an entry; false when the table has no such entry.
bool setEntry(const QSqlDatabase& db, int kind, int index, const QString& number);
// Empties every entry of a fixed table.
bool clearEntries(const QSqlDatabase& db, int kind);

} // namespace pabx
