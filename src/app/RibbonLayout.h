#pragma once

#include <QIcon>
#include <QString>
#include <QVector>

namespace pabx {

struct RibbonButton {
    int id;
    QString caption;
    QString toolTip;
};

struct RibbonGroup {
    QString caption;
    QVector<RibbonButton> buttons;
};

struct RibbonTab {
    QString caption;
    QVector<RibbonGroup> groups;
};

// The ribbon's tabs, groups and buttons in their order.
const QVector<RibbonTab>& ribbonLayout();

// The picture of a command (bundled with the program); a null icon for an id without one.
QIcon commandIcon(int id);

} // namespace pabx
