#pragma once

#include <QString>
#include <optional>

// The wake-up service on the wire:
//  - the switch's report of one wake-up attempt (type 81): "CC81" + result (two decimal digits,
//    01 success) + port (Hex4) + wake-up time (HHMM, each as two hexadecimal digits, "FFFF" none)
//    + wake-up days left (two hexadecimal digits);
//  - the setting of one extension's wake-up (item 18): "CC2218" + Hex4(port) + Hex2(hour) +
//    Hex2(minute) + Hex2(days), or + "FFFF00" to cancel it.
namespace pabx {

inline const QString WakeResultType = QStringLiteral("81");
inline const QString NoWakeTime = QStringLiteral("FFFF");
inline constexpr int WakeSucceededCode = 1;

struct WakeReport {
    int result = 0; // 1 success, any other value failure
    int port = 0;
    QString wakeTime; // the four characters as received
    QString daysLeft; // the two characters as received
    bool noDaysLeft() const;
    friend bool operator==(const WakeReport&, const WakeReport&) = default;
};

// A type-81 line; nothing when it is too short or a field cannot be read.
std::optional<WakeReport> decodeWakeReport(const QString& line);

// "叫醒成功" for 1, "叫醒失败" for any other code.
QString WakeResultText(int code);

// The setting line of one port: the value is hour, minute and days, or "FFFF00".
QString wakeSettingLine(int port, int hour, int minute, int days);
QString wakeCancelLine(int port);

} // namespace pabx
