#pragma once

#include <QIcon>
#include <QString>
#include <QVector>

namespace pabx {

struct RibbonButton {
    int id;
    QString caption;
    QString toolTip;
    // Alt plus this key runs the command from anywhere in the main window.
    QChar key;
};

struct RibbonGroup {
    QString caption;
    QVector<RibbonButton> buttons;
};

struct RibbonTab {
    QString caption;
    // Alt plus this key shows the tab.
    QChar key;
    QVector<RibbonGroup> groups;
};

// The ribbon's tabs, groups and buttons in their order.
const QVector<RibbonTab>& ribbonLayout();

// The picture of a command (bundled with the program); a null icon for an id without one.
QIcon commandIcon(int id);

} // namespace pabx
