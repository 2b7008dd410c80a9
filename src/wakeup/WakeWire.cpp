/*
 * Encodes and decodes the two wake-up wire formats. A type-81 report is read by fixed character
 * positions. An item-18 line is built from its prefix plus fixed-width hexadecimal fields.
 */
#include "wakeup/WakeWire.h"

#include "link/Codecs.h"
#include "wakeup/WakeTexts.h"

namespace pabx {

namespace {
const QString ReportPrefix = QStringLiteral("CC81");
const QString SettingPrefix = QStringLiteral("CC2218");
constexpr int ReportLength = 16;
} // namespace

// A daysLeft that does not read as hexadecimal counts as zero, so it counts as no days left.
bool WakeReport::noDaysLeft() const {
    return HexValue(daysLeft).value_or(0) == 0;
}

std::optional<WakeReport> decodeWakeReport(const QString& line) {
    // The layout is prefix 0-3, decimal result 4-5, hex port 6-9, time 10-13, days 14-15.
    // Characters past 16 are ignored. For example, "CC81010005071E03" gives result 1, port 5, time
    // "071E" and days "03".
    if (line.size() < ReportLength || !line.startsWith(ReportPrefix))
        return std::nullopt;
    const std::optional<int> result = DecimalValue(line.mid(4, 2));
    const std::optional<qint32> port = HexValue(line.mid(6, 4));
    const QString time = line.mid(10, 4);
    const QString days = line.mid(14, 2);
    // Time and days stay as raw text but must still read as hexadecimal. "FFFF" passes.
    if (!result || !port || !HexValue(time) || !HexValue(days))
        return std::nullopt;
    return WakeReport{*result, *port, time, days};
}

QString WakeResultText(int code) {
    return code == WakeSucceededCode ? WakeText::Succeeded : WakeText::Failed;
}

QString wakeSettingLine(int port, int hour, int minute, int days) {
    // Hour and minute are sent as hexadecimal, so a minute of 30 is Hex2(30), not the digits "30".
    return SettingPrefix + Hex4(port) + Hex2(hour) + Hex2(minute) + Hex2(days);
}

QString wakeCancelLine(int port) {
    return SettingPrefix + Hex4(port) + NoWakeTime + QStringLiteral("00");
}

} // namespace pabx
