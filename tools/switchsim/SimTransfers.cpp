/*
 * Takes firmware upgrades and voice recordings sent to the simulated switch alongside its text
 * lines. CC02 opens an upgrade; after that, intake gets raw bytes, frames are placed into one
 * buffer by their address and echoed, and CC05 saves the result. CC030C announces a voice write of
 * a given block count; its bytes are collected until complete and then answered with the
 * announcement plus OK. Either mode returns to idle after IdleSeconds without data.
 */
#include "SimTransfers.h"

#include "SwitchSimulator.h"
#include "core/Clock.h"
#include "link/Codecs.h"

#include <QDir>
#include <QSaveFile>

namespace pabx::sim {

namespace {
const QByteArray FramePrefix = QByteArrayLiteral("CC03");
const QString Done = QStringLiteral("OK");
const QString SelfRecordedKind = QStringLiteral("02");
constexpr int AddressUnitBytes = 16;
constexpr int HeaderBytes = 8;
} // namespace

SimTransfers::SimTransfers(SwitchSimulator& simulator) : simulator_(simulator) {}

qsizetype SimTransfers::intake(QByteArrayView pending) {
    // The idle timeout is checked first on every call, even when pending is empty, so a stalled
    // transfer is dropped before more bytes are read.
    if (mode_ != Mode::Idle && clock().now() - lastDataAt_ > IdleSeconds)
        mode_ = Mode::Idle;
    if (pending.isEmpty())
        return 0;
    switch (mode_) {
    case Mode::Firmware:
        return takeFrame(pending);
    case Mode::Voice:
        return takeVoice(pending);
    case Mode::Idle:
        break;
    }
    return 0;
}

qsizetype SimTransfers::takeFrame(QByteArrayView pending) {
    // Only the bytes present are compared with "CC03", so a partial "CC" waits for more bytes. A
    // mismatch returns 0 and leaves the bytes untaken.
    const qsizetype compared = qMin(pending.size(), FramePrefix.size());
    if (pending.first(compared) != QByteArrayView(FramePrefix).first(compared))
        return 0; // a line between the frames
    if (pending.size() < FrameBytes)
        return SwitchSimulator::NeedMoreBytes;
    lastDataAt_ = clock().now();
    ++framesReceived_;
    // The eight-byte header is "CC03" followed by four hexadecimal address digits. The address
    // must be a multiple of 16 and the frame must end in a carriage return; otherwise the frame is
    // consumed but neither stored nor echoed. Address 0020 gives index 2 and offset 2 *
    // FrameDataBytes.
    const QString header = QString::fromLatin1(pending.first(HeaderBytes));
    const std::optional<qint32> address = HexValue(header.mid(4));
    if (address && *address % AddressUnitBytes == 0 && pending.at(FrameBytes - 1) == '\r') {
        const int index = *address / AddressUnitBytes;
        const qsizetype offset = qsizetype(index) * FrameDataBytes;
        // Frames may arrive out of order, so the buffer grows with zero bytes until it reaches the
        // frame's slot.
        if (receiving_.size() < offset + FrameDataBytes)
            receiving_.resize(offset + FrameDataBytes, '\0');
        receiving_.replace(offset, FrameDataBytes, pending.sliced(HeaderBytes, FrameDataBytes).toByteArray());
        const QString echo = echoOf(header, index);
        emit simulator_.lineReceived(
            header + (echo.isEmpty() ? QStringLiteral(" (frame, not echoed)") : QStringLiteral(" (frame)")));
        if (!echo.isEmpty())
            simulator_.sendLine(echo);
    }
    // A frame that fails those checks still counts in framesReceived_ and still refreshes the idle
    // time.
    return FrameBytes;
}

QString SimTransfers::echoOf(const QString& header, int frameIndex) const {
    const SimOptions& options = simulator_.options();
    // The options can hold back echoes from a frame index onwards, drop every Nth echo or corrupt
    // every Mth one. Dropping is tested before corrupting, so a frame that matches both is not
    // echoed.
    if (options.echoStopAtFrame >= 0 && frameIndex >= options.echoStopAtFrame)
        return {};
    if (options.echoDropEvery > 0 && framesReceived_ % options.echoDropEvery == 0)
        return {};
    if (options.echoCorruptEvery > 0 && framesReceived_ % options.echoCorruptEvery == 0) {
        // Lower-case digits where the address has letters, otherwise the next frame's address.
        const QString lower = header.left(4) + header.mid(4).toLower();
        // "CC0300A0" becomes "CC0300a0". "CC030020" has no letters, so with index 2 it becomes the
        // next frame's header, "CC030030".
        return lower != header ? lower : header.left(4) + Hex4((frameIndex + 1) * AddressUnitBytes);
    }
    return header;
}

qsizetype SimTransfers::takeVoice(QByteArrayView pending) {
    // No more than the bytes still expected are taken, so any bytes past the recording stay with
    // the simulator.
    const qsizetype taken = qMin(pending.size(), voiceExpected_ - receiving_.size());
    receiving_.append(pending.first(taken));
    lastDataAt_ = clock().now();
    if (receiving_.size() == voiceExpected_) {
        mode_ = Mode::Idle;
        voice_ = receiving_;
        emit simulator_.lineReceived(QStringLiteral("(voice data, %1 bytes)").arg(voice_.size()));
        save(VoiceFile, voice_);
        // The reply is the announcement line with OK appended, sent only once the last expected
        // byte has arrived.
        simulator_.sendLine(writeLine_ + Done);
    }
    return taken;
}

QStringList SimTransfers::openUpgrade(const QString& line) {
    // Opening clears the buffer and the frame count, discarding any unfinished transfer.
    mode_ = Mode::Firmware;
    lastDataAt_ = clock().now();
    receiving_.clear();
    framesReceived_ = 0;
    return {line};
}

QStringList SimTransfers::closeUpgrade(const QString& line) {
    // Closing outside a firmware transfer, for example after the idle timeout, saves nothing but
    // still echoes.
    if (mode_ == Mode::Firmware) {
        mode_ = Mode::Idle;
        firmware_ = receiving_;
        save(FirmwareFile, firmware_);
    }
    return {line};
}

QStringList SimTransfers::erase(const QString& line) {
    mode_ = Mode::Idle;
    // Erasing cancels any transfer and answers twice: the echo, then the echo with OK.
    return {line, line + Done};
}

QStringList SimTransfers::announceWrite(const QString& line) {
    // Characters 7 and 8 name the kind. A self-recorded message carries its block count in
    // hexadecimal after them, so "0A" means 10 blocks and 10 * VoiceBlockBytes bytes; other kinds
    // use FixedVoiceBlocks. A missing or non-positive count only echoes and leaves the mode as it
    // was.
    const bool selfRecorded = line.mid(6, 2) == SelfRecordedKind;
    const std::optional<qint32> blocks = selfRecorded ? HexValue(line.mid(8)) : FixedVoiceBlocks;
    if (!blocks || *blocks < 1)
        return {line};
    mode_ = Mode::Voice;
    lastDataAt_ = clock().now();
    voiceExpected_ = qsizetype(*blocks) * VoiceBlockBytes;
    receiving_.clear();
    writeLine_ = line;
    return {line};
}

void SimTransfers::save(const QString& name, const QByteArray& bytes) const {
    const QString directory = simulator_.options().transferDir;
    // With no directory set, transfers stay in memory only. QSaveFile commits a complete file or
    // none, and a failure only produces a warning.
    if (directory.isEmpty())
        return;
    QSaveFile file(QDir(directory).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qWarning("pabx-switchsim: cannot write %s: %s", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
}

std::shared_ptr<SimTransfers> installTransfers(SwitchSimulator& simulator) {
    const auto transfers = std::make_shared<SimTransfers>(simulator);
    simulator.setReplyRule(QStringLiteral("CC02"),
                           [transfers](const QString& l) { return transfers->openUpgrade(l); });
    simulator.setReplyRule(QStringLiteral("CC05"),
                           [transfers](const QString& l) { return transfers->closeUpgrade(l); });
    simulator.setReplyRule(QStringLiteral("CC030B"),
                           [transfers](const QString& l) { return transfers->erase(l); });
    simulator.setReplyRule(QStringLiteral("CC030C"),
                           [transfers](const QString& l) { return transfers->announceWrite(l); });
    // Raw bytes go to intake before line handling; intake returns 0 when idle or when the bytes
    // are not a frame.
    simulator.setBinaryIntake([transfers](QByteArrayView pending) { return transfers->intake(pending); });
    return transfers;
}

} // namespace pabx::sim
