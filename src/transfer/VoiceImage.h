#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pabx {

// What is sent to the switch's voice memory.
enum class VoiceKind {
    SelfRecorded, // the customer's prompt: raw 8-bit unsigned mono PCM at 8000 samples/s
    Fixed,        // the switch's whole fixed voice set
};

// Why a voice file is refused, as the operator reads it.
struct VoiceRefusal {
    QString text;
    QString title;
};

// Voice data as the switch takes it: raw blocks of 4096 bytes, nothing added. A self-recorded
// prompt is announced with its block count (file length div 4096 + 1, the rest of the last block
// zeros, so an exact multiple of 4096 gets one block of zeros more); the fixed set is exactly 245
// blocks.
class VoiceImage {
public:
    static constexpr int BlockBytes = 4096;
    static constexpr qsizetype MaxSelfRecordedBytes = 1048576;
    static constexpr qsizetype FixedBytes = 1003520;

    // Nothing when a file of this size can be sent as that kind.
    static std::optional<VoiceRefusal> refusal(VoiceKind kind, qint64 size);

    // The blocks of an accepted file.
    VoiceImage(VoiceKind kind, const QByteArray& file);

    VoiceKind kind() const { return kind_; }
    const QByteArray& bytes() const { return bytes_; }
    int blockCount() const { return int(bytes_.size() / BlockBytes); }
    QByteArray block(int index) const { return bytes_.mid(qsizetype(index) * BlockBytes, BlockBytes); }

    // The line that has the switch erase the voice memory.
    QString eraseLine() const;
    // The line that announces the write (for a self-recorded prompt with its block count, Hex2:
    // three digits from 256 blocks on).
    QString writeLine() const;

private:
    VoiceKind kind_;
    QByteArray bytes_;
};

} // namespace pabx
