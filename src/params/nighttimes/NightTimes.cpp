/*
 * Receives the switch's type-17 and type-18 night-time lines through the dispatcher, decodes them,
 * and stores each decoded report in the database. The listener hears only of reports that
 * storeNightTime says it stored.
 */
#include "params/nighttimes/NightTimes.h"

#include "link/MessageHandlers.h"
#include "params/nighttimes/NightTimeStore.h"

namespace pabx {

NightTimes::NightTimes(QSqlDatabase db) : db_(std::move(db)) {}

void NightTimes::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(NightTimeType, [this](const QString& line) { handleTime(line); });
    handlers.registerHandler(NightTimesType, [this](const QString& line) { handleTimes(line); });
}

void NightTimes::store(const NightTimeReport& report) {
    // A false return from storeNightTime, such as for a period with no record, skips the listener.
    // A line that decodes to nothing never reaches here.
    if (storeNightTime(db_, report.period, report.begin, report.time) && listener_)
        listener_(report);
}

void NightTimes::handleTime(const QString& line) {
    if (const std::optional<NightTimeReport> report = decodeNightTime(line))
        store(*report);
}

void NightTimes::handleTimes(const QString& line) {
    for (const NightTimeReport& report : decodeNightTimes(line))
        store(report);
}

} // namespace pabx
