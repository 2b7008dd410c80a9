#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace pabx::sim {

class SwitchSimulator;

// The switch's side of the two binary transfers.
//
// Firmware: "CC0200" opens an upgrade; every 265-byte frame ("CC03", four address digits, 256
// bytes, CR) is stored at its address and its eight-character header echoed; "CC05FF" completes
// the upgrade (the echo tells the console the switch is done). The options can drop or corrupt
// echoes, or stop them from one frame on, to show the console's retries and its failure.
//
// Voice: "CC030B.." erases (reported as phase 0B started, then "OK"); "CC030C.." announces the
// write (its echo reports phase 0C started), after which the announced number of 4096-byte blocks
// is read raw and the end of the write reported with "OK".
//
// A completed image is kept (firmware(), voice()) and, with --transfer-dir, written to
// firmware.bin or voice.bin there, so it can be compared byte for byte with what was sent. A
// transfer that stays without data for IdleSeconds is abandoned, as after a console that gave up.
class SimTransfers {
public:
    static constexpr double IdleSeconds = 5;
    static constexpr int FrameBytes = 265;
    static constexpr int FrameDataBytes = 256;
    static constexpr int VoiceBlockBytes = 4096;
    static constexpr int FixedVoiceBlocks = 245;
    static inline const QString FirmwareFile = QStringLiteral("firmware.bin");
    static inline const QString VoiceFile = QStringLiteral("voice.bin");

    explicit SimTransfers(SwitchSimulator& simulator);

    // The simulator's binary intake.
    qsizetype intake(QByteArrayView pending);

    QStringList openUpgrade(const QString& line);
    QStringList closeUpgrade(const QString& line);
    QStringList erase(const QString& line);
    QStringList announceWrite(const QString& line);

    // The image of the last completed upgrade, the data of the last completed voice write.
    const QByteArray& firmware() const { return firmware_; }
    const QByteArray& voice() const { return voice_; }
    // Frames received in the current or last upgrade, repeats included.
    int framesReceived() const { return framesReceived_; }

private:
    enum class Mode { Idle, Firmware, Voice };

    qsizetype takeFrame(QByteArrayView pending);
    qsizetype takeVoice(QByteArrayView pending);
    // The reply to the frame with this header, after the faults the options ask for; empty: none.
    QString echoOf(const QString& header, int frameIndex) const;
    void save(const QString& name, const QByteArray& bytes) const;

    SwitchSimulator& simulator_;
    Mode mode_ = Mode::Idle;
    double lastDataAt_ = 0;
    QByteArray receiving_;
    qsizetype voiceExpected_ = 0;
    QString writeLine_;
    int framesReceived_ = 0;
    QByteArray firmware_;
    QByteArray voice_;
};

// Registers the transfers with the simulator; the returned state lets a test read what arrived.
std::shared_ptr<SimTransfers> installTransfers(SwitchSimulator& simulator);

} // namespace pabx::sim
