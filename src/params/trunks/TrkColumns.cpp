/*
 * Holds the trunk view's 32 columns in view order and derives from them the header texts, the
 * field list a TrkPara row is read by, a row's cell texts and the balloon tips. A column's
 * position here is the column number used by TrkItemDef::column and by the tips, so moving a row
 * of columnTable shifts cells. trkColumnFields and trkCellTexts rely on a row holding CsIndex
 * first and the other fields in this order.
 */
#include "params/trunks/TrkColumns.h"

#include "params/trunks/TrkDisplay.h"
#include "params/trunks/TrkItems.h"

#include <QHash>

namespace pabx {

namespace {

// header holds the pieces of a multi-line caption, width is in twips, and field is the Latin-1
// TrkPara column name.
struct Column {
    QStringList header;
    int width;
    const char* field;
};

const QList<Column>& columnTable() {
    // Each row's field must agree with the item whose column is this position in trkItems:
    // position 6 is CsTrkType, the column of item 2.
    static const QList<Column> columns = {
        {{"中", "继", "号"}, 500, "CsIndex"},
        {{"组", "号"}, 500, "CsTrkGroup"},
        {{"开", "关"}, 500, "CsOnOff"},
        {{"中继", "信息"}, 2000, "CsTrkInfo"},
        {{"局", "号"}, 500, "CsOutNumber"},
        {{"出局", "方式"}, 800, "CsTrkOutType"},
        {{"类别"}, 1200, "CsTrkType"},
        {{"计费", "方式"}, 700, "CsTrkFee"},
        {{"发码", "方式"}, 700, "CsSendType"},
        {{"计费", "开关"}, 500, "CsFeeSwitch"},
        {{"群呼分机"}, 500, "CsTrkGroupCall"},
        {{"直拨遇忙", "/误拨"}, 1200, "CsTrkBusyCall"},
        {{"转接遇忙", "/误拨"}, 1200, "CsTrkConnectBusyCall"},
        {{"日服方式"}, 700, "CsTrkDayConnect"},
        {{"夜服方式"}, 700, "CsTrkNightConnect"},
        {{"日服分机"}, 1000, "CsTrkInside1"},
        {{"夜服分机"}, 1000, "CsTrkInside2"},
        {{"来显开关"}, 500, "CsTrkShowCall"},
        {{"来显方式"}, 600, "CsShowType"},
        {{"通话保留"}, 350, "CsCallKeep"},
        {{"外呼", "回应"}, 800, "CsTrkInCall"},
        {{"(IP)加发号码"}, 1000, "CsAddIP"},
        {{"加发方式"}, 1200, "CsAddType"},
        {{"是否等位拨号"}, 800, "CsEqptCall"},
        {{"局向路由"}, 600, "CsTrkAutoWay"},
        {{"外线连选号码"}, 1500, "CsTrkOutLinkNumber"},
        {{"中继连选"}, 500, "CsLxCheck"},
        {{"连选主号"}, 500, "CsLxGroupShowId"},
        {{"超时不拨号转总机"}, 1000, "CsTrkInNoDialToSwitchBoard"},
        {{"铃流检测最小值"}, 1000, "CsTrkRingDetecMin"},
        {{"铃流检测最大值"}, 1000, "CsTrkRingDetecMax"},
        {{"发送", "出局号"}, 1000, "CsSendOutNo"},
    };
    return columns;
}

// Title and lines of the balloon tips.
const QHash<int, QPair<QString, QStringList>>& tipTable() {
    // Keyed by column number, with an entry for every column from 0 to 31; each string of the list
    // becomes one line of the tip.
    static const QHash<int, QPair<QString, QStringList>> tips = {
        {0, {"中继号", {"中继号显示中继物理地址，从1到15"}}},
        {1, {"组号", {"设置中继组号，从0到99，双击或回车开始编辑", "输入完成后按回车确认"}}},
        {2, {"中继开关", {"设置是否启用中继，鼠标双击或按回车键切换"}}},
        {3, {"中继信息", {"设置输入中继信息用以识别中继线路，", "输入完成后按回车确认"}}},
        {4, {"局号", {"设置局号，从0～99，双击或回车开始编辑", "完成后按回车键确认输入"}}},
        {5, {"出局方式", {"设置出局方式，间局输入0～99局号，直局空白即可", "完成后按回车键确认输入"}}},
        {6, {"类别", {"设置中继类别，鼠标双击或按回车键在环路中继和无线中继间切换"}}},
        {7, {"计费方式", {"设置计费方式，鼠标双击或按回车键在反极和延时间切换"}}},
        {8, {"发码方式", {"设置发码方式，鼠标双击或按回车键在双音频和脉冲间切换"}}},
        {9, {"计费开关", {"设置计费开关，", "双击或回车切换计费开关状态"}}},
        {10, {"群呼分机", {"设置群呼分机，一条中继最多可设置8部分机"}}},
        {11, {"直拨遇忙/误拨", {"设置直拨遇忙/误拨情况如何处理，可设置为送忙音、转总机、允许重拨等。"}}},
        {12, {"转接遇忙/误拨", {"设置转接遇忙/误拨，可设置为送忙音、返回等。"}}},
        {13, {"日服方式", {"设置日服方式，可设置为[直拨]、[转接]、[群呼]、[排队]、[抢答]等"}}},
        {14, {"夜服方式", {"设置夜服方式，可设置为[直拨]、[转接]、[群呼]、[排队]、[抢答]等"}}},
        {15, {"日服分机", {"设置日服分机，设定日间服务的分机"}}},
        {16, {"夜服分机", {"设置夜服分机，设定夜间服务的分机"}}},
        {17, {"来显开关", {"设置来显开关", "双击或回车切换来电显示开关状态"}}},
        {18, {"来显方式", {"设置来显方式", "双击或回车在FSK和DTMF之间切换"}}},
        {19, {"通话保留", {"设置通话保留", "双击或回车切换通话保留开关状态"}}},
        {20, {"外呼回应", {"设置外呼回应", "双击或回车在回铃音和听音乐之间切换"}}},
        {21, {"IP加发号码", {"设置IP加发号码，输入要加发的号码"}}},
        {22, {"加发方式", {"设置加发方式", "双击或回车在不加发和长途加发之间切换"}}},
        {23, {"是否等位拨号", {"设置等位拨号", "双击或回车在等位和不等位之间切换"}}},
        {24, {"局向路由", {"设置局向路由，可设置0～3之间路由"}}},
        {25, {"外线连选号码", {"设置外线连选号码"}}},
        {26, {"中继连选开关", {"设置中继连选开关", "双击或回车切换中继连选开关状态"}}},
        {27,
         {"连选主号开关",
          {"设置连选主号开关，注意连选主号只能有一个，要切换到另一个，首先先关闭原来的再打开新的。",
           "双击或回车切换连选主号开关状态"}}},
        {28, {"超时不拨号转总机", {"设置超时不拨号转总机开关", "双击或回车切换超时不拨号转总机开关状态"}}},
        {29,
         {"铃流检测最小值", {"设置铃流检测最小值，从0到255，双击或回车开始编辑", "完成后按回车键确认输入"}}},
        {30,
         {"铃流检测最大值", {"设置铃流检测最大值，从0到255，双击或回车开始编辑", "完成后按回车键确认输入"}}},
        {31, {"发送出局号", {"设置发送出局号开关", "双击或回车切换发送出局号开关状态"}}},
    };
    return tips;
}

} // namespace

const QList<TrkColumnDef>& trkColumns() {
    // Built once on the first call. The pieces join with line feeds, so {"中", "继", "号"} becomes a
    // three-line header.
    static const QList<TrkColumnDef> columns = [] {
        QList<TrkColumnDef> list;
        for (const Column& column : columnTable())
            list.append(
                {column.header.join(QLatin1Char('\n')), column.width, QString::fromLatin1(column.field)});
        return list;
    }();
    return columns;
}

QStringList trkColumnFields() {
    QStringList fields;
    // mid(1) drops CsIndex, leaving 31 fields for columns 1-31.
    for (const TrkColumnDef& column : trkColumns().mid(1))
        fields.append(column.field);
    return fields;
}

QStringList trkCellTexts(const QStringList& row, const ExtDirectory& directory) {
    QStringList cells;
    cells.reserve(TrkColumn::Count);
    // Column 0 counts from 1, so stored index 0 shows "1". A missing or non-numeric entry also
    // reads as 0 and shows "1".
    cells.append(QString::number(row.value(0).toInt() + 1));
    // A short row gives empty stored texts for its missing columns, and each is still passed to
    // trunkCellText.
    for (int column = 1; column < TrkColumn::Count; ++column)
        cells.append(trunkCellText(column, row.value(column), directory));
    return cells;
}

ColumnTip trkColumnTip(int column) {
    const auto tip = tipTable().constFind(column);
    // Since every column from 0 to 31 has an entry, only a number outside that range gets the
    // empty tip.
    if (tip == tipTable().constEnd())
        return {};
    return {tip->first, tip->second.join(QLatin1Char('\n'))};
}

QString trkCsvHeader() {
    // Names follow the order of columnTable, with each header's pieces written as one name, e.g.
    // "组号" for {"组", "号"}.
    return QStringLiteral("中继号,组号,开关,中继信息,局号,出局方式,类别,计费方式,发码方式,计费开关,") +
           QStringLiteral("群呼分机,直拨遇忙/误拨,转接遇忙/误拨,日服方式,夜服方式,日服分机,夜服分机,") +
           QStringLiteral(
               "来显开关,来显方式,通话保留,外呼回应,(IP)加发号码,加发方式,是否等位拨号,局向路由,") +
           QStringLiteral(
               "外线连选号码,中继连选,连选主号,超时不拨号转总机,铃流检测最小值,铃流检测最大值,发送出局号");
}

} // namespace pabx
