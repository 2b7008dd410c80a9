/*
 * Takes the switch's discount reports whatever window is open. registerHandlers sends type-78
 * lines to handleValue and type-77 lines to handleValues. Both decode the line and pass each
 * report to store, which writes PabxTimes.
 */
#include "params/discounts/Discounts.h"

#include "link/MessageHandlers.h"
#include "params/discounts/DiscountStore.h"

namespace pabx {

Discounts::Discounts(QSqlDatabase db) : db_(std::move(db)) {}

void Discounts::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(DiscountType, [this](const QString& line) { handleValue(line); });
    handlers.registerHandler(DiscountsType, [this](const QString& line) { handleValues(line); });
}

void Discounts::store(const DiscountReport& report) {
    // The listener runs only after a successful update, so a report for a missing period changes
    // neither the database nor the grid.
    if (storeDiscountValue(db_, report.period, *discountField(report.code), report.value) && listener_)
        listener_(report);
}

void Discounts::handleValue(const QString& line) {
    if (const std::optional<DiscountReport> report = decodeDiscount(line))
        store(*report);
}

void Discounts::handleValues(const QString& line) {
    for (const DiscountReport& report : decodeDiscounts(line))
        store(report);
}

} // namespace pabx
