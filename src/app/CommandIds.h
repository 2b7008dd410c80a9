/*
 * Integer ids that ribbon buttons pass to CommandMap::ExecuteCommand, from 5000 to 5021. The
 * console replaces actions by these ids.
 */
#pragma once

// Command ids of the ribbon buttons.
namespace pabx::Command {

inline constexpr int SystemParameters = 5000;
inline constexpr int Extensions = 5001;
inline constexpr int Accounts = 5002;
inline constexpr int Trunks = 5003;
inline constexpr int PrefixLists = 5004;
inline constexpr int NightTimes = 5005;
inline constexpr int DiscountPeriods = 5006;
inline constexpr int LineMonitor = 5007;
inline constexpr int RateTable = 5008;
inline constexpr int Destinations = 5009;
inline constexpr int CommSettings = 5010;
inline constexpr int Login = 5011;
inline constexpr int TicketPanel = 5012;
// No id is assigned between TicketPanel (5012) and QuickClass (5014).
inline constexpr int QuickClass = 5014;
inline constexpr int QuickWakeup = 5015;
inline constexpr int About = 5016;
inline constexpr int Exit = 5017;
inline constexpr int OperatorAdmin = 5018;
inline constexpr int VoiceDownload = 5019;
inline constexpr int FirmwareUpgrade = 5020;
inline constexpr int BackupRestore = 5021;

} // namespace pabx::Command
