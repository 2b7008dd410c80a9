#pragma once

#include <QWidget>
#include <cmath>

namespace pabx {

// Screen sizes are given in twips, 1440 to the inch; the screen's logical DPI turns them into
// pixels.
inline int twipsToPixels(int twips, const QWidget* widget) {
    return int(std::lround(double(twips) * widget->logicalDpiX() / 1440.0));
}
inline int twipsToPixelsY(int twips, const QWidget* widget) {
    return int(std::lround(double(twips) * widget->logicalDpiY() / 1440.0));
}
inline int pixelsToTwips(int pixels, const QWidget* widget) {
    return int(std::lround(double(pixels) * 1440.0 / widget->logicalDpiX()));
}

} // namespace pabx
