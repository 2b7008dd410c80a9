#pragma once

#include "params/common/ExtLookup.h"
#include "wakeup/WakeRecordStore.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>

namespace pabx {

class MessageHandlers;

// What became of one extension's wake-up setting.
enum class WakeSetResult {
    Confirmed,    // sent and echoed by the switch
    NotConfirmed, // sent, but the switch never echoed it
    NotFound,     // no extension has the number: nothing sent
    Refused,      // the time or the days would not fit the switch's fields: nothing sent
};

// QuickWakeupWithCount: sets (time "HHMM", days 0-255) or cancels (time "FFFF") the wake-up of
// the extension with the number, through a confirmed send.
WakeSetResult QuickWakeupWithCount(const QString& number, const QString& time, const QString& days,
                                   const ConfirmedSend& send, const QSqlDatabase& db);

// The wake-up service apart from its window: logs the switch's type-81 reports (StoreWakeResult)
// and tells the quick wake-up window, while it is open, that its log and its list of wake-ups
// changed. Every failed attempt, and every report that could not be read or logged, is
// announced for the main window whatever is open; none of this waits for the operator, since
// it runs inside the receive tick.
class WakeService final : public QObject {
    Q_OBJECT
public:
    explicit WakeService(QSqlDatabase db, QObject* parent = nullptr);

    // Registers StoreWakeResult for type 81 with the dispatcher.
    void registerHandlers(MessageHandlers& handlers);
    void StoreWakeResult(const QString& line);
    // The switch echoed a wake-up setting (item 18) of a port.
    void wakeSettingEchoed();

    // Set while the quick wake-up window is open.
    void setWindowOpen(bool open) { windowOpen_ = open; }
    bool windowOpen() const { return windowOpen_; }

    const QSqlDatabase& database() const { return db_; }

signals:
    // Window open: a report was logged (the log grid follows, then the list of wake-ups).
    void recordLogged();
    // Window open: a wake-up setting was confirmed (the list of wake-ups follows).
    void wakeUsersChanged();
    // A wake-up that did not succeed, as the announcement shows it.
    void failureAnnounced(const QString& text);

private:
    QSqlDatabase db_;
    bool windowOpen_ = false;
};

} // namespace pabx
