/*
 * Keeps, per command id, a right and an action in a hash. define and setAction fill it.
 * ExecuteCommand runs the preamble, then the right check, then the action.
 */
#include "app/CommandMap.h"

#include "app/AppTexts.h"
#include "core/Prompter.h"

namespace pabx {

void CommandMap::define(int id, const QString& right, Action action) {
    // QHash::insert overwrites an existing id, so a second define replaces both the right and the
    // action.
    commands_.insert(id, {right, std::move(action)});
}

bool CommandMap::setAction(int id, Action action) {
    const auto found = commands_.find(id);
    if (found == commands_.end())
        return false;
    found->action = std::move(action);
    return true;
}

void CommandMap::ExecuteCommand(int id) const {
    const auto found = commands_.constFind(id);
    if (found == commands_.constEnd())
        return;
    // Copied: the action may redefine commands while it runs.
    const Entry entry = found.value();
    if (preamble_)
        preamble_();
    // A non-empty right is refused when no right check is installed, so the rights message
    // appears.
    if (!entry.right.isEmpty() && !(rightCheck_ && rightCheck_(entry.right))) {
        showMessage(AppText::NoRight, MsgIcon::Warning);
        return;
    }
    // An entry defined with an empty action still runs the preamble and the right check.
    if (entry.action)
        entry.action();
}

} // namespace pabx
