/*
 * Fixed texts of the line-monitoring view: tooltips of the trunk grid, the extension grid and the
 * call overview, the captions and tips of the two extension pages, the four line states, and the
 * pieces joined into call-overview and trunk texts.
 */
#pragma once

#include <QString>

// Texts of the line-monitoring view.
namespace pabx::MonitorText {

inline const QString TrunkGridTip = QStringLiteral("外线占用状态");
inline const QString ExtGridTip = QStringLiteral("分机占用状态");
inline const QString OverviewTip = QStringLiteral("通话概况");
inline const QString FirstPage = QStringLiteral("0-255");
inline const QString FirstPageTip = QStringLiteral("显示0-255分机状态");
inline const QString SecondPage = QStringLiteral("256-511");
inline const QString SecondPageTip = QStringLiteral("显示256-511分机状态");
inline const QString Idle = QStringLiteral("空闲");
inline const QString OffHook = QStringLiteral("摘机");
inline const QString Ringing = QStringLiteral("振铃");
inline const QString Talking = QStringLiteral("通话");
inline const QString Arrow = QStringLiteral(" -> ");
inline const QString Outside = QStringLiteral("外线");
// Ends a trunk's label, as in "1W" for trunk 0.
inline const QString TrunkSuffix = QStringLiteral("W");

} // namespace pabx::MonitorText
