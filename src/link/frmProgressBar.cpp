/*
 * A tool window with one progress bar, driven through ProgressDisplay. showProgress resets the
 * bar, sizes and places the window and brings it up, setValue advances the bar, and hideProgress
 * hides the window.
 */
#include "link/frmProgressBar.h"

#include "link/LinkTexts.h"
#include "link/Twips.h"

#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int TopTwips = 3200;
constexpr int WidthTwips = 17490;
constexpr int BarHeightTwips = 500;
} // namespace

frmProgressBar::frmProgressBar(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::CustomizeWindowHint),
      pgrBar(new QProgressBar(this)) {
    setWindowTitle(LinkText::ProgressCaption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(pgrBar);
    pgrBar->setMinimum(0);
    pgrBar->setTextVisible(true);
}

void frmProgressBar::showProgress(int maximum) {
    // A negative maximum becomes 0; with the minimum also 0, QProgressBar shows a busy indicator
    // instead of a percentage.
    pgrBar->setMaximum(qMax(0, maximum));
    pgrBar->setValue(0);
    placeOnScreen();
    show();
    raise();
}

void frmProgressBar::placeOnScreen() {
    const int width = twipsToPixelsX(WidthTwips, this);
    // At 96 DPI, 17490 twips give a width of 1166 pixels and 500 twips give a 33-pixel bar, plus
    // 16 pixels for the 8-pixel layout margins above and below.
    resize(width, twipsToPixelsY(BarHeightTwips, this) + 16);
    const QScreen* screen = this->screen();
    // Without a screen, the fallback rectangle puts the window at x 0, with only the top offset
    // applied.
    const QRect available = screen ? screen->geometry() : QRect(0, 0, width, 0);
    // Centred horizontally, 3200 twips below the top of the screen (213 pixels at 96 DPI).
    move(available.left() + (available.width() - width) / 2,
         available.top() + twipsToPixelsY(TopTwips, this));
}

void frmProgressBar::hideProgress() {
    hide();
}

bool frmProgressBar::isShown() const {
    return isVisible();
}

int frmProgressBar::value() const {
    return pgrBar->value();
}

int frmProgressBar::maximum() const {
    return pgrBar->maximum();
}

void frmProgressBar::setValue(int value) {
    pgrBar->setValue(value);
}

} // namespace pabx
