#pragma once

#include <QString>
#include <QStringList>

// Texts of the discount periods (view 7): grid headers and the names of the period types.
namespace pabx::DiscountText {

inline const QString HeaderIndex = QStringLiteral("序号");
inline const QString HeaderPeriod = QStringLiteral("折价时段");
inline const QString HeaderInfo = QStringLiteral("说明");

// Period types 0-2 by their stored digit.
inline const QStringList TypeNames = {QStringLiteral("关"), QStringLiteral("时段1"), QStringLiteral("时段2")};
inline const QString TypeError = QStringLiteral("错误");

} // namespace pabx::DiscountText
