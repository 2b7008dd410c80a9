/*
 * Builds the two clock-setting command lines from a local date and time and queues them through
 * any CommandSink, date line first.
 */
#include "link/SwitchTime.h"

#include "core/Clock.h"
#include "core/StatusNotice.h"
#include "link/CommandSink.h"
#include "link/LinkTexts.h"

namespace pabx {

QStringList TimeSettingLines(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    const auto two = [](int value) {
        // Zero-pads to two decimal digits: a Tuesday, 2024-03-05, gives the date part "24030502".
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return {QStringLiteral("CC1201") + two(date.year() % 100) + two(date.month()) + two(date.day()) +
                two(date.dayOfWeek()),
            QStringLiteral("CC1202") + two(time.hour()) + two(time.minute()) + two(time.second())};
}

QDateTime SyncSwitchTime(CommandSink& sink) {
    // One clock reading feeds both lines and the returned value, so the notice names exactly the
    // time sent.
    const QDateTime now = clock().currentDateTime();
    for (const QString& line : TimeSettingLines(now))
        sink.SendCommand(line);
    return now;
}

void SyncSwitchTimeAndSay(CommandSink& sink) {
    showStatusNotice(LinkText::ClockSynchronised(SyncSwitchTime(sink)));
}

} // namespace pabx
