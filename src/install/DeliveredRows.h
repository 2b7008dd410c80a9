#pragma once

#include "install/ReservedAccounts.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// The rows a fresh Switch.Mdb is delivered with, by table group. Every value is in the stored form
// that the decoding of the switch's replies writes, so a view filled from a fresh database looks
// like one filled from a switch. Each function throws SqlError on failure.
namespace pabx::install {

// Numbers of delivered rows where a table holds a fixed set.
inline constexpr int SystemParameterCount = 90;
inline constexpr int ExtensionPortCount = 512;
inline constexpr int TrunkPortCount = 32;
inline constexpr int AccountSlotCount = 256;
inline constexpr int AbbreviatedDialCount = 100;
inline constexpr int BlacklistCount = 100;
inline constexpr int TimePeriodCount = 12;

// Variant (the version row) and SysPara.
void deliverSystemRows(const QSqlDatabase& db);
// InsideExt, TrkPara, Account.
void deliverPortRows(const QSqlDatabase& db);
// HeadDisplace, HeadDisplace1, AutoTimes, PabxTimes, PabxFee, Dest.
void deliverDialingRows(const QSqlDatabase& db);
// UserRight: ten slots, the reserved accounts with their password hashes, the right rows.
void deliverOperatorRows(const QSqlDatabase& db, const QMap<ReservedAccount, QString>& passwordHashes);

} // namespace pabx::install
