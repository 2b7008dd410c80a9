#pragma once

#include <QSqlDatabase>

namespace pabx::bench {

// Fills Bill with `count` tickets of a large hotel's year 2024: about 800 extensions (a few busy
// ones), all ten classes with plausible numbers, places, durations and charges, ten percent with an
// account, tickets in the order they would arrive, the older ones mostly settled. Deterministic.
bool addTicketMix(const QSqlDatabase& billDb, qint64 count);

} // namespace pabx::bench
