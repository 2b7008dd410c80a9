#pragma once

#include <QStringList>

namespace pabx {

// Longest calling number the totals table Print holds.
inline constexpr int PrintCallerLength = 8;

// The scratch table of the totals report in bill.mdb, created by the installer and again by the
// report when it is missing. The calling number keeps the eight characters the report was laid
// out for; the summed duration is not limited, so a caller with more than 99:59:59 of calls
// still prints.
inline const QStringList& printTableSchema() {
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS Print (主叫 TEXT CHECK (length(主叫) <= 8), 话单条数 INTEGER, "
                       "合计时长 TEXT, 合计金额 REAL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idxCaller ON Print (主叫)"),
    };
    return statements;
}

} // namespace pabx
