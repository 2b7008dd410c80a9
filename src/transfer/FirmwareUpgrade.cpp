#include "transfer/FirmwareUpgrade.h"

#include "core/Prompter.h"
#include "link/SwitchLink.h"
#include "transfer/LinkCheck.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferTexts.h"
#include "transfer/TransferWait.h"

namespace pabx {

FirmwareUpgrade::FirmwareUpgrade(SwitchLink& link, TransferWait& wait) : link_(link), wait_(wait) {}

bool FirmwareUpgrade::linkReady() const {
    return switchConnected(link_);
}

bool FirmwareUpgrade::loadFile(const QString& path) {
    const std::optional<QByteArray> file = readTransferFile(path, [](qint64 size) {
        if (size <= FirmwareImage::MaxFileBytes)
            return true;
        showMessage(TransferText::FirmwareTooLarge, MsgIcon::None, MsgButtons::Ok,
                    TransferText::TooLargeTitle);
        return false;
    });
    if (!file)
        return false;
    image_.emplace(*file);
    return true;
}

FirmwareUpgrade::Outcome FirmwareUpgrade::run() {
    if (running_ || !image_ || !linkReady())
        return Outcome::NotStarted;
    // What goes out is the image loaded when the upgrade began, whatever is loaded meanwhile.
    const FirmwareImage image = *image_;
    running_ = true;
    cancelled_ = false;
    emit started(image.frameCount());
    link_.SendCommand(OpenLine);
    wait_.until([this] { return cancelled_; }, OpenPauseSeconds);
    // A window closed during the pause must not see the queue suspended again behind its back.
    const Outcome outcome = cancelled_ ? Outcome::Cancelled : sendFrames(image);
    if (outcome == Outcome::Failed)
        showMessage(TransferText::UpgradeFailed, MsgIcon::Error);
    else if (outcome == Outcome::Completed)
        link_.SendCommand(CloseLine);
    running_ = false;
    emit finished();
    return outcome;
}

FirmwareUpgrade::Outcome FirmwareUpgrade::sendFrames(const FirmwareImage& image) {
    link_.setSendSuspended(true);
    link_.ClearSendQueue();
    emit sendingFrames(image.frameCount());
    Outcome outcome = Outcome::Completed;
    int failures = 0;
    for (int index = 0; index < image.frameCount();) {
        const bool acknowledged = sendFrame(image, index);
        if (cancelled_) {
            outcome = Outcome::Cancelled;
            break;
        }
        if (acknowledged) {
            ++index;
            failures = 0;
            emit frameAcknowledged(index);
        } else if (++failures >= TriesPerFrame) {
            outcome = Outcome::Failed;
            break;
        }
    }
    expectedEcho_.clear();
    resumeSending();
    return outcome;
}

// Writes one frame and waits for its echo; true when it came within the time.
bool FirmwareUpgrade::sendFrame(const FirmwareImage& image, int index) {
    expectedEcho_ = FirmwareImage::frameHeader(index);
    acknowledged_ = false;
    link_.SendRaw(image.frame(index));
    wait_.until([this] { return acknowledged_ || cancelled_; }, EchoWaitSeconds);
    return acknowledged_;
}

void FirmwareUpgrade::resumeSending() {
    emit sendingEnded();
    link_.setSendSuspended(false);
}

void FirmwareUpgrade::cancel() {
    cancelled_ = true;
    link_.setSendSuspended(false);
}

void FirmwareUpgrade::onReply(const QString& line) {
    // No keep-alive goes out during the upgrade: the echoes are the switch's signs of life.
    link_.markAlive();
    if (!expectedEcho_.isEmpty() && line == expectedEcho_)
        acknowledged_ = true;
}

} // namespace pabx
