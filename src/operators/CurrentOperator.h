#pragma once

#include <QHash>
#include <QString>

namespace pabx {

// The operator logged in and the rights that operator holds. Nobody is logged in while the name
// is empty; then no right is held.
struct CurrentOperator {
    QString name;
    QHash<QString, bool> rights;

    bool loggedIn() const { return !name.isEmpty(); }
    bool has(const QString& right) const { return loggedIn() && rights.value(right, false); }
};

CurrentOperator& currentOperator();

// Text of status pane 0: "登录帐号：" + name, or "登录帐号：未登录".
QString operatorPaneText(const QString& name);

} // namespace pabx
