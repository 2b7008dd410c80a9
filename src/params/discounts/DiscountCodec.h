#pragma once

#include "params/common/PeriodTimes.h"
#include "params/discounts/DiscountFields.h"

#include <QList>
#include <QString>
#include <optional>

// The discount periods on the wire, ff the two-digit field code, idx the period (four hex):
//   "CC78" ff idx value: one value set, and the switch's type-78 report of it; the value is
//   "00"/"01"/"02" for the period type, two hexadecimal pairs for a time, and four hexadecimal
//   digits for a percentage;
//   "CC76FF": extract, answered by one type-77 line per field, "CC77" ff + four characters not
//   read + one value per period 0, 1, 2, ... (four characters for a time, two otherwise).
namespace pabx {

inline const QString DiscountType = QStringLiteral("78");
inline const QString DiscountsType = QStringLiteral("77");
inline const QString DiscountsExtract = QStringLiteral("CC76FF");

// The period type that follows the one shown: 关 -> 时段1 -> 时段2 -> 关.
QString discountTypeLine(int period, const QString& shownType);
QString discountTimeLine(int period, const DiscountField& field, ClockTime time);
QString discountPercentLine(int period, const DiscountField& field, int percent);

// One value the switch reported, in its stored form.
struct DiscountReport {
    int period = 0;
    int code = 0;
    QVariant value;
    friend bool operator==(const DiscountReport&, const DiscountReport&) = default;
};
// A type-78 line; nothing for an unknown field, a short line or a number that is not hexadecimal.
std::optional<DiscountReport> decodeDiscount(const QString& line);
// A type-77 line: one report per complete value that can be read.
QList<DiscountReport> decodeDiscounts(const QString& line);

} // namespace pabx
