#pragma once

#include "transfer/FirmwareImage.h"

#include <QObject>
#include <QString>
#include <optional>

namespace pabx {

class SwitchLink;
class TransferWait;

// The online firmware upgrade. "CC0200" opens it; then, with the send queue suspended (not even
// the keep-alive goes out), the image goes to the switch frame by frame, stop and wait: each
// frame is written straight to the transport and the next one follows only when the switch has
// echoed the frame's header exactly (upper case, this frame's address). A frame unanswered for
// three seconds is sent again, six tries in all; then the upgrade has failed. "CC05FF" closes a
// completed upgrade. The echoes keep the link counted as up.
//
// The window drives it: loadFile, run (from the button; it returns when the upgrade is over),
// cancel (the window closed). Replies of type 03 reach onReply while the upgrade reply mode is on.
class FirmwareUpgrade final : public QObject {
    Q_OBJECT
public:
    static inline const QString OpenLine = QStringLiteral("CC0200");
    static inline const QString CloseLine = QStringLiteral("CC05FF");
    static constexpr double OpenPauseSeconds = 1;
    static constexpr double EchoWaitSeconds = 3;
    static constexpr int TriesPerFrame = 6;

    enum class Outcome { NotStarted, Completed, Failed, Cancelled };

    FirmwareUpgrade(SwitchLink& link, TransferWait& wait);

    // "请先连接交换机,再使用本功能!" when the link is down.
    bool linkReady() const;
    // Reads the file as the image to send; refused with a message when too large or unreadable.
    bool loadFile(const QString& path);
    const std::optional<FirmwareImage>& image() const { return image_; }

    // The whole upgrade of the loaded image.
    Outcome run();
    // The window closed: the upgrade stops at once, without a further line or message, and the
    // send queue is resumed.
    void cancel();

    // A type-03 line from the switch.
    void onReply(const QString& line);

signals:
    // The upgrade of `frames` frames begins (the button is disabled, the counters set).
    void started(int frames);
    // Frames go out now (the progress bar appears).
    void sendingFrames(int frames);
    // The switch acknowledged a frame; `sent` frames are through.
    void frameAcknowledged(int sent);
    // No more frames go out (the progress bar disappears).
    void sendingEnded();
    // The upgrade is over, whatever its outcome (the button is enabled again).
    void finished();

private:
    Outcome sendFrames(const FirmwareImage& image);
    bool sendFrame(const FirmwareImage& image, int index);
    void resumeSending();

    SwitchLink& link_;
    TransferWait& wait_;
    std::optional<FirmwareImage> image_;
    QString expectedEcho_;
    bool acknowledged_ = false;
    bool cancelled_ = false;
    bool running_ = false;
};

} // namespace pabx
