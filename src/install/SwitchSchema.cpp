/*
 * Lists, in execution order, the CREATE TABLE statements of the switch database for a fresh
 * installation. Most tables key their rows by an integer CsIndex and keep nearly every setting as
 * TEXT. HeadNumber, PabxFee and Dest have no primary key, so they accept duplicate rows.
 * WakeRecord has a CsIndex column, but it is not a key there.
 */
#include "install/Schema.h"

namespace pabx::install {

const QStringList& switchSchema() {
    // Built once on the first call and shared by every later call. UserRight's U0-U9 columns are
    // the slots that ReservedAccountInfo::slot numbers, so superuser, admin and operator use U0,
    // U1 and U2. Dest's csPre uses COLLATE NOCASE, so comparisons on it ignore ASCII letter case.
    // PabxFee's State is NOT NULL DEFAULT 0, so an insert that leaves State out stores 0.
    // HeadDisplace and HeadDisplace1 have the same layout.
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE Variant (CsIndex INTEGER PRIMARY KEY, Value INTEGER)"),

        QStringLiteral(
            "CREATE TABLE SysPara (CsIndex INTEGER PRIMARY KEY, CsInfo TEXT, CsValue TEXT, CsDefine TEXT)"),

        QStringLiteral(
            "CREATE TABLE InsideExt (CsIndex INTEGER PRIMARY KEY, CsCode TEXT, CsInfo TEXT, "
            "CsABGradeIn TEXT, CsGradeA TEXT, CsGradeB TEXT, CsNightGrade INTEGER, CsType TEXT, "
            "CsDept TEXT, CsShowCall TEXT, CsGradeLand TEXT, CsGradeCommOnly TEXT, CsGradeDDD TEXT, "
            "CsGradeSever TEXT, CsCallInTrans TEXT, CsCallOut TEXT, CsCallLimit TEXT, CsCalln TEXT, "
            "CsTrkGroup TEXT, CsPass TEXT, CsPassGrade TEXT, CsWakeTime TEXT, CsWakeType TEXT, "
            "CsLine TEXT, CsLineInfo TEXT, CsHotType TEXT, CsHotTime TEXT, CsBusyCall TEXT, "
            "CsLeaveCall TEXT, CsLongCall TEXT, CsTransNumber1 TEXT, CsTransNumber2 TEXT, "
            "CsSingleNumber TEXT, CsGetTrans TEXT, CsTransBack TEXT, CsInCallHint TEXT, CsNoFaze TEXT, "
            "CsZoomOut TEXT, CsStrongInto TEXT, CsLookInCall TEXT, CsUniChief TEXT, CsBillReport TEXT, "
            "CsAgentAll TEXT, CsRent TEXT, CsShowIdFee TEXT, CsCreType TEXT, CsIniFore TEXT, "
            "CsFore TEXT, CsFee TEXT, CsListen TEXT, CsListenIn TEXT, CsCallProtect TEXT, "
            "CsCallRob TEXT, CsHighWayExt TEXT, CsFlashTime TEXT)"),

        QStringLiteral("CREATE TABLE TrkPara (CsIndex INTEGER PRIMARY KEY, CsTrkGroup TEXT, CsOnOff TEXT, "
                       "CsTrkInfo TEXT, CsOutNumber TEXT, CsTrkOutType TEXT, CsTrkType TEXT, CsTrkFee TEXT, "
                       "CsSendType TEXT, CsFeeSwitch TEXT, CsTrkGroupCall TEXT, CsTrkBusyCall TEXT, "
                       "CsTrkConnectBusyCall TEXT, CsTrkDayConnect TEXT, CsTrkNightConnect TEXT, "
                       "CsTrkInside1 TEXT, CsTrkInside2 TEXT, CsTrkShowCall TEXT, CsShowType TEXT, "
                       "CsCallKeep TEXT, CsTrkInCall TEXT, CsAddIP TEXT, CsAddType TEXT, CsEqptCall TEXT, "
                       "CsTrkAutoWay TEXT, CsTrkOutLinkNumber TEXT, CsLxCheck TEXT, CsLxGroupShowId TEXT, "
                       "CsTrkInNoDialToSwitchBoard TEXT, CsTrkRingDetecMin TEXT, CsTrkRingDetecMax TEXT, "
                       "CsSendOutNo TEXT)"),

        QStringLiteral(
            "CREATE TABLE Account (CsIndex INTEGER PRIMARY KEY, CsOnOff TEXT, CsInfo TEXT, "
            "CsLevelA TEXT, CsRoam TEXT, CsKeep TEXT, CsPass TEXT, CsForeMode TEXT, CsIniFore TEXT, "
            "CsFore TEXT)"),

        QStringLiteral("CREATE TABLE HeadNumber (CsHeadType TEXT, CsNumber TEXT)"),
        QStringLiteral("CREATE TABLE HeadDisplace (CsIndex INTEGER PRIMARY KEY, CsDisplaceNumber TEXT)"),
        QStringLiteral("CREATE TABLE HeadDisplace1 (CsIndex INTEGER PRIMARY KEY, CsDisplaceNumber TEXT)"),

        QStringLiteral("CREATE TABLE AutoTimes (CsIndex INTEGER PRIMARY KEY, TimeBegin TEXT, TimeEnd TEXT, "
                       "CsInfo TEXT)"),

        QStringLiteral("CREATE TABLE PabxTimes (CsIndex INTEGER PRIMARY KEY, DayTime TEXT, TimeBegin TEXT, "
                       "TimeEnd TEXT, InnerPercent1 INTEGER, NationPercent1 INTEGER, LanPercent1 INTEGER, "
                       "CityPercent1 INTEGER, MobilPercent1 INTEGER, InnerPercent2 INTEGER, "
                       "NationPercent2 INTEGER, LanPercent2 INTEGER, CityPercent2 INTEGER, "
                       "MobilPercent2 INTEGER, CsInfo TEXT)"),

        QStringLiteral(
            "CREATE TABLE PabxFee (HeadStr TEXT, HeadName TEXT, HeadType INTEGER, "
            "FirstTimes INTEGER, FirstRation REAL, TimeLen INTEGER, TimeRation REAL, HandFee REAL, "
            "AddFee REAL, AddPercent INTEGER, State INTEGER NOT NULL DEFAULT 0)"),

        QStringLiteral("CREATE TABLE Dest (csPre TEXT COLLATE NOCASE, csDest TEXT, csType INTEGER)"),

        QStringLiteral("CREATE TABLE WakeRecord (CsWakeType INTEGER, CsTime TEXT, CsIndex INTEGER, "
                       "CsCode TEXT, CsWakeTime TEXT)"),

        QStringLiteral(
            "CREATE TABLE UserRight (CsIndex INTEGER PRIMARY KEY, RightName TEXT, U0 TEXT, U1 TEXT, "
            "U2 TEXT, U3 TEXT, U4 TEXT, U5 TEXT, U6 TEXT, U7 TEXT, U8 TEXT, U9 TEXT)"),
    };
    // The statements run in list order. None uses IF NOT EXISTS, so running them on a database
    // that already holds these tables fails at the first CREATE.
    return statements;
}

} // namespace pabx::install
