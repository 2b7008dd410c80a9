#pragma once

#include <QString>
#include <optional>

class QSqlDatabase;

namespace pabx {

// Where a dialled number goes: the place name and ticket class stored with its ticket.
struct Destination {
    QString name;
    int ticketClass = 0;
    friend bool operator==(const Destination&, const Destination&) = default;
};

// At most this many leading characters of a dialled number are compared with the prefixes.
inline constexpr int DestPrefixDigits = 10;

// The destination of a dialled number (as received: star and hash as B and C) by the longest
// prefix of at most ten characters found in the table Dest, compared as the prefixes were always
// matched (letter case ignored, no wildcards); among rows with the same prefix the one stored
// first wins. "市话默认" with class 5 when no prefix matches. Reads Dest afresh on every call, so
// an edit of the table counts from the next ticket on. Nothing when the table cannot be read.
std::optional<Destination> LookupDest(const QSqlDatabase& switchDb, const QString& number);

} // namespace pabx
