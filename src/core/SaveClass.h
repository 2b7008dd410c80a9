#pragma once

#include <QString>
#include <QVariant>

#include "core/ProgramDirectory.h"

namespace pabx {

// The six files of the settings store, one per value kind.
enum class SettingKind { Boolean = 0, Long = 1, Currency = 2, String = 3, HuaStr = 4, LastTicket = 5 };

// Long slots in use.
namespace LongSlot {
inline constexpr int LinkKind = 1;          // 0 serial, any other value network
inline constexpr int SerialPort = 2;        // 1-16
inline constexpr int NetworkPort = 3;       // TCP port of the switch's network module
inline constexpr int MonitorLeft = 4;       // signal monitor position, twips
inline constexpr int MonitorTop = 5;
inline constexpr int AccountCountCopy = 6;
inline constexpr int ExtPortCountCopy = 7;
inline constexpr int TrunkCountCopy = 8;
inline constexpr int ForwardSerialPort = 9;
inline constexpr int ForwardTransport = 10; // 0 off, 1 serial, 2 network
inline constexpr int ForwardPeerPort = 11;
inline constexpr int ForwardContent = 12;   // 0, 1 or 2
inline constexpr int VerifyAtStart = 13;    // non-zero: verify the switch's important parameters
inline constexpr int WakeDays = 14;         // default number of wake-up days
inline constexpr int TicketBackupDays = 15; // automatic ticket backup every N days (0: every day)
inline constexpr int TicketBackupKeep = 16; // automatic ticket backups kept (0: 14)
} // namespace LongSlot

// String slots in use.
namespace StringSlot {
inline constexpr int SwitchHost = 1;
inline constexpr int LastTicketSerial = 2;
inline constexpr int MaintenanceCommand = 3;
inline constexpr int ForwardLineSettings = 4; // "2400,N,8,1"
inline constexpr int ForwardPeerHost = 5;
inline constexpr int WakeTime = 6;            // HHMM
} // namespace StringSlot

// Settings store: per kind one file of 128-byte records, slot n at byte (n - 1) * 128.
//   Boolean     16-bit little-endian, 0 false, -1 true
//   Long        32-bit little-endian signed
//   Currency    64-bit little-endian signed, amount x 10000
//   text kinds  16-bit little-endian byte count n (n <= 126), then n bytes of GBK text
// Every read opens, reads and closes the file; any error yields the kind's empty value
// (false, 0, 0.0, ""). Any write error is ignored, so an over-long text is simply not stored.
// A file is created on its first write, for its owner alone (0600).
class SaveClass {
public:
    static constexpr int RecordSize = 128;
    static constexpr int MaxTextBytes = 126;
    static constexpr int MaxSlot = 255;

    explicit SaveClass(QString directory = programDirectory());

    // bool, qint32, double or QString according to the kind.
    QVariant OpenAllData(SettingKind kind, int slot) const;
    // Writes the value into every slot from first to last, converted to the kind's type
    // (text to number and back; kind Long rounds fractions to the nearest integer, halves to even).
    void SaveAllData(SettingKind kind, const QVariant& value, int firstSlot, int lastSlot) const;

    qint32 readLong(int slot) const { return OpenAllData(SettingKind::Long, slot).toInt(); }
    QString readString(int slot) const { return OpenAllData(SettingKind::String, slot).toString(); }
    void writeLong(int slot, qint32 value) const { SaveAllData(SettingKind::Long, value, slot, slot); }
    void writeString(int slot, const QString& value) const { SaveAllData(SettingKind::String, value, slot, slot); }

    static QString fileName(SettingKind kind);

private:
    QString path(SettingKind kind) const;

    QString directory_;
};

} // namespace pabx
