#pragma once

#include <QColor>
#include <QString>

// Texts and colours the period tables share (night-service times, discount periods).
namespace pabx::PeriodText {

inline const QString Saturday = QStringLiteral("周六");
inline const QString Sunday = QStringLiteral("周日");

inline const QString Extract = QStringLiteral("提取参数");
inline const QString ExtractTip = QStringLiteral("从交换机上提取参数");

// What a cell shows while an extract waits for the switch.
inline const QString Pending = QStringLiteral("…");

inline const QString TimeFormat =
    QStringLiteral("时间只能输入4位数字（如0700）或时:分（如7:00），小时在0到23之间，分钟在0到59之间");

// The description column of a period table.
inline const QColor InfoColour = QColor(252, 255, 233);

} // namespace pabx::PeriodText
