#pragma once

#include "support/LinkFixture.h"
#include "support/ScriptedPrompter.h"
#include "transfer/FirmwareUpgrade.h"
#include "transfer/TransferReplies.h"
#include "transfer/TransferWait.h"
#include "transfer/VoiceDownload.h"

#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace pabx::test {

// The transfers on a whole console link (fake transport, fake clock), with the link up. Every
// step of a wait moves the clock by `step` seconds and runs the link as the program's timers
// would: a send tick, the switch (`onWrite` sees each new write of the console, `eachStep` runs
// once per step), a receive tick, and a supervision tick once per second. Unless told otherwise
// the transport passes on one write per step: a serial port's output buffer drains, a TCP send
// completes.
class TransferFixture {
public:
    explicit TransferFixture(LinkKind kind = LinkKind::Serial)
        : link(kind), upgrade(link.link, wait), voice(link.link, wait),
          replies([this](const QString& line) { upgrade.onReply(line); },
                  [this](const QString& line) { voice.onReply(line); }) {
        replies.registerWith(link.handlers);
        wait.setPump([this](double maxSeconds) { step(maxSeconds); });
        link.link.markAlive();
        link.link.linkTick();
        link.link.ClearSendQueue(); // its keep-alive
        link.transport.buffersOutput = true;
        voice.setStateBoxShown(true);
    }

    // Writes a file of `size` bytes (a pattern without zeros, so padding shows) and returns its path.
    QString file(qsizetype size, const QString& name = QStringLiteral("image.bin")) {
        QByteArray bytes(size, '\0');
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(1 + (i * 7 + i / 251) % 255);
        const QString path = directory.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }

    // Lets the link and the switch run on for a while (replies that come after a transfer).
    void settle(double seconds = 1) {
        wait.until([] { return false; }, seconds);
    }

    // Every write of the console so far, frames and lines alike.
    const QByteArrayList& writes() const { return link.transport.written; }
    // The writes that are firmware frames.
    QByteArrayList frames() const {
        QByteArrayList frames;
        for (const QByteArray& write : writes())
            if (write.size() == FirmwareImage::FrameBytes)
                frames.append(write);
        return frames;
    }

    std::function<void(const QByteArray& write)> onWrite;
    std::function<void()> eachStep;
    double step_ = 0.05;
    bool transportKeepsUp = true;

    LinkFixture link;
    TransferWait wait;
    FirmwareUpgrade upgrade;
    VoiceDownload voice;
    TransferReplies replies;
    ScriptedPrompter prompter;
    QTemporaryDir directory;

private:
    void step(double maxSeconds) {
        const double before = link.clock->now();
        link.clock->advance(qMin(step_, maxSeconds));
        link.link.sendTick();
        for (; seen_ < writes().size(); ++seen_)
            if (onWrite)
                onWrite(writes().at(seen_));
        if (eachStep)
            eachStep();
        if (transportKeepsUp) {
            link.transport.pendingOutput = 0;
            link.transport.completeSend();
        }
        link.link.receiveTick();
        if (qint64(link.clock->now()) != qint64(before))
            link.link.linkTick();
    }

    qsizetype seen_ = 0;
};

} // namespace pabx::test
