/*
 * Fills InsideExt, TrkPara and Account in a fresh Switch.Mdb with one row per port or slot. Each
 * table has a static list of column-value pairs shared by all of its rows. insertPortRows puts the
 * CsIndex key and any per-port values in front, splits the pairs into column and value lists, and
 * feeds them to one RowInserter per table. Only extensions have a per-port value, their number in
 * CsCode. The pairs are held in a vector, so they keep the order written here instead of being
 * sorted by column name.
 */
#include "install/DeliveredRows.h"
#include "install/SqlExec.h"

#include <QVariant>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace pabx::install {

namespace {

using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// Extension port p answers to the number 8000 + p, the switch's factory numbering.
constexpr int FirstExtensionNumber = 8000;

// Factory settings of every extension port, as a block read of the switch stores them: flags as
// "00"/"01", numbers in decimal, empty dial strings as one blank.
const ColumnValues& extensionDefaults() {
    // Built once, on the first call, as a function-local static and returned by reference. The
    // order of these pairs is the column order of every InsideExt row after CsIndex and CsCode.
    static const ColumnValues values = {
        {QStringLiteral("CsInfo"), QString()},
        {QStringLiteral("CsABGradeIn"), QStringLiteral("00")},
        {QStringLiteral("CsGradeA"), QStringLiteral("1")},
        {QStringLiteral("CsGradeB"), QStringLiteral("1")},
        {QStringLiteral("CsNightGrade"), 1},
        {QStringLiteral("CsType"), QStringLiteral("01")},
        {QStringLiteral("CsDept"), QStringLiteral("0")},
        {QStringLiteral("CsShowCall"), QStringLiteral("01")},
        {QStringLiteral("CsGradeLand"), QStringLiteral("00")},
        {QStringLiteral("CsGradeCommOnly"), QStringLiteral("00")},
        {QStringLiteral("CsGradeDDD"), QStringLiteral("00")},
        {QStringLiteral("CsGradeSever"), QStringLiteral("01")},
        {QStringLiteral("CsCallInTrans"), QStringLiteral("01")},
        {QStringLiteral("CsCallOut"), QStringLiteral("00")},
        {QStringLiteral("CsCallLimit"), QStringLiteral("0000000000000000")},
        {QStringLiteral("CsCalln"), QStringLiteral("01")},
        {QStringLiteral("CsTrkGroup"), QStringLiteral("0")},
        {QStringLiteral("CsPass"), QStringLiteral("FFFF")},
        {QStringLiteral("CsPassGrade"), QStringLiteral("1")},
        {QStringLiteral("CsWakeTime"), QStringLiteral("FFFF")},
        {QStringLiteral("CsWakeType"), QStringLiteral("00")},
        {QStringLiteral("CsLine"), QStringLiteral("00")},
        {QStringLiteral("CsLineInfo"), QStringLiteral("00")},
        {QStringLiteral("CsHotType"), QStringLiteral("FFFF")},
        {QStringLiteral("CsHotTime"), QStringLiteral("5")},
        {QStringLiteral("CsBusyCall"), QStringLiteral("00")},
        {QStringLiteral("CsLeaveCall"), QStringLiteral("00")},
        {QStringLiteral("CsLongCall"), QStringLiteral("00")},
        {QStringLiteral("CsTransNumber1"), QStringLiteral(" ")},
        {QStringLiteral("CsTransNumber2"), QStringLiteral(" ")},
        {QStringLiteral("CsSingleNumber"), QStringLiteral(" ")},
        {QStringLiteral("CsGetTrans"), QStringLiteral("01")},
        {QStringLiteral("CsTransBack"), QStringLiteral("00")},
        {QStringLiteral("CsInCallHint"), QStringLiteral("00")},
        {QStringLiteral("CsNoFaze"), QStringLiteral("03")},
        {QStringLiteral("CsZoomOut"), QStringLiteral("00")},
        {QStringLiteral("CsStrongInto"), QStringLiteral("00")},
        {QStringLiteral("CsLookInCall"), QStringLiteral("00")},
        {QStringLiteral("CsUniChief"), QStringLiteral("00")},
        {QStringLiteral("CsBillReport"), QStringLiteral("00")},
        {QStringLiteral("CsAgentAll"), QStringLiteral("00")},
        {QStringLiteral("CsRent"), QStringLiteral("0")},
        {QStringLiteral("CsShowIdFee"), QStringLiteral("0")},
        {QStringLiteral("CsCreType"), QStringLiteral("FF")},
        {QStringLiteral("CsIniFore"), QStringLiteral("0.00")},
        {QStringLiteral("CsFore"), QStringLiteral("0.00")},
        {QStringLiteral("CsFee"), QStringLiteral("01")},
        {QStringLiteral("CsListen"), QStringLiteral("00")},
        {QStringLiteral("CsListenIn"), QStringLiteral("00")},
        {QStringLiteral("CsCallProtect"), QStringLiteral("00")},
        {QStringLiteral("CsCallRob"), QStringLiteral("00")},
        {QStringLiteral("CsHighWayExt"), QStringLiteral("00")},
        {QStringLiteral("CsFlashTime"), QStringLiteral("60")},
    };
    return values;
}

// Factory settings of every trunk: in use, direct exchange, loop trunk with tone dialling, incoming
// calls transferred by the operator on port 0 by day and by night.
const ColumnValues& trunkDefaults() {
    // The 31 pairs here follow CsIndex, giving each TrkPara row 32 columns.
    static const ColumnValues values = {
        {QStringLiteral("CsTrkGroup"), QStringLiteral("0")},
        {QStringLiteral("CsOnOff"), QStringLiteral("01")},
        {QStringLiteral("CsTrkInfo"), QString()},
        {QStringLiteral("CsOutNumber"), QStringLiteral(" ")},
        {QStringLiteral("CsTrkOutType"), QStringLiteral("FF")},
        {QStringLiteral("CsTrkType"), QStringLiteral("00")},
        {QStringLiteral("CsTrkFee"), QStringLiteral("00")},
        {QStringLiteral("CsSendType"), QStringLiteral("01")},
        {QStringLiteral("CsFeeSwitch"), QStringLiteral("01")},
        {QStringLiteral("CsTrkGroupCall"), QString(32, QLatin1Char('F'))},
        {QStringLiteral("CsTrkBusyCall"), QStringLiteral("01")},
        {QStringLiteral("CsTrkConnectBusyCall"), QStringLiteral("01")},
        {QStringLiteral("CsTrkDayConnect"), QStringLiteral("01")},
        {QStringLiteral("CsTrkNightConnect"), QStringLiteral("01")},
        {QStringLiteral("CsTrkInside1"), QStringLiteral("0")},
        {QStringLiteral("CsTrkInside2"), QStringLiteral("0")},
        {QStringLiteral("CsTrkShowCall"), QStringLiteral("01")},
        {QStringLiteral("CsShowType"), QStringLiteral("01")},
        {QStringLiteral("CsCallKeep"), QStringLiteral("00")},
        {QStringLiteral("CsTrkInCall"), QStringLiteral("01")},
        {QStringLiteral("CsAddIP"), QStringLiteral(" ")},
        {QStringLiteral("CsAddType"), QStringLiteral("00")},
        {QStringLiteral("CsEqptCall"), QStringLiteral("0")},
        {QStringLiteral("CsTrkAutoWay"), QStringLiteral("0")},
        {QStringLiteral("CsTrkOutLinkNumber"), QStringLiteral(" ")},
        {QStringLiteral("CsLxCheck"), QStringLiteral("0")},
        {QStringLiteral("CsLxGroupShowId"), QStringLiteral("0")},
        {QStringLiteral("CsTrkInNoDialToSwitchBoard"), QStringLiteral("0")},
        {QStringLiteral("CsTrkRingDetecMin"), QStringLiteral("20")},
        {QStringLiteral("CsTrkRingDetecMax"), QStringLiteral("200")},
        {QStringLiteral("CsSendOutNo"), QStringLiteral("0")},
    };
    return values;
}

// Factory settings of every account: off, global roaming, no password, no deposit.
const ColumnValues& accountDefaults() {
    // Nine pairs, so each Account row holds ten columns counting CsIndex.
    static const ColumnValues values = {
        {QStringLiteral("CsOnOff"), QStringLiteral("0")},
        {QStringLiteral("CsInfo"), QString()},
        {QStringLiteral("CsLevelA"), QStringLiteral("1")},
        {QStringLiteral("CsRoam"), QStringLiteral("FFFF")},
        {QStringLiteral("CsKeep"), QStringLiteral("10")},
        {QStringLiteral("CsPass"), QStringLiteral("FFFF")},
        {QStringLiteral("CsForeMode"), QStringLiteral("FF")},
        {QStringLiteral("CsIniFore"), QStringLiteral("0.00")},
        {QStringLiteral("CsFore"), QStringLiteral("0.00")},
    };
    return values;
}

// One row per port 0..count-1: the key, the port's own values, then the defaults of every port.
void insertPortRows(const QSqlDatabase& db, const QString& table, int count, const ColumnValues& defaults,
                    const std::function<ColumnValues(int)>& ownValues = {}) {
    // The inserter is made from the first row's columns, since the column list is known only once
    // a row is built. With count 0 none is made and nothing is inserted.
    std::optional<RowInserter> rows;
    // Ports run from 0 to count - 1, for example 0..31 for TrkPara.
    for (int port = 0; port < count; ++port) {
        // Every row rebuilds the same pairs in the same order, so its values line up with the
        // columns the inserter was made with.
        ColumnValues row{{QStringLiteral("CsIndex"), port}};
        if (ownValues)
            std::ranges::copy(ownValues(port), std::back_inserter(row));
        std::ranges::copy(defaults, std::back_inserter(row));
        QStringList columns;
        QVariantList values;
        // Each pair is split into the two lists at the same position, so values[i] always belongs
        // to columns[i].
        for (const auto& [column, value] : row) {
            columns.append(column);
            values.append(value);
        }
        if (!rows)
            rows.emplace(db, table, columns);
        rows->insert(values);
    }
}

} // namespace

// The tables are filled in turn. ExtensionPortCount, TrunkPortCount and AccountSlotCount from
// DeliveredRows.h give 512, 32 and 256 rows.
void deliverPortRows(const QSqlDatabase& db) {
    // Extension p gets CsCode 8000 + p: port 0 is 8000, and the last of the 512 ports, 511, is
    // 8511.
    insertPortRows(db, QStringLiteral("InsideExt"), ExtensionPortCount, extensionDefaults(), [](int port) {
        return ColumnValues{{QStringLiteral("CsCode"), QString::number(FirstExtensionNumber + port)}};
    });
    // Trunks and accounts take only the shared defaults, so their rows differ only in CsIndex.
    insertPortRows(db, QStringLiteral("TrkPara"), TrunkPortCount, trunkDefaults());
    insertPortRows(db, QStringLiteral("Account"), AccountSlotCount, accountDefaults());
}

} // namespace pabx::install
