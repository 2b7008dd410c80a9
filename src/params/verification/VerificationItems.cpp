/*
 * Lists the verification items as one static table. Each entry has an index, a two-digit code, a
 * caption, a flag, a count, the table it belongs to, its reads and its writes. In items 1 to 4,
 * the count equals the number of reads, for example 29 for the trunk item. A write names the item
 * number, the database field, the converter column and a caption; one converter column can serve
 * two writes, as the two ring-detection limits show.
 */
#include "params/verification/VerificationItems.h"

namespace pabx {

namespace {
using Reads = QList<VerifyRead>;
using Writes = QList<VerifyWrite>;

// The wake-up write has no field name and column 0, and it is the only write that sets the fifth
// value, to true.
VerifyWrite wakeUpWrite() {
    return {18, {}, 0, QStringLiteral("叫醒时间和叫醒次数参数"), true};
}
} // namespace

// The table is built once, on the first call, and the returned reference stays valid for the rest
// of the program.
const QList<VerifyItem>& verifyItems() {
    // Item 0 has no reads or writes, and items 2 and 3 are the only ones with the flag false. The
    // trunk item reads item 31, the hunting main number, but has no write for it, which matches
    // the batch dialog, where that item can only be read; in turn, it writes item 34 without
    // reading it.
    static const QList<VerifyItem> items = {
        {0,
         QStringLiteral("00"),
         QStringLiteral("综合参数"),
         true,
         1,
         VerifiedTable::SystemParameters,
         {},
         {}},
        {1, QStringLiteral("02"), QStringLiteral("分机号码、等级A、中继组、连选总机"), true, 4,
         VerifiedTable::Extensions,
         Reads{{0, "分机号码参数"}, {3, "等级A参数"}, {34, "中继组参数"}, {36, "连选总机参数"}},
         Writes{{0, "CsCode", 0, "弹性编码参数"},
                {3, "CsGradeA", 3, "等级A参数"},
                {34, "CsTrkGroup", 34, "中继组参数"},
                {36, "CsUniChief", 36, "连选总机参数"}}},
        {2, QStringLiteral("03"), QStringLiteral("日服、夜服转移号码、叫醒时间、叫醒次数、来电代接"), false,
         4, VerifiedTable::Extensions,
         Reads{{54, "日服转移号码参数"},
               {55, "夜服转移号码参数"},
               {18, "叫醒时间叫醒次数参数"},
               {38, "来电代接参数"}},
         Writes{{54, "CsTransNumber1", 54, "日服转移号码参数"},
                {55, "CsTransNumber2", 55, "夜服转移号码参数"},
                wakeUpWrite(),
                {38, "CsAgentAll", 38, "来电代接参数"}}},
        {3, QStringLiteral("04"), QStringLiteral("热线方式、热线时间、单键分机号码、广播权、允许被广播"),
         false, 5, VerifiedTable::Extensions,
         Reads{{22, "热线方式参数"},
               {57, "热线时间参数"},
               {56, "单键分机号码参数"},
               {30, "广播权参数"},
               {31, "允许被广播参数"}},
         Writes{{22, "CsHotType", 22, "热线方式参数"},
                {57, "CsHotTime", 57, "热线时间参数"},
                {56, "CsSingleNumber", 56, "单键分机号码参数"},
                {30, "CsZoomOut", 30, "广播权参数"},
                {31, "CsStrongInto", 31, "允许被广播参数"}}},
        {4, QStringLiteral("05"), QStringLiteral("中继参数"), true, 29, VerifiedTable::Trunks,
         Reads{{9, "中继组号参数"},       {3, "外线开关参数"},    {8, "局号参数"},
               {10, "出局方式参数"},      {2, "中继类别参数"},    {4, "计费方式参数"},
               {5, "发码方式参数"},       {24, "计费开关参数"},   {13, "群呼分机参数"},
               {15, "直拨遇忙/误拨参数"}, {14, "转接遇忙参数"},   {18, "日服方式参数"},
               {19, "夜服方式参数"},      {11, "日服分机参数"},   {12, "夜服分机参数"},
               {20, "来显开关参数"},      {28, "来显方式参数"},   {25, "通话保留参数"},
               {1, "外呼回应参数"},       {21, "IP加发号码参数"}, {22, "IP加发方式参数"},
               {23, "是否等位参数"},      {26, "局向路由参数"},   {27, "外线连选号码参数"},
               {30, "中继连选参数"},      {31, "连选主号参数"},   {40, "超时不拨号转总机参数"},
               {33, "外线呼入时长参数"},  {41, "发送出局号参数"}},
         Writes{{9, "CsTrkGroup", 9, "中继组号参数"},
                {3, "CsOnOff", 3, "中继开关参数"},
                {8, "CsOutNumber", 8, "局号参数"},
                {10, "CsTrkOutType", 10, "出局方式参数"},
                {2, "CsTrkType", 2, "中继类别参数"},
                {4, "CsTrkFee", 4, "计费方式参数"},
                {5, "CsSendType", 5, "发码方式参数"},
                {24, "CsFeeSwitch", 24, "计费开关参数"},
                {13, "CsTrkGroupCall", 13, "群呼分机参数"},
                {15, "CsTrkBusyCall", 15, "直拨遇忙/误拨参数"},
                {14, "CsTrkConnectBusyCall", 14, "转接遇忙参数"},
                {18, "CsTrkDayConnect", 18, "日服方式参数"},
                {19, "CsTrkNightConnect", 19, "夜服方式参数"},
                {11, "CsTrkInside1", 11, "中继日服分机参数"},
                {12, "CsTrkInside2", 12, "中继夜服分机参数"},
                {20, "CsTrkShowCall", 20, "中继来显开关参数"},
                {28, "CsShowType", 28, "中继来显方式参数"},
                {25, "CsCallKeep", 25, "中继通话保留参数"},
                {1, "CsTrkInCall", 1, "中继外呼回应参数"},
                {21, "CsAddIP", 21, "中继IP加发号码参数"},
                {22, "CsAddType", 22, "中继IP加发方式参数"},
                {23, "CsEqptCall", 23, "中继是否等位参数"},
                {26, "CsTrkAutoWay", 26, "中继局向路由参数"},
                {27, "CsTrkOutLinkNumber", 27, "外线连选号码参数"},
                {30, "CsLxCheck", 30, "中继连选参数"},
                {40, "CsTrkInNoDialToSwitchBoard", 40, "外线超时不拨号转总机参数"},
                // Both ring-detection limits are encoded by the converter's column 33.
                {34, "CsTrkRingDetecMin", 33, "外线铃流检测最小值参数"},
                {33, "CsTrkRingDetecMax", 33, "外线铃流检测最大值参数"},
                {41, "CsSendOutNo", 41, "发送出局号参数"}}},
    };
    // Every caller gets the same static list.
    return items;
}

} // namespace pabx
