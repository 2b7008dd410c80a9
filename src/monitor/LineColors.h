#pragma once

#include <QColor>

// Colours of the line-monitoring view.
namespace pabx::LineColor {

inline const QColor Idle(57, 81, 151);
inline const QColor OffHook(255, 255, 128);
inline const QColor Ringing(255, 192, 192);
inline const QColor Talking(192, 255, 192);
inline const QColor IndicatorOn(0, 255, 0);
inline const QColor IndicatorOff(0, 64, 0);

} // namespace pabx::LineColor
