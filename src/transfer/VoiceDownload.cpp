/*
 * Sends a voice file to the switch in three stages: an erase command, a write command, then the
 * blocks over the raw transport. Each stage waits on a flag that onReply sets from the switch's
 * type-03 lines or that cancel sets. The operator's state text is built from the same replies, and
 * only while the state box is shown.
 */
#include "transfer/VoiceDownload.h"

#include "core/Prompter.h"
#include "link/SwitchLink.h"
#include "link/SwitchMessage.h"
#include "transfer/LinkCheck.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferTexts.h"
#include "transfer/TransferWait.h"

namespace pabx {

namespace {
const QString ErasePhase = QStringLiteral("0B");
const QString WritePhase = QStringLiteral("0C");
const QString Done = QStringLiteral("OK");
} // namespace

VoiceDownload::VoiceDownload(SwitchLink& link, TransferWait& wait) : link_(link), wait_(wait) {}

bool VoiceDownload::linkReady() const {
    return switchConnected(link_);
}

void VoiceDownload::choosePrompt(bool selfRecorded) {
    link_.SendCommand(selfRecorded ? SelfRecordedPromptLine : GeneralPromptLine);
}

VoiceDownload::Outcome VoiceDownload::download(VoiceKind kind, const QString& path) {
    // Cleared before the early returns, so a cancel from an earlier session cannot stop this one.
    cancelled_ = false;
    if (running_ || path.isEmpty())
        return Outcome::NotStarted;
    const std::optional<QByteArray> file = readTransferFile(path, [kind](qint64 size) {
        const std::optional<VoiceRefusal> refusal = VoiceImage::refusal(kind, size);
        if (refusal)
            showMessage(refusal->text, MsgIcon::None, MsgButtons::Ok, refusal->title);
        return !refusal;
    });
    if (!file)
        return Outcome::NotStarted;
    const VoiceImage image(kind, *file);

    running_ = true;
    eraseDone_ = false;
    writeStarted_ = false;
    // Stays Cancelled whenever a wait ends through cancel.
    Outcome outcome = Outcome::Cancelled;
    // The switch may take long for either phase; only closing the window ends the waits.
    link_.SendCommand(image.eraseLine());
    wait_.until([this] { return eraseDone_ || cancelled_; });
    if (!cancelled_) {
        link_.SendCommand(image.writeLine());
        wait_.until([this] { return writeStarted_ || cancelled_; });
        if (!cancelled_)
            outcome = sendBlocks(image);
    }
    running_ = false;
    if (outcome == Outcome::Broken)
        showMessage(TransferText::VoiceSendBroken, MsgIcon::Error);
    return outcome;
}

VoiceDownload::Outcome VoiceDownload::sendBlocks(const VoiceImage& image) {
    link_.setSendSuspended(true);
    link_.ClearSendQueue();
    emit sendingBlocks(image.blockCount());
    // Starts true so the first block does not wait for a completion report on TCP.
    link_.setSendDone(true);
    Outcome outcome = Outcome::Sent;
    for (int index = 0; index < image.blockCount(); ++index) {
        wait_.until([this] { return transportReady() || cancelled_; });
        if (cancelled_) {
            outcome = Outcome::Cancelled;
            break;
        }
        // No keep-alive goes out while the queue is suspended, so each block marks the link alive.
        link_.markAlive();
        // Cleared before each write, so the next block on TCP waits until this one is reported
        // sent.
        link_.setSendDone(false);
        // A block the transport refuses would leave a hole in the switch's voice memory.
        if (!link_.SendRaw(image.block(index))) {
            outcome = Outcome::Broken;
            break;
        }
        emit blockSent(index + 1);
    }
    emit sendingEnded();
    link_.setSendSuspended(false);
    // After a full send or a break, the keep-alive line goes out at once; a cancelled download
    // sends nothing more.
    if (outcome != Outcome::Cancelled)
        link_.SendCommand(KeepAliveLine);
    return outcome;
}

// One block in flight on TCP; an empty output buffer on the serial port.
bool VoiceDownload::transportReady() const {
    return link_.kind() == LinkKind::Network ? link_.SendDone() : link_.OutputPending() == 0;
}

void VoiceDownload::cancel() {
    cancelled_ = true;
    link_.setSendSuspended(false);
}

void VoiceDownload::onReply(const QString& line) {
    // Characters 4 and 5 (counted from zero) hold the phase; a shorter line gives a phase that
    // matches neither.
    const QString phase = line.mid(4, 2);
    const bool done = line.contains(Done);
    if (phase == ErasePhase) {
        if (done) {
            eraseDone_ = true;
            addStateLine(TransferText::EraseDone);
        } else {
            setStateText(TransferText::EraseStarted);
        }
    } else if (phase == WritePhase) {
        if (done) {
            addStateLine(TransferText::WriteDone);
        } else {
            // The write's first reply, not its done reply, releases the block sending in download.
            writeStarted_ = true;
            addStateLine(TransferText::WriteStarted);
        }
    }
}

void VoiceDownload::resetStateText() {
    // Unlike setStateText, this emits even while the state box is hidden.
    stateText_ = TransferText::StateIdle + QLatin1Char('\n');
    emit stateTextChanged(stateText_);
}

void VoiceDownload::setStateText(const QString& text) {
    // While hidden, updates are dropped and stateText_ keeps its old value, so lines added later
    // build on it.
    if (!stateBoxShown_)
        return;
    stateText_ = text;
    emit stateTextChanged(stateText_);
}

void VoiceDownload::addStateLine(const QString& text) {
    setStateText(stateText_ + QLatin1Char('\n') + text);
}

} // namespace pabx
