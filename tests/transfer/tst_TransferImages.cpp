/*
 * Checks the on-wire layout of firmware and voice images. FirmwareImage pads a file with zeros to
 * whole 256-byte frames and emits each frame as 265 bytes: an 8-character header from frameHeader,
 * the 256 data bytes, and a carriage return. VoiceImage::refusal is asked first. A voice file it
 * accepts is padded to 4096-byte blocks, with erase and write lines that depend on the kind. Both
 * tests are data-driven, and pattern supplies non-zero content so padding can be told apart from
 * file bytes.
 */
#include "transfer/FirmwareImage.h"
#include "transfer/TransferTexts.h"
#include "transfer/VoiceImage.h"

#include <QtTest>

using namespace pabx;

namespace {
// Fills with 1..251 repeating (i % 251 is 0..250, plus one), never zero, so every zero byte past
// the file's end must be padding; byte 251 wraps back to 1.
QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(1 + i % 251);
    return bytes;
}
} // namespace

// What goes on the wire: firmware frames and voice blocks, with their padding and headers.
class TransferImagesTest : public QObject {
    Q_OBJECT
private slots:
    void firmwareFrames_data() {
        QTest::addColumn<qsizetype>("fileSize");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("lastHeader");
        // The rows show frameCount is size / 256 + 1, not a rounded-up division: 0 and 255 give 1,
        // while 256 gives 2 because an exact multiple gets an extra all-zero frame. The header
        // ends with frame index × 16 in four uppercase hex digits, so frame 11 gives 00B0 and
        // frame 1023 gives 3FF0.
        QTest::newRow("empty file: one frame of zeros") << qsizetype(0) << 1 << "CC030000";
        QTest::newRow("255 bytes") << qsizetype(255) << 1 << "CC030000";
        QTest::newRow("256 bytes: a second frame of zeros") << qsizetype(256) << 2 << "CC030010";
        QTest::newRow("257 bytes") << qsizetype(257) << 2 << "CC030010";
        QTest::newRow("2816 bytes: letters in the address") << qsizetype(2816) << 12 << "CC0300B0";
        QTest::newRow("262143 bytes: the largest image") << qsizetype(262143) << 1024 << "CC033FF0";
    }
    void firmwareFrames() {
        QFETCH(qsizetype, fileSize);
        QFETCH(int, frames);
        QFETCH(QString, lastHeader);
        const QByteArray file = pattern(fileSize);
        const FirmwareImage image(file);

        QCOMPARE(image.frameCount(), frames);
        // The padded image is exactly frames × 256 bytes, e.g. 257 bytes becomes 512.
        QCOMPARE(image.bytes().size(), qsizetype(frames) * 256);
        QVERIFY(image.bytes().startsWith(file));
        // Everything after the file's own bytes must be zero.
        QCOMPARE(image.bytes().mid(fileSize), QByteArray(frames * 256 - fileSize, '\0'));

        QByteArray joined;
        for (int index = 0; index < frames; ++index) {
            const QByteArray frame = image.frame(index);
            QCOMPARE(frame.size(), 265);
            QCOMPARE(QString::fromLatin1(frame.left(8)), FirmwareImage::frameHeader(index));
            QCOMPARE(frame.back(), '\r');
            // Strips the 8-character header and the trailing carriage return; concatenating the
            // payloads must rebuild the padded image.
            joined.append(frame.mid(8, 256));
        }
        QCOMPARE(joined, image.bytes());
        QCOMPARE(FirmwareImage::frameHeader(0), QStringLiteral("CC030000"));
        QCOMPARE(FirmwareImage::frameHeader(frames - 1), lastHeader);
    }

    void voiceBlocks_data() {
        QTest::addColumn<VoiceKind>("kind");
        QTest::addColumn<qsizetype>("fileSize");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<int>("blocks");
        QTest::addColumn<QString>("eraseLine");
        QTest::addColumn<QString>("writeLine");
        const auto self = VoiceKind::SelfRecorded;
        const auto fixed = VoiceKind::Fixed;
        // Self-recorded files also get size / 4096 + 1 blocks, so 4096 gives 2 and 1048576 gives
        // 257. The write line carries that count in hex with at least two digits: 0x101 is 257.
        // Fixed files must be exactly 1003520 bytes (245 × 4096), get no extra block, and carry no
        // count.
        QTest::newRow("self: empty file") << self << qsizetype(0) << "" << 1 << "CC030B02"
                                          << "CC030C0201";
        QTest::newRow("self: 4095 bytes") << self << qsizetype(4095) << "" << 1 << "CC030B02"
                                          << "CC030C0201";
        QTest::newRow("self: 4096 bytes and a block of zeros")
            << self << qsizetype(4096) << "" << 2 << "CC030B02"
            << "CC030C0202";
        QTest::newRow("self: 1048576 bytes, three digits")
            << self << qsizetype(1048576) << "" << 257 << "CC030B02"
            << "CC030C02101";
        QTest::newRow("self: one byte too many")
            << self << qsizetype(1048577) << TransferText::VoiceTooLarge << 0 << ""
            << "";
        QTest::newRow("fixed: 1003520 bytes") << fixed << qsizetype(1003520) << "" << 245 << "CC030B00"
                                              << "CC030C00";
        QTest::newRow("fixed: one byte short")
            << fixed << qsizetype(1003519) << TransferText::FixedVoiceWrong << 0 << ""
            << "";
        QTest::newRow("fixed: one byte over")
            << fixed << qsizetype(1003521) << TransferText::FixedVoiceWrong << 0 << ""
            << "";
    }
    void voiceBlocks() {
        QFETCH(VoiceKind, kind);
        QFETCH(qsizetype, fileSize);
        QFETCH(QString, refusal);
        QFETCH(int, blocks);
        QFETCH(QString, eraseLine);
        QFETCH(QString, writeLine);

        // Refusal is decided from kind and size alone, before any image is built. Refused rows
        // return here, so their block count and line columns are never compared.
        const std::optional<VoiceRefusal> refused = VoiceImage::refusal(kind, fileSize);
        QCOMPARE(refused ? refused->text : QString(), refusal);
        if (refused)
            return;
        const QByteArray file = pattern(fileSize);
        const VoiceImage image(kind, file);
        QCOMPARE(image.blockCount(), blocks);
        QCOMPARE(image.eraseLine(), eraseLine);
        QCOMPARE(image.writeLine(), writeLine);
        QVERIFY(image.bytes().startsWith(file));
        QCOMPARE(image.bytes().size(), qsizetype(blocks) * 4096);
        QCOMPARE(image.bytes().mid(fileSize), QByteArray(blocks * 4096 - fileSize, '\0'));
        // The last block is the image's final 4096 bytes, which for an exact self-recorded
        // multiple is all padding.
        QCOMPARE(image.block(blocks - 1), image.bytes().right(4096));
    }
};

QTEST_GUILESS_MAIN(TransferImagesTest)
#include "tst_TransferImages.moc"
