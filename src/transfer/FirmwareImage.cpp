/*
 * Pads a file to whole 256-byte frames and builds each frame from its header and its own slice of
 * the padded bytes.
 */
#include "transfer/FirmwareImage.h"

#include "link/Codecs.h"

namespace pabx {

FirmwareImage::FirmwareImage(const QByteArray& file) : bytes_(file) {
    // Integer division plus one always adds padding: 300 bytes give 2 frames with 212 zeros, and
    // 256 bytes give 2 frames.
    const qsizetype frames = file.size() / FrameDataBytes + 1;
    bytes_.append(frames * FrameDataBytes - file.size(), '\0');
}

QString FirmwareImage::frameHeader(int index) {
    return FramePrefix + Hex4(qint64(index) * AddressUnitBytes);
}

QByteArray FirmwareImage::frame(int index) const {
    QByteArray frame;
    frame.reserve(FrameBytes);
    frame.append(frameHeader(index).toLatin1());
    frame.append(bytes_.constData() + qsizetype(index) * FrameDataBytes, FrameDataBytes);
    frame.append('\r');
    return frame;
}

} // namespace pabx
