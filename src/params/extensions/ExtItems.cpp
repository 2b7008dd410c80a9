/*
 * Holds the single static table of extension items and two linear lookups into it, by item number
 * and by view column, plus the call class names. The table is built once on first use and returned
 * by reference, so pointers from the lookups stay valid for the life of the program. Items with no
 * stored field or no column carry an empty field list or column -1.
 */
#include "params/extensions/ExtItems.h"

namespace pabx {

namespace {
// A null field name gives an empty field list, as item 32 uses since its value is dropped.
ExtItemDef def(int item, const char* field, int column, int width, ExtKind kind) {
    return {item, field ? QStringList{QString::fromLatin1(field)} : QStringList(), column, width, kind};
}
} // namespace

const QList<ExtItemDef>& extItems() {
    using K = ExtKind;
    // Items 18 and 46 are written out in full because they span two fields; item 46 reuses the
    // fields of items 44 and 45 and has no column of its own.
    static const QList<ExtItemDef> items = {
        def(0, "CsCode", 1, 8, K::Code),
        def(1, "CsCallRob", 52, 2, K::FlagOne),
        def(2, "CsABGradeIn", 3, 2, K::FlagOne),
        def(3, "CsGradeA", 4, 2, K::Grade),
        def(4, "CsGradeB", 5, 2, K::Grade),
        def(5, "CsType", 7, 2, K::Type),
        def(6, "CsDept", 8, 2, K::Decimal),
        def(7, "CsShowCall", 9, 2, K::Flag),
        def(8, "CsGradeLand", 10, 2, K::Flag),
        def(9, "CsGradeCommOnly", 11, 2, K::Flag),
        def(10, "CsGradeDDD", 12, 2, K::Flag),
        def(11, "CsGradeSever", 13, 2, K::Flag),
        def(12, "CsCallInTrans", 14, 2, K::Flag),
        def(13, "CsCallOut", 15, 2, K::Flag),
        def(14, "CsCallLimit", 16, 2, K::CallLimit),
        def(15, "CsCalln", 17, 2, K::Flag),
        def(16, "CsPassGrade", 20, 2, K::PassGrade),
        def(17, "CsPass", 19, 4, K::Password),
        {18, {QStringLiteral("CsWakeTime"), QStringLiteral("CsWakeType")}, 21, 6, K::Wake},
        def(19, "CsTransBack", 34, 2, K::TransferMode),
        def(20, "CsLine", 23, 2, K::Flag),
        def(21, "CsLineInfo", 24, 2, K::Flag),
        def(22, "CsHotType", 25, 4, K::HotType),
        def(23, "CsBusyCall", 27, 2, K::Flag),
        def(24, "CsLeaveCall", 28, 2, K::Flag),
        def(25, "CsLongCall", 29, 2, K::Flag),
        def(26, "CsGetTrans", 33, 2, K::Flag),
        def(27, "CsInCallHint", 35, 2, K::Flag),
        def(28, "CsNoFaze", 36, 2, K::NoDisturb),
        def(30, "CsZoomOut", 37, 2, K::Flag),
        def(31, "CsStrongInto", 38, 2, K::Flag),
        def(32, nullptr, -1, 2, K::Discard),
        def(33, "CsLookInCall", 39, 2, K::Flag),
        def(34, "CsTrkGroup", 18, 2, K::Decimal),
        def(36, "CsUniChief", 40, 2, K::Flag),
        def(37, "CsBillReport", 41, 2, K::Flag),
        def(38, "CsAgentAll", 42, 2, K::Flag),
        def(41, "CsRent", 43, 2, K::Decimal),
        def(42, "CsShowIdFee", 44, 2, K::Decimal),
        def(43, "CsCreType", 45, 2, K::DepositMode),
        def(44, "CsIniFore", 46, 2, K::LocalMoney),
        def(45, "CsFore", 47, 8, K::Balance),
        {46, {QStringLiteral("CsIniFore"), QStringLiteral("CsFore")}, -1, 2, K::DepositAdd},
        def(47, "CsFee", 48, 2, K::Flag),
        def(48, "CsListen", 49, 2, K::Flag),
        def(49, "CsListenIn", 50, 2, K::Flag),
        def(50, "CsCallProtect", 51, 2, K::Flag),
        def(52, "CsHighWayExt", 53, 2, K::Flag),
        def(53, "CsFlashTime", 54, 2, K::Decimal),
        def(54, "CsTransNumber1", 30, 16, K::Digits),
        def(55, "CsTransNumber2", 31, 16, K::Digits),
        def(56, "CsSingleNumber", 32, 8, K::Digits),
        def(57, "CsHotTime", 26, 2, K::Decimal),
        def(58, "CsNightGrade", 6, 2, K::NightGrade),
    };
    return items;
}

// Linear search over the table; an unused number such as 29 or 35 falls through to nullptr.
const ExtItemDef* extItem(int item) {
    for (const ExtItemDef& d : extItems())
        if (d.item == item)
            return &d;
    return nullptr;
}

const ExtItemDef* extItemOfColumn(int column) {
    // Needed because items 32 and 46 have column -1: without it a lookup of -1 would return item
    // 32.
    if (column < 0)
        return nullptr;
    for (const ExtItemDef& d : extItems())
        if (d.column == column)
            return &d;
    return nullptr;
}

// The position of a name is its call class index; the list holds CallClassCount entries.
const QStringList& callClassNames() {
    static const QStringList names = {QStringLiteral("内线"), QStringLiteral("国际"), QStringLiteral("国内"),
                                      QStringLiteral("郊县"), QStringLiteral("市话"), QStringLiteral("特服"),
                                      QStringLiteral("移动"), QStringLiteral("呼入")};
    return names;
}

} // namespace pabx
