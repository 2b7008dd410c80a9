/*
 * Shows a hover tip for one control. Tooltip keeps the title, text, icon, style and colours, and
 * owns at most one TipWindow. Create builds that window, and the title, text and icon setters
 * refill it through updateWindow. setParentControl installs this object as an event filter on the
 * control, and on the viewport when the control is a scroll area. A ToolTip event there places and
 * shows the window; a Leave, a mouse press or a Hide hides it. Create must follow
 * setParentControl: without a parent control no window exists and showAt does nothing.
 */
#include "params/grid/Tooltip.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

namespace pabx {

// The top-most window of one tip: icon, bold title and body text in a rounded balloon.
class TipWindow : public QWidget {
public:
    // A parentless, frameless, top-most window that takes no focus, so showing it leaves the focus
    // on the grid or its editor; the translucent background lets paintEvent draw the outline
    // itself.
    explicit TipWindow(bool balloon)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus),
          balloon_(balloon) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
        auto* outer = new QHBoxLayout(this);
        outer->setContentsMargins(10, 8, 12, 8);
        icon_ = new QLabel(this);
        outer->addWidget(icon_, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout();
        title_ = new QLabel(this);
        QFont bold = title_->font();
        bold.setBold(true);
        title_->setFont(bold);
        title_->setTextFormat(Qt::PlainText);
        body_ = new QLabel(this);
        body_->setTextFormat(Qt::PlainText);
        body_->setWordWrap(true);
        // Long bodies wrap at 420 pixels, which bounds the tip's width.
        body_->setMaximumWidth(420);
        texts->addWidget(title_);
        texts->addWidget(body_);
        outer->addLayout(texts);
    }

    void setContent(const QString& title, const QString& text, int icon, const QColor& fore,
                    const QColor& back) {
        title_->setText(title);
        title_->setVisible(!title.isEmpty());
        body_->setText(text);
        body_->setVisible(!text.isEmpty());
        // Indexed by the icon number. Only 1 to 3 pick a pixmap, so entry 0 is never read. For
        // example, icon 2 shows the warning pixmap at 16x16, and any other value hides the icon
        // label.
        const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_CustomBase, QStyle::SP_MessageBoxInformation,
                                                  QStyle::SP_MessageBoxWarning,
                                                  QStyle::SP_MessageBoxCritical};
        if (icon >= 1 && icon <= 3)
            icon_->setPixmap(style()->standardIcon(pixmaps[icon]).pixmap(16, 16));
        icon_->setVisible(icon >= 1 && icon <= 3);
        // An invalid colour, as a default-constructed QColor is, falls back to the application
        // palette's tool-tip colours.
        background_ = back.isValid() ? back : QApplication::palette().color(QPalette::ToolTipBase);
        const QColor text_colour =
            fore.isValid() ? fore : QApplication::palette().color(QPalette::ToolTipText);
        for (QLabel* label : {title_, body_}) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, text_colour);
            label->setPalette(p);
        }
        // Resizes to the new text, because showAt uses width() when centring.
        adjustSize();
        update();
    }

    // showAt refuses a tip with neither title nor body.
    bool hasContent() const { return !title_->text().isEmpty() || !body_->text().isEmpty(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The half-pixel inset keeps the one-pixel outline inside the widget; the balloon style
        // rounds the corners with radius 8, and any other style draws square corners.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), balloon_ ? 8 : 0,
                            balloon_ ? 8 : 0);
        painter.fillPath(path, background_);
        painter.setPen(QColor(118, 118, 118));
        painter.drawPath(path);
    }

private:
    bool balloon_;
    QLabel* icon_;
    QLabel* title_;
    QLabel* body_;
    QColor background_;
};

Tooltip::Tooltip(QObject* parent) : QObject(parent) {}

// The window has no Qt parent, so it is deleted here; the QPointer gives nullptr if the window is
// already gone, and deleting nullptr does nothing.
Tooltip::~Tooltip() {
    delete window_.data();
}

// Moves the filter from the old control to the new one; when the control is unchanged it returns
// at once without touching the filters.
void Tooltip::setParentControl(QWidget* control) {
    if (parent_ == control)
        return;
    if (parent_) {
        parent_->removeEventFilter(this);
        // A scroll area gets its mouse and hover events through its viewport, so the viewport is
        // watched as well.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent_.data()))
            area->viewport()->removeEventFilter(this);
    }
    parent_ = control;
    if (parent_) {
        parent_->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent_.data()))
            area->viewport()->installEventFilter(this);
    }
}

void Tooltip::setTitle(const QString& title) {
    title_ = title;
    updateWindow();
}

void Tooltip::setTipText(const QString& text) {
    text_ = text;
    updateWindow();
}

void Tooltip::setIcon(int icon) {
    icon_ = icon;
    updateWindow();
}

void Tooltip::Create() {
    // Any previous window is destroyed first, so repeated calls leave at most one window; without
    // a parent control, none is made.
    delete window_.data();
    if (!parent_)
        return;
    // Only style 1 (BalloonStyle) gets rounded corners.
    window_ = new TipWindow(style_ == BalloonStyle);
    updateWindow();
}

QWidget* Tooltip::window() const {
    return window_.data();
}

void Tooltip::updateWindow() {
    if (window_)
        window_->setContent(title_, text_, icon_, foreColor_, backColor_);
}

void Tooltip::showAt(const QPoint& globalPos) {
    if (!window_ || !window_->hasContent())
        return;
    // The tip goes 20 pixels below the pointer. When centred, it goes under the control's bottom
    // edge, centred across it: a 300-wide control and a 100-wide tip put it at x 100 of the
    // control.
    QPoint at = globalPos + QPoint(0, 20);
    if (centered_ && parent_)
        at = parent_->mapToGlobal(QPoint((parent_->width() - window_->width()) / 2, parent_->height()));
    window_->move(at);
    window_->show();
    window_->raise();
}

bool Tooltip::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        showAt(static_cast<QHelpEvent*>(event)->globalPos());
        // Returning true stops the control from handling the ToolTip event itself.
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        if (window_)
            window_->hide();
        // Leave, mouse press and hide events still reach the control after the tip is hidden.
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pabx
