#pragma once

#include <QString>

class QSqlDatabase;

namespace pabx {

// Codes of the switch table shown in the parameter grid.
namespace View {
inline constexpr int None = 0;
inline constexpr int SystemParameters = 1;
inline constexpr int Extensions = 2;
inline constexpr int Accounts = 3;
inline constexpr int Trunks = 4;
inline constexpr int PrefixLists = 5;
inline constexpr int NightTimes = 6;
inline constexpr int DiscountPeriods = 7;
inline constexpr int RateTable = 8;
inline constexpr int Destinations = 9;
} // namespace View

// Values the whole console reads; loaded at start, a few refreshed when the switch reports them.
struct AppState {
    QString programTitle;
    QString companyName;
    int ExtPortCount = 0;
    int AccountCount = 0;
    int TrunkCount = 0;
    int ExtNumberLength = 0;
    int CurrentView = View::None;
    bool QueryCurrent = false;
};

AppState& appState();

// Reads ExtPortCount, AccountCount, TrunkCount and ExtNumberLength from SysPara (rows 1, 2, 3, 5);
// a missing row leaves its value at 0.
void loadCapacities(const QSqlDatabase& switchDb, AppState& state);

} // namespace pabx
