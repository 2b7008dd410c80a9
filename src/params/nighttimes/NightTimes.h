#pragma once

#include "params/nighttimes/NightTimeCodec.h"

#include <QSqlDatabase>
#include <functional>

namespace pabx {

class MessageHandlers;

// The console's side of the night-service times, apart from any window: the switch's type-17
// and type-18 reports are stored in AutoTimes whatever view is shown; a report for a period
// without a record is skipped.
class NightTimes {
public:
    explicit NightTimes(QSqlDatabase db);

    void registerHandlers(MessageHandlers& handlers);
    void handleTime(const QString& line);  // type 17
    void handleTimes(const QString& line); // type 18

    // Called with every time stored.
    void setListener(std::function<void(const NightTimeReport&)> listener) {
        listener_ = std::move(listener);
    }

    const QSqlDatabase& database() const { return db_; }

private:
    void store(const NightTimeReport& report);

    QSqlDatabase db_;
    std::function<void(const NightTimeReport&)> listener_;
};

} // namespace pabx
