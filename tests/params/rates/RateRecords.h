#pragma once

#include "core/Databases.h"
#include "params/rates/RateTable.h"

#include <QStringList>

namespace pabx::test {

// A rate record in one line, the way the tests compare them:
// prefix|name|class|first seconds|first price|next seconds|next price|hand fee|add fee|percent|state
inline QString describe(const RateRecord& r) {
    return QStringList{r.prefix,
                       r.name,
                       QString::number(r.rateClass),
                       QString::number(r.firstSeconds),
                       FormatMoney(r.firstPrice),
                       QString::number(r.nextSeconds),
                       FormatMoney(r.nextPrice),
                       FormatMoney(r.handFee),
                       FormatMoney(r.addFee),
                       QString::number(r.addPercent),
                       QString::number(r.state)}
        .join(QLatin1Char('|'));
}

// The stored record of a prefix, described; "<none>" when there is none.
inline QString storedRate(const QString& prefix) {
    const std::optional<RateRecord> record = findRate(switchDb(), prefix);
    return record ? describe(*record) : QStringLiteral("<none>");
}

// A record with the switch's fields; amounts in cents.
inline RateRecord rate(const QString& prefix, int rateClass, int firstSeconds, qint64 firstCents,
                       int nextSeconds, qint64 nextCents, qint64 handCents, qint64 addCents, int percent,
                       int state = RateState::InStep) {
    const auto cents = [](qint64 value) {
        return Money{value * (Money::Scale / 100)};
    };
    return {prefix,
            {},
            rateClass,
            firstSeconds,
            cents(firstCents),
            nextSeconds,
            cents(nextCents),
            cents(handCents),
            cents(addCents),
            percent,
            state};
}

} // namespace pabx::test
