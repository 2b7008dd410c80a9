/*
 * Logs the switch's type-81 wake-up reports and sets or cancels one extension's wake-up by number.
 * QuickWakeupWithCount finds the port for the number, builds a set or cancel line and passes it to
 * the confirmed send; if either step fails, nothing is sent. WakeService registers StoreWakeResult
 * with the dispatcher. Each report is decoded, stored with the current clock time, and announced
 * if it failed. The window signals are emitted only while setWindowOpen has set the flag.
 */
#include "wakeup/WakeService.h"

#include "core/Clock.h"
#include "link/MessageHandlers.h"
#include "wakeup/WakeInput.h"
#include "wakeup/WakeTexts.h"

namespace pabx {

namespace {

// The setting line for a time and days as typed; nothing when they would not fit.
std::optional<QString> wakeLineOf(int port, const QString& time, const QString& days) {
    // A trimmed "FFFF" time cancels before the days are parsed, so " FFFF" with days "abc" still
    // gives the cancel line.
    if (time.trimmed() == NoWakeTime)
        return wakeCancelLine(port);
    const std::optional<WakeClock> clock = parseWakeTime(time);
    const std::optional<int> count = parseWakeDays(days);
    // If either field fails to parse there is no line, and the caller returns Refused.
    if (!clock || !count)
        return std::nullopt;
    return wakeSettingLine(port, clock->hour, clock->minute, *count);
}

} // namespace

WakeSetResult QuickWakeupWithCount(const QString& number, const QString& time, const QString& days,
                                   const ConfirmedSend& send, const QSqlDatabase& db) {
    // The lookup comes first, so an unknown number gives NotFound even when the time or days are
    // also invalid.
    const std::optional<int> port = wakePortOfNumber(db, number);
    if (!port)
        return WakeSetResult::NotFound;
    const std::optional<QString> line = wakeLineOf(*port, time, days);
    if (!line)
        return WakeSetResult::Refused;
    return send(*line) ? WakeSetResult::Confirmed : WakeSetResult::NotConfirmed;
}

WakeService::WakeService(QSqlDatabase db, QObject* parent) : QObject(parent), db_(std::move(db)) {}

void WakeService::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(WakeResultType, [this](const QString& line) { StoreWakeResult(line); });
}

void WakeService::StoreWakeResult(const QString& line) {
    const std::optional<WakeReport> report = decodeWakeReport(line);
    if (!report) {
        emit failureAnnounced(WakeText::AlarmUnreadable + line);
        return;
    }
    const std::optional<WakeRecordRow> row = storeWakeReport(db_, *report, clock().currentDateTime());
    // An unstored report has no row, so its announcement carries the raw line. A stored failure is
    // announced from the logged row.
    if (!row)
        emit failureAnnounced(WakeText::AlarmNotLogged + line);
    else if (row->failed())
        emit failureAnnounced(WakeText::alarmEntry(row->number, row->port, row->wakeTime, row->time));
    // Any logged row, successful or failed, signals the open window. Unreadable and unlogged
    // reports do not.
    if (row && windowOpen_)
        emit recordLogged();
}

void WakeService::wakeSettingEchoed() {
    if (windowOpen_)
        emit wakeUsersChanged();
}

} // namespace pabx
