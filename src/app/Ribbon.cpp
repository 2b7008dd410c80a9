/*
 * Builds the ribbon widget from ribbonLayout. The constructor adds one tab and one page for each
 * layout tab, and buildPage fills each page with button groups while recording every button and
 * its Alt key. After that it adds the Alt shortcuts for tabs and buttons, and it installs an
 * application-wide event filter that shows key tips while Alt is held. A mouse click and an Alt
 * shortcut both end in commandTriggered with the command id.
 */
#include "app/Ribbon.h"

#include "app/RibbonLayout.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pabx {

namespace {
const QString RibbonStyle = QStringLiteral(R"(
pabx--Ribbon { background: #dfe9f5; }
QTabBar#RibbonTabs { background: #dfe9f5; }
QTabBar#RibbonTabs::tab { padding: 4px 18px; margin-right: 2px; border: 1px solid transparent;
                          border-bottom: none; color: #15428b; }
QTabBar#RibbonTabs::tab:selected { background: #f3f7fc; border-color: #8db2e3; border-top-left-radius: 3px;
                                   border-top-right-radius: 3px; }
QTabBar#RibbonTabs::tab:hover:!selected { background: #eaf1fb; }
QStackedWidget#RibbonPages { border: 1px solid #8db2e3;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f7fc, stop:0.7 #e4edf8, stop:1 #d4e1f2); }
QWidget#RibbonPage { background: transparent; }
QLabel#RibbonGroupCaption { color: #3e6aaa; }
QFrame#RibbonGroupSeparator { color: #b6cbe6; }
QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px 4px; color: #1e395b; }
QToolButton:hover { border-color: #ffb700; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #fffbe5, stop:1 #ffe59a); }
QToolButton:pressed { border-color: #c28a30; background: #ffcf6a; }
)");

constexpr int IconSize = 32;

// Makes a label as a child of the ribbon and places it at the upper right of over, in ribbon
// coordinates. For tabs, over is the whole tab bar, so the caller moves the tip again afterwards.
QLabel* keyTip(QChar key, QWidget* over, QWidget* ribbon) {
    auto* tip = new QLabel(QString(key), ribbon);
    tip->setObjectName(QStringLiteral("RibbonKeyTip"));
    tip->setAlignment(Qt::AlignCenter);
    tip->setStyleSheet(QStringLiteral("background: #fffbe5; border: 1px solid #8db2e3; color: #1e395b;"
                                      "padding: 0 3px; font-weight: bold;"));
    tip->adjustSize();
    // The upper right corner, clear of the caption.
    const QPoint corner = over->mapTo(ribbon, QPoint(over->width() - tip->width(), 0));
    tip->move(corner);
    return tip;
}
} // namespace

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent), tabs_(new QTabBar(this)), pages_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("Ribbon Bar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(RibbonStyle);
    tabs_->setObjectName(QStringLiteral("RibbonTabs"));
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    pages_->setObjectName(QStringLiteral("RibbonPages"));

    const QVector<RibbonTab>& layout = ribbonLayout();
    // Tabs and pages are added in the same order, so a tab index is also a page index. The
    // currentChanged connection and runFromKeyboard both depend on this.
    for (int t = 0; t < layout.size(); ++t) {
        tabs_->addTab(layout[t].caption);
        pages_->addWidget(buildPage(t));
    }
    tabs_->setCurrentIndex(0);
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    for (int t = 0; t < layout.size(); ++t)
        addShortcut(layout[t].key, [this, t] { tabs_->setCurrentIndex(t); });
    // This has to come after the page loop, because keys_ is only filled while buildPage runs.
    for (auto key = keys_.constBegin(); key != keys_.constEnd(); ++key)
        addShortcut(*key, [this, id = key.key()] { runFromKeyboard(id); });
    // Filtering the whole application lets key events for whichever child has focus reach
    // eventFilter.
    qApp->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    column->addWidget(tabs_);
    column->addWidget(pages_);
}

void Ribbon::addShortcut(QChar key, std::function<void()> action) {
    // The key code comes from the upper-case character. For Latin letters and digits, the Qt::Key
    // value equals that code point, so 'l' becomes 0x4C, which is Qt::Key_L. With WindowShortcut
    // the shortcut works anywhere in the ribbon's window.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(key.toUpper().unicode())), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
}

void Ribbon::runFromKeyboard(int id) {
    QToolButton* button = buttons_.value(id);
    // Unknown or disabled commands do nothing, so an Alt shortcut cannot run a command that its
    // button would refuse.
    if (!button || !button->isEnabled())
        return;
    // The command's tab comes to the front, as if the operator had clicked the button there.
    pages_->setCurrentWidget(button->parentWidget()->parentWidget());
    tabs_->setCurrentIndex(pages_->currentIndex());
    emit commandTriggered(id);
}

void Ribbon::showKeyTips(bool shown) {
    // Repeated key events with the same state return here, so the tips are not rebuilt on every
    // event.
    if (shown == keyTipsShown_)
        return;
    keyTipsShown_ = shown;
    // Any old tips are always deleted before new ones are made or the tips are hidden.
    qDeleteAll(keyTips_);
    keyTips_.clear();
    if (!shown)
        return;
    const QVector<RibbonTab>& layout = ribbonLayout();
    for (int t = 0; t < layout.size(); ++t) {
        auto* tip = keyTip(layout[t].key, tabs_, this);
        // Each tab tip sits at the top right of its own tab rectangle, not at the corner of the
        // whole bar.
        tip->move(tabs_->mapTo(this, tabs_->tabRect(t).topRight()) - QPoint(tip->width(), 0));
        keyTips_.append(tip);
    }
    for (auto key = keys_.constBegin(); key != keys_.constEnd(); ++key)
        if (QToolButton* button = buttons_.value(key.key()); button->isVisible())
            keyTips_.append(keyTip(*key, button, this));
    for (QWidget* tip : keyTips_) {
        tip->show();
        tip->raise();
    }
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only non-repeated keys in the ribbon's own window count. Pressing Alt shows the tips;
        // any other key press, or any release, hides them. For example, pressing Alt and then L
        // hides the tips while the L shortcut fires.
        if (widget && widget->window() == window() && !key->isAutoRepeat())
            showKeyTips(type == QEvent::KeyPress && key->key() == Qt::Key_Alt);
    } else if (type == QEvent::WindowDeactivate && watched == window()) {
        showKeyTips(false);
    }
    // The filter never consumes an event, so the shortcuts and widgets still receive every key.
    return QWidget::eventFilter(watched, event);
}

QWidget* Ribbon::buildPage(int tabIndex) {
    // The page starts without a parent; addWidget on the stacked widget takes it over.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("RibbonPage"));
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 3, 4, 1);
    row->setSpacing(4);
    const QVector<RibbonGroup>& groups = ribbonLayout()[tabIndex].groups;
    for (int g = 0; g < groups.size(); ++g) {
        // A separator is placed only between groups, never before the first one.
        if (g > 0) {
            auto* separator = new QFrame(page);
            separator->setObjectName(QStringLiteral("RibbonGroupSeparator"));
            separator->setFrameShape(QFrame::VLine);
            row->addWidget(separator);
        }
        auto* group = new QWidget(page);
        auto* groupColumn = new QVBoxLayout(group);
        groupColumn->setContentsMargins(0, 0, 0, 0);
        groupColumn->setSpacing(1);
        auto* buttonRow = new QHBoxLayout;
        buttonRow->setSpacing(2);
        for (const RibbonButton& spec : groups[g].buttons) {
            auto* button = new QToolButton(group);
            button->setObjectName(QStringLiteral("cmd%1").arg(spec.id));
            button->setText(spec.caption);
            button->setToolTip(spec.toolTip);
            // keys_ and buttons_ are filled together for each id, and showKeyTips and the
            // constructor rely on both holding the same ids.
            keys_.insert(spec.id, spec.key);
            button->setIcon(commandIcon(spec.id));
            button->setIconSize(QSize(IconSize, IconSize));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setAutoRaise(true);
            button->setMinimumWidth(58);
            // The buttons never take focus, so clicking one leaves keyboard focus where it was.
            button->setFocusPolicy(Qt::NoFocus);
            const int id = spec.id;
            connect(button, &QToolButton::clicked, this, [this, id] { emit commandTriggered(id); });
            buttons_.insert(id, button);
            buttonRow->addWidget(button);
        }
        groupColumn->addLayout(buttonRow);
        auto* caption = new QLabel(groups[g].caption, group);
        caption->setObjectName(QStringLiteral("RibbonGroupCaption"));
        caption->setAlignment(Qt::AlignCenter);
        groupColumn->addWidget(caption);
        row->addWidget(group);
    }
    // The stretch keeps the groups packed to the left of the page.
    row->addStretch(1);
    return page;
}

} // namespace pabx
