#pragma once

#include "link/Codecs.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The switch rate table PabxFee of Switch.Mdb: the console's copy of the switch's rates, one
// record per rate prefix, located by its prefix (the first record that carries it). Each record
// carries its synchronisation state with the switch.
namespace pabx {

// State: whether a record is in step with the switch or waits for the next download.
namespace RateState {
inline constexpr int InStep = 0;   // as the switch last reported it
inline constexpr int ToWrite = 1;  // changed here, to be written to the switch
inline constexpr int ToDelete = 2; // to be deleted in the switch
} // namespace RateState

struct RateRecord {
    QString prefix;       // HeadStr
    QString name;         // HeadName, the operator's own; never sent
    int rateClass = 0;    // HeadType, index into RateClassNames
    int firstSeconds = 0; // FirstTimes
    Money firstPrice;     // FirstRation
    int nextSeconds = 0;  // TimeLen
    Money nextPrice;      // TimeRation
    Money handFee;        // HandFee
    Money addFee;         // AddFee
    int addPercent = 0;   // AddPercent
    int state = RateState::InStep;
    friend bool operator==(const RateRecord&, const RateRecord&) = default;
};

// Every record in the order the table returns them (the five default prefixes first).
QList<RateRecord> loadRates(const QSqlDatabase& db);
std::optional<RateRecord> findRate(const QSqlDatabase& db, const QString& prefix);
bool insertRate(const QSqlDatabase& db, const RateRecord& record);
// Writes every field of the record into the first record with the prefix (which the record may
// change); false when there is none.
bool storeRate(const QSqlDatabase& db, const QString& prefix, const RateRecord& record);
bool deleteRate(const QSqlDatabase& db, const QString& prefix);

} // namespace pabx
