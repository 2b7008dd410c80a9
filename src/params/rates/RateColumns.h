#pragma once

#include "params/rates/RateTable.h"

#include <QString>
#include <QStringList>
#include <optional>

// The columns of the rate view: what each shows of a record, which typed texts it takes and how
// such a text sets the record's field. The view keeps a new row's values in its cells until the
// row's prefix is entered, so a record is built from the cells with the same rules.
namespace pabx {

namespace RateColumn {
inline constexpr int Index = 0;
inline constexpr int Prefix = 1;
inline constexpr int Name = 2;
inline constexpr int Class = 3;
inline constexpr int FirstSeconds = 4;
inline constexpr int FirstPrice = 5;
inline constexpr int NextSeconds = 6;
inline constexpr int NextPrice = 7;
inline constexpr int HandFee = 8;
inline constexpr int AddFee = 9;
inline constexpr int AddPercent = 10;
inline constexpr int State = 11;
inline constexpr int Count = 12;
} // namespace RateColumn

inline constexpr int RateMaxPrefixLength = 16;

// What a cell shows of the record's field.
QString rateCellText(const RateRecord& record, int column);
// The cells of a record's grid row, its position in column 0.
QStringList rateRowTexts(const RateRecord& record, int position);
// The cells of a row added by the operator, before anything is entered.
QStringList newRateRowTexts(int position);

// The message for a text typed (or shown) in a column that its field cannot take: a prefix of
// 1-16 digits, seconds and percentage 0-255 in whole numbers (a "%" after the percentage), amounts
// 0.00-255.99 with at most two decimals, a class by its name. Nothing when it fits.
std::optional<QString> rateInputProblem(int column, const QString& text);
// Sets the column's field from a text that has no problem; other columns leave the record alone.
void setRateField(RateRecord& record, int column, const QString& text);

// The index of a rate class name as decimal text; "12" for a name that is no class.
QString GetHeadTypeToNum(const QString& className);

} // namespace pabx
