/*
 * Gates each transfer on the switch link being up and tells the operator when it is not.
 */
#include "transfer/LinkCheck.h"

#include "core/Prompter.h"
#include "link/SwitchLink.h"
#include "transfer/TransferTexts.h"

namespace pabx {

bool switchConnected(const SwitchLink& link) {
    if (link.LinkUp())
        return true;
    showMessage(TransferText::LinkDown, MsgIcon::Information);
    return false;
}

} // namespace pabx
