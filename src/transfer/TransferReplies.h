#pragma once

#include <QString>
#include <functional>

namespace pabx {

class MessageHandlers;

// The owner of message type 03, the switch's replies during the binary transfers. The upgrade
// reply mode decides who reads them: it is set when the upgrade window opens and cleared when the
// voice download window opens, and stays as it is in between.
class TransferReplies {
public:
    using Handler = std::function<void(const QString& line)>;
    static inline const QString Type = QStringLiteral("03");

    TransferReplies(Handler upgrade, Handler voice);

    void registerWith(MessageHandlers& handlers);
    void setUpgradeMode(bool on) { upgradeMode_ = on; }

private:
    Handler upgrade_;
    Handler voice_;
    bool upgradeMode_ = false;
};

} // namespace pabx
