#pragma once

#include <QString>
#include <optional>

// The two checks of typed values whose messages the operator sees. The *Problem functions only
// judge and give the message; CheckLength and CheckRange also show it (information icon).
namespace pabx {

// "参数只能在<min>到<max>之间": the message of a value outside its range.
QString RangeMessage(qint64 minimum, qint64 maximum);

// "该字符个数只能在<min>到<max>之间" when the text's character count is outside min..max.
std::optional<QString> LengthProblem(const QString& text, int minimum, int maximum);
// "参数只能在<min>到<max>之间" when the text's leading number, rounded to the nearest integer
// (halves to even), is outside min..max; a text without a number counts as 0.
std::optional<QString> RangeProblem(const QString& text, qint64 minimum, qint64 maximum);

bool CheckLength(const QString& text, int minimum, int maximum);
bool CheckRange(const QString& text, qint64 minimum, qint64 maximum);

} // namespace pabx
