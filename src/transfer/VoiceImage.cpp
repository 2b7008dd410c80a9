/*
 * Checks a voice file's size against the kind it is sent as, pads a self-recorded prompt to whole
 * 4096-byte blocks, and builds the erase and write lines that open the switch's two phases.
 * refusal is meant to pass before an image is built, so the constructor assumes an accepted size.
 */
#include "transfer/VoiceImage.h"

#include "link/Codecs.h"
#include "transfer/TransferTexts.h"

namespace pabx {

std::optional<VoiceRefusal> VoiceImage::refusal(VoiceKind kind, qint64 size) {
    if (kind == VoiceKind::SelfRecorded && size > MaxSelfRecordedBytes)
        return VoiceRefusal{TransferText::VoiceTooLarge, TransferText::TooLargeTitle};
    if (kind == VoiceKind::Fixed && size != FixedBytes)
        return VoiceRefusal{TransferText::FixedVoiceWrong, TransferText::FileErrorTitle};
    return std::nullopt;
}

VoiceImage::VoiceImage(VoiceKind kind, const QByteArray& file) : kind_(kind), bytes_(file) {
    if (kind == VoiceKind::SelfRecorded) {
        // For example, a 5000-byte prompt gives 5000 / 4096 + 1 = 2 blocks, and 8192 − 5000 = 3192
        // zero bytes are appended. The fixed set is left as read, so its block count is its size
        // divided by 4096.
        const qsizetype blocks = file.size() / BlockBytes + 1;
        bytes_.append(blocks * BlockBytes - file.size(), '\0');
    }
}

QString VoiceImage::eraseLine() const {
    return kind_ == VoiceKind::SelfRecorded ? QStringLiteral("CC030B02") : QStringLiteral("CC030B00");
}

QString VoiceImage::writeLine() const {
    return kind_ == VoiceKind::SelfRecorded ? QStringLiteral("CC030C02") + Hex2(blockCount())
                                            : QStringLiteral("CC030C00");
}

} // namespace pabx
