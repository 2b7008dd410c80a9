#pragma once

#include <QString>
#include <optional>

// The prefix lists on the wire. The kind travels as two digits ("00"-"07"), a number in a
// sixteen-character field filled with "F":
//   "CC52" kind number            add a number to an open list (kinds 0-5), 22 characters
//   "CC52" kind index(4) number   set an entry of a fixed list (kinds 6, 7), 26 characters
//   "CC51" kind "FF" / "CC51FFFF" extract one list / all lists (answered by type-52 lines)
//   "CC54" kind "FF" / "CC54FFFF" clear one list / all lists (answered by a type-54 line)
// The switch reports a number or an entry in the form of the setting (type 52) and a clearing
// as "CC54" + its kind or "FF" (type 54).
namespace pabx {

inline const QString PrefixEntryType = QStringLiteral("52");
inline const QString PrefixClearType = QStringLiteral("54");
inline constexpr int PrefixNumberWidth = 16;

QString addNumberLine(int kind, const QString& number);
// index: the entry counted from 0.
QString setEntryLine(int kind, int index, const QString& number);
// kind PrefixKind::All for every list.
QString extractLine(int kind);
QString clearLine(int kind);

// A type-52 line: the list, for a fixed list its entry (CsIndex, counted from 1), and the number
// without its fill (one blank when it holds none).
struct PrefixReport {
    int kind = 0;
    int index = 0;
    QString number;
    friend bool operator==(const PrefixReport&, const PrefixReport&) = default;
};
// Nothing for a line too short for its kind, a kind that names no list or an index that is not
// hexadecimal.
std::optional<PrefixReport> decodePrefixEntry(const QString& line);
// The list a type-54 report names, or an extract or clear command: its kind, PrefixKind::All for
// "F"; nothing when it names no list.
std::optional<int> decodeListKind(const QString& line);

} // namespace pabx
