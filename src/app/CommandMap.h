#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace pabx {

// The ribbon's command map: per command id the right the operator needs (empty: none) and the
// action. Every subsystem that brings a view or dialog replaces the action of its id here.
class CommandMap {
public:
    using Action = std::function<void()>;

    // Adds the command or replaces both its right and its action.
    void define(int id, const QString& right, Action action);
    // Replaces the action of a defined command, keeping its right; false for an unknown id.
    bool setAction(int id, Action action);

    bool contains(int id) const { return commands_.contains(id); }
    QString rightOf(int id) const { return commands_.value(id).right; }

    // Runs before the right check of every command (hides the cell editor, sends "CC0907").
    void setPreamble(Action preamble) { preamble_ = std::move(preamble); }
    // Decides whether the current operator holds a right.
    void setRightCheck(std::function<bool(const QString&)> check) { rightCheck_ = std::move(check); }

    // The ribbon's handler: preamble, right check (the rights message when it fails), action.
    // An id that is not defined does nothing.
    void ExecuteCommand(int id) const;

private:
    struct Entry {
        QString right;
        Action action;
    };
    QHash<int, Entry> commands_;
    Action preamble_;
    std::function<bool(const QString&)> rightCheck_;
};

} // namespace pabx
