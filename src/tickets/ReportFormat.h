#pragma once

#include <QDate>
#include <QString>

namespace pabx {

struct TicketFilter;

// A date as month-day-year with hyphens, "03-05-2024": the print date and the proposed export
// file names.
QString monthDayYear(const QDate& date);
// "打印日期:" and today's date.
QString PrintDateText(const QDate& today);
// The queried time range, "查询时段:2024/03/01 08:00:00 -> 2024/03/31 18:00:00", or
// "(不限时段）" when the time limit is off.
QString TimeLimitText(const TicketFilter& filter);
// Money with the yuan sign and thousands separators: "￥1,234.50".
QString YuanText(double amount);

} // namespace pabx
