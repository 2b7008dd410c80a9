#pragma once

#include <QHash>
#include <QWidget>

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

signals:
    void commandTriggered(int id);

private:
    QWidget* buildPage(int tabIndex);

    QTabBar* tabs_;
    QStackedWidget* pages_;
    QHash<int, QToolButton*> buttons_;
};

} // namespace pabx
