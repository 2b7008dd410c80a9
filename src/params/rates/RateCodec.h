#pragma once

#include "params/rates/RateTable.h"

#include <QString>
#include <optional>

// One rate entry on the wire, the same 46 characters for the console's write ("CC7200") and
// delete ("CC7400") and for the switch's type-72 and type-74 lines:
//   "CC" type sub(2) prefix(16, "F"-filled) class(2) percent(2) firstSeconds(2) firstPrice(4)
//   nextSeconds(2) nextPrice(4) handFee(4) addFee(4)
// Numbers are two hexadecimal digits, amounts four (whole yuan and cents, two each).
namespace pabx {

inline const QString RateEntryType = QStringLiteral("72");
inline const QString RateRemovalType = QStringLiteral("74");
inline const QString RateExtractCommand = QStringLiteral("CC7000FF");
inline constexpr int RatePrefixWidth = 16;
inline constexpr int RateLineLength = 46;

// The 40 characters after "CC72"/"CC74" and the sub-field.
QString ratePayload(const RateRecord& record);
QString rateWriteLine(const RateRecord& record);
QString rateDeleteLine(const RateRecord& record);
// What a download sends for a record: its write while it waits to be written, its delete while it
// waits to be deleted, nothing while it is in step.
std::optional<QString> rateSyncLine(const RateRecord& record);

// The class field: the console sends the index in decimal ("10", "11"); a received field is read
// in decimal when it is, else in hexadecimal, so "0A"/"0B" are classes 10 and 11 as well.
// Nothing for a field that names no class.
std::optional<int> rateClassOf(const QString& field);
// A type-72 line as the fields the switch holds (no name, in step); nothing for a line that is
// short or has a field that cannot be read.
std::optional<RateRecord> decodeRateEntry(const QString& line);
// The prefix of a type-74 line; nothing for a short line.
std::optional<QString> decodeRateRemoval(const QString& line);

} // namespace pabx
