/*
 * Converts between twips (1440 to the inch) and pixels in each axis using the widget's logical
 * DPI, rounding to the nearest whole unit.
 */
#include "link/Twips.h"

#include <QWidget>
#include <cmath>

namespace pabx {

namespace {
constexpr double TwipsPerInch = 1440.0;

int convert(double value, double factor) {
    // lround rounds halves away from zero; at 96 DPI, 1440 twips give 96 pixels and 100 pixels
    // give 1500 twips.
    return int(std::lround(value * factor));
}
} // namespace

int twipsToPixelsX(int twips, const QWidget* widget) {
    return convert(twips, widget->logicalDpiX() / TwipsPerInch);
}
int twipsToPixelsY(int twips, const QWidget* widget) {
    return convert(twips, widget->logicalDpiY() / TwipsPerInch);
}
int pixelsToTwipsX(int pixels, const QWidget* widget) {
    return convert(pixels, TwipsPerInch / widget->logicalDpiX());
}
int pixelsToTwipsY(int pixels, const QWidget* widget) {
    return convert(pixels, TwipsPerInch / widget->logicalDpiY());
}

} // namespace pabx
