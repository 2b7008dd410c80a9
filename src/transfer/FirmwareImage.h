#pragma once

#include <QByteArray>
#include <QString>

namespace pabx {

// A firmware image as the switch takes it: the file rounded up to whole frames of 256 bytes with
// at least one byte of zeros after it (a file of an exact multiple of 256 bytes, or an empty
// file, gets one more frame of zeros), sent frame by frame.
//
// Frame j on the wire (265 bytes): "CC03", the address j × 16 as four upper-case hexadecimal
// digits, the 256 image bytes from j × 256, a CR.
class FirmwareImage {
public:
    static constexpr qsizetype MaxFileBytes = 262143;
    static constexpr int FrameDataBytes = 256;
    static constexpr int AddressUnitBytes = 16;
    static constexpr int HeaderBytes = 8;
    static constexpr int FrameBytes = HeaderBytes + FrameDataBytes + 1;
    static inline const QString FramePrefix = QStringLiteral("CC03");

    // The image of the file's bytes (at most MaxFileBytes; the caller has checked).
    explicit FirmwareImage(const QByteArray& file = {});

    // The padded image: the file's bytes, then zeros.
    const QByteArray& bytes() const { return bytes_; }
    int frameCount() const { return int(bytes_.size() / FrameDataBytes); }
    // The 265 bytes of frame `index`.
    QByteArray frame(int index) const;
    // The frame's first eight characters, which the switch echoes as its acknowledgement.
    static QString frameHeader(int index);

private:
    QByteArray bytes_;
};

} // namespace pabx
