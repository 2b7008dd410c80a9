#pragma once

#include "params/discounts/DiscountCodec.h"

#include <QSqlDatabase>
#include <functional>

namespace pabx {

class MessageHandlers;

// The console's side of the discount periods, apart from any window: the switch's type-78 and
// type-77 reports are stored in PabxTimes whatever view is shown; a report for a period without
// a record stores nothing.
class Discounts {
public:
    explicit Discounts(QSqlDatabase db);

    void registerHandlers(MessageHandlers& handlers);
    void handleValue(const QString& line);  // type 78
    void handleValues(const QString& line); // type 77

    // Called with every value stored.
    void setListener(std::function<void(const DiscountReport&)> listener) { listener_ = std::move(listener); }

    const QSqlDatabase& database() const { return db_; }

private:
    void store(const DiscountReport& report);

    QSqlDatabase db_;
    std::function<void(const DiscountReport&)> listener_;
};

} // namespace pabx
