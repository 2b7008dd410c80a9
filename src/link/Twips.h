#pragma once

class QWidget;

namespace pabx {

// Window sizes and positions kept in twips (1440 per inch) convert with the screen's logical DPI.
int twipsToPixelsX(int twips, const QWidget* widget);
int twipsToPixelsY(int twips, const QWidget* widget);
int pixelsToTwipsX(int pixels, const QWidget* widget);
int pixelsToTwipsY(int pixels, const QWidget* widget);

} // namespace pabx
