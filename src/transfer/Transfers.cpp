/*
 * Builds both transfer engines on one shared wait and routes type-03 replies to them. It then
 * opens each window modally, after setting which engine hears the replies.
 */
#include "transfer/Transfers.h"

#include "core/Databases.h"
#include "params/system/SysParaStore.h"
#include "transfer/frmOnlineUpgrade.h"
#include "transfer/frmVoiceDownload.h"

namespace pabx {

namespace {
// SysPara record of "外线二次直拨分机提示音使用" (parameter code 44), stored as a flag.
constexpr int PromptChoiceIndex = 42;
const QString FlagOn = QStringLiteral("√");
} // namespace

// Members are built in declaration order: wait_ exists before the engines take it, and replies_
// comes after the engines it calls.
Transfers::Transfers(SwitchLink& link, MessageHandlers& handlers, QWidget* parent)
    : parent_(parent), upgrade_(link, wait_), voice_(link, wait_),
      replies_([this](const QString& line) { upgrade_.onReply(line); },
               [this](const QString& line) { voice_.onReply(line); }) {
    replies_.registerWith(handlers);
}

Transfers::~Transfers() = default;

void Transfers::openFirmwareUpgrade() {
    if (!upgradeWindow_)
        upgradeWindow_ = std::make_unique<frmOnlineUpgrade>(upgrade_, parent_);
    // Set before exec, because the replies arrive while the modal loop processes events.
    replies_.setUpgradeMode(true);
    upgradeWindow_->exec();
}

void Transfers::openVoiceDownload() {
    if (!voiceWindow_)
        voiceWindow_ = std::make_unique<frmVoiceDownload>(voice_, parent_);
    replies_.setUpgradeMode(false);
    // The window starts from the prompt choice stored in the switch database.
    voiceWindow_->prepare(SelfRecordedPromptChosen());
    voiceWindow_->exec();
}

bool SelfRecordedPromptChosen() {
    return sysParaValue(switchDb(), PromptChoiceIndex) == FlagOn;
}

} // namespace pabx
