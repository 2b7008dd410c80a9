/*
 * Defers the upgrade warning to a later event-loop pass and uses open_ to keep at most one box
 * pending or showing.
 */
#include "link/UpgradeNotice.h"

#include "core/Prompter.h"
#include "link/LinkTexts.h"

#include <QTimer>

namespace pabx {

void UpgradeNotice::received() {
    if (open_)
        return;
    open_ = true;
    QTimer::singleShot(0, this, &UpgradeNotice::show);
}

void UpgradeNotice::show() {
    showMessage(LinkText::UpgradeComplete, MsgIcon::Warning);
    // open_ is cleared only once showMessage returns, so notices received before then are ignored.
    open_ = false;
}

} // namespace pabx
