#pragma once

#include <QSqlDatabase>
#include <QString>

namespace pabx::bench {

// Fills Bill with `count` tickets of a large hotel's year 2024: about 800 extensions (a few busy
// ones), all ten classes with plausible numbers, places, durations and charges, ten percent with an
// account, tickets in the order they would arrive, the older ones mostly settled. Deterministic.
bool addTicketMix(const QSqlDatabase& billDb, qint64 count);

// Makes DIR an installation whose Bill holds `rows` tickets of the mix, unless it has a bill.mdb
// already (then it is used as it is). Closes the databases again; false on failure, which it
// prints.
bool prepareTicketDirectory(const QString& dir, qint64 rows);

} // namespace pabx::bench
