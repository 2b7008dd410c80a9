#pragma once

#include "transfer/VoiceImage.h"

#include <QObject>
#include <QString>

namespace pabx {

class SwitchLink;
class TransferWait;

// The voice download. The switch erases its voice memory ("CC030B.." answered by type-03 reports
// of phase 0B), is told of the write ("CC030C.."; it reports the start of phase 0C), then takes the
// raw 4096-byte blocks while the send queue is suspended. The blocks are paced by the transport
// alone: on TCP the next block waits until the previous send has completed, on a serial port until
// the output buffer is empty. There is no acknowledgement per block; the switch reports the end of
// its write later. The link-alive time is refreshed before every block, since no keep-alive goes
// out meanwhile.
//
// The reports of both phases are written to the state box (only while the window shows it; the
// phase flags always).
class VoiceDownload final : public QObject {
    Q_OBJECT
public:
    static inline const QString GeneralPromptLine = QStringLiteral("CC124400");
    static inline const QString SelfRecordedPromptLine = QStringLiteral("CC124401");

    enum class Outcome { NotStarted, Sent, Cancelled, Broken };

    VoiceDownload(SwitchLink& link, TransferWait& wait);

    // "请先连接交换机,再使用本功能!" when the link is down.
    bool linkReady() const;
    // The prompt the switch plays to outside callers who may dial an extension directly.
    void choosePrompt(bool selfRecorded);

    // The download of the chosen file as `kind`. Refused with a message when the file does not
    // fit the kind or cannot be read; nothing is sent then.
    Outcome download(VoiceKind kind, const QString& path);
    // The window closed: the download is abandoned at once and the send queue resumed.
    void cancel();

    // A type-03 line from the switch.
    void onReply(const QString& line);
    bool eraseDone() const { return eraseDone_; }
    bool writeStarted() const { return writeStarted_; }

    // The state box: "空闲" and a line break when the window opens, then the switch's reports.
    const QString& stateText() const { return stateText_; }
    void resetStateText();
    // Whether the window shows the state box now; reports change it only then.
    void setStateBoxShown(bool shown) { stateBoxShown_ = shown; }

signals:
    void stateTextChanged(const QString& text);
    // Blocks go out now (the progress bar appears).
    void sendingBlocks(int blocks);
    void blockSent(int sent);
    // No more blocks go out (the progress bar disappears).
    void sendingEnded();

private:
    Outcome sendBlocks(const VoiceImage& image);
    bool transportReady() const;
    void setStateText(const QString& text);
    void addStateLine(const QString& text);

    SwitchLink& link_;
    TransferWait& wait_;
    QString stateText_;
    bool stateBoxShown_ = false;
    bool eraseDone_ = false;
    bool writeStarted_ = false;
    bool cancelled_ = false;
    bool running_ = false;
};

} // namespace pabx
