#include "link/SwitchTime.h"

#include "core/Clock.h"
#include "link/CommandSink.h"

namespace pabx {

QStringList TimeSettingLines(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    const auto two = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return {QStringLiteral("CC1201") + two(date.year() % 100) + two(date.month()) + two(date.day()) +
                two(date.dayOfWeek()),
            QStringLiteral("CC1202") + two(time.hour()) + two(time.minute()) + two(time.second())};
}

void SyncSwitchTime(CommandSink& sink) {
    for (const QString& line : TimeSettingLines(clock().currentDateTime()))
        sink.SendCommand(line);
}

} // namespace pabx
