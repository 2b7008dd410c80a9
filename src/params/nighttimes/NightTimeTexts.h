#pragma once

#include <QString>

// Texts of the night-service times (view 6): grid headers and the balloon tips of its columns.
namespace pabx::NightTimeText {

inline const QString HeaderIndex = QStringLiteral("序号");
inline const QString HeaderPeriod = QStringLiteral("夜服时段");
inline const QString HeaderBegin = QStringLiteral("进入夜服时间");
inline const QString HeaderEnd = QStringLiteral("退出夜服时间");
inline const QString HeaderInfo = QStringLiteral("说明");

inline const QString PeriodTip = QStringLiteral("指示对应的时段");
inline const QString ConfirmTip = QStringLiteral("输入完成后按回车确认");
inline const QString BeginTip =
    QStringLiteral("设置进入夜服时间，比如早上7点，输入0700，内容为空删除进入夜服时间。") +
    QLatin1Char('\n') + ConfirmTip;

} // namespace pabx::NightTimeText
