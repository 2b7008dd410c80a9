#pragma once

#include "transfer/FirmwareUpgrade.h"
#include "transfer/TransferReplies.h"
#include "transfer/TransferWait.h"
#include "transfer/VoiceDownload.h"

#include <memory>

class QWidget;

namespace pabx {

class MessageHandlers;
class SwitchLink;
class frmOnlineUpgrade;
class frmVoiceDownload;

// The binary transfers as the console wires them: the firmware upgrade (command 5020) and the
// voice download (command 5019), the owner of message type 03 that feeds them, and their windows,
// each made on first use and opened modally.
class Transfers {
public:
    Transfers(SwitchLink& link, MessageHandlers& handlers, QWidget* parent);
    ~Transfers();

    void openFirmwareUpgrade();
    void openVoiceDownload();

private:
    QWidget* parent_;
    TransferWait wait_;
    FirmwareUpgrade upgrade_;
    VoiceDownload voice_;
    TransferReplies replies_;
    std::unique_ptr<frmOnlineUpgrade> upgradeWindow_;
    std::unique_ptr<frmVoiceDownload> voiceWindow_;
};

// The prompt choice the switch last confirmed (system parameter 44): true for the self-recorded one.
bool SelfRecordedPromptChosen();

} // namespace pabx
