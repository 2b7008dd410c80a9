/*
 * Lists the trunk items once, in item number order, and lets callers find an item by its number or
 * by its view column. The list is a function-local static, so the pointers handed out stay valid
 * for the rest of the run.
 */
#include "params/trunks/TrkItems.h"

#include "params/trunks/TrkTexts.h"

namespace pabx {

namespace {
// Takes names before lastCharInBlock so most rows can stop after the kind; the struct holds them
// the other way round.
TrkItemDef def(int item, const QString& field, int column, int width, TrkKind kind,
               const QStringList& names = {}, bool lastCharInBlock = false) {
    return {item, field, column, width, kind, lastCharInBlock, names};
}
} // namespace

const QList<TrkItemDef>& trkItems() {
    using K = TrkKind;
    // Numbers 6, 7, 16, 17, 29, 32 and 35-39 are absent, so trkItem gives nullptr for them. Each
    // view column appears at most once, and 0 and 3 never appear. Values are 2 characters wide
    // except the ports (4), the IP digits (8), the hunting number (16) and the group call (32).
    static const QList<TrkItemDef> items = {
        def(1, QStringLiteral("CsTrkInCall"), 20, 2, K::Choice, TrkText::OutCallAnswers),
        def(2, QStringLiteral("CsTrkType"), 6, 2, K::Choice, TrkText::TrunkTypes),
        def(3, QStringLiteral("CsOnOff"), 2, 2, K::Flag),
        def(4, QStringLiteral("CsTrkFee"), 7, 2, K::Choice, TrkText::FeeModes),
        def(5, QStringLiteral("CsSendType"), 8, 2, K::Choice, TrkText::DialModes),
        def(8, QStringLiteral("CsOutNumber"), 4, 2, K::Digits),
        def(9, QStringLiteral("CsTrkGroup"), 1, 2, K::Decimal),
        def(10, QStringLiteral("CsTrkOutType"), 5, 2, K::OutType),
        def(11, QStringLiteral("CsTrkInside1"), 15, 4, K::Port),
        def(12, QStringLiteral("CsTrkInside2"), 16, 4, K::Port),
        def(13, QStringLiteral("CsTrkGroupCall"), 10, 32, K::GroupCall),
        def(14, QStringLiteral("CsTrkConnectBusyCall"), 12, 2, K::Choice, TrkText::TransferBusy),
        def(15, QStringLiteral("CsTrkBusyCall"), 11, 2, K::Choice, TrkText::DirectBusy),
        def(18, QStringLiteral("CsTrkDayConnect"), 13, 2, K::Choice, TrkText::ServiceModes),
        def(19, QStringLiteral("CsTrkNightConnect"), 14, 2, K::Choice, TrkText::ServiceModes),
        def(20, QStringLiteral("CsTrkShowCall"), 17, 2, K::Flag),
        def(21, QStringLiteral("CsAddIP"), 21, 8, K::Digits),
        def(22, QStringLiteral("CsAddType"), 22, 2, K::Choice, TrkText::AddTypes),
        def(23, QStringLiteral("CsEqptCall"), 23, 2, K::Choice, TrkText::EqualDigits, true),
        def(24, QStringLiteral("CsFeeSwitch"), 9, 2, K::Flag),
        def(25, QStringLiteral("CsCallKeep"), 19, 2, K::Flag),
        def(26, QStringLiteral("CsTrkAutoWay"), 24, 2, K::Decimal),
        def(27, QStringLiteral("CsTrkOutLinkNumber"), 25, 16, K::Digits),
        def(28, QStringLiteral("CsShowType"), 18, 2, K::Choice, TrkText::ShowTypes),
        def(30, QStringLiteral("CsLxCheck"), 26, 2, K::Flag, {}, true),
        def(31, QStringLiteral("CsLxGroupShowId"), 27, 2, K::Flag, {}, true),
        def(33, QStringLiteral("CsTrkRingDetecMax"), 30, 2, K::Decimal),
        def(34, QStringLiteral("CsTrkRingDetecMin"), 29, 2, K::Decimal),
        def(40, QStringLiteral("CsTrkInNoDialToSwitchBoard"), 28, 2, K::Flag, {}, true),
        def(41, QStringLiteral("CsSendOutNo"), 31, 2, K::Flag, {}, true),
    };
    return items;
}

const TrkItemDef* trkItem(int item) {
    // Linear search over the 30 entries, returning the first match.
    for (const TrkItemDef& d : trkItems())
        if (d.item == item)
            return &d;
    return nullptr;
}

const TrkItemDef* trkItemOfColumn(int column) {
    // The same search keyed by view column; a column that no item uses gives nullptr.
    for (const TrkItemDef& d : trkItems())
        if (d.column == column)
            return &d;
    return nullptr;
}

} // namespace pabx
