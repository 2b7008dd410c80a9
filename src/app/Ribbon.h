#pragma once

#include <QHash>
#include <QWidget>
#include <functional>

class QStackedWidget;
class QTabBar;
class QToolButton;

namespace pabx {

// The command ribbon: a row of tabs, each holding labelled groups of large buttons. A click on
// a button reports its command id.
class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    // The button of a command id, or nullptr.
    QToolButton* button(int id) const { return buttons_.value(id); }
    // Every command id on the ribbon.
    QList<int> commandIds() const { return buttons_.keys(); }
    // While Alt is held, every tab and button shows the key that reaches it with Alt.
    bool keyTipsVisible() const { return keyTipsShown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void commandTriggered(int id);

private:
    QWidget* buildPage(int tabIndex);
    void addShortcut(QChar key, std::function<void()> action);
    void runFromKeyboard(int id);
    void showKeyTips(bool shown);

    QTabBar* tabs_;
    QStackedWidget* pages_;
    QHash<int, QToolButton*> buttons_;
    QHash<int, QChar> keys_;
    QList<QWidget*> keyTips_;
    bool keyTipsShown_ = false;
};

} // namespace pabx
