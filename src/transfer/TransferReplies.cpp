/*
 * One handler serves type 03 and checks the mode flag on every line, so changing the mode needs no
 * new registration.
 */
#include "transfer/TransferReplies.h"

#include "link/MessageHandlers.h"

namespace pabx {

TransferReplies::TransferReplies(Handler upgrade, Handler voice)
    : upgrade_(std::move(upgrade)), voice_(std::move(voice)) {}

void TransferReplies::registerWith(MessageHandlers& handlers) {
    handlers.registerHandler(Type, [this](const QString& line) { (upgradeMode_ ? upgrade_ : voice_)(line); });
}

} // namespace pabx
