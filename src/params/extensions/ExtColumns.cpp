/*
 * Describes every column of the extension view in one table: header pieces, width, stored field
 * name and how the field is shown. Everything else in the file is derived from that table.
 * extColumns joins the header pieces with line breaks, extColumnFields lists the fields without
 * the first column, and extCellTexts walks a stored row by the same index, choosing a formatter by
 * each column's display kind. extColumnTip picks tooltips by column number, building the on/off
 * columns from one shared pattern; the CSV header is written out separately.
 */
#include "params/extensions/ExtColumns.h"

#include "link/Codecs.h"
#include "params/common/ExtDisplay.h"
#include "params/extensions/ExtItems.h"

#include <QHash>

namespace pabx {

namespace {

// How a column shows its field.
enum class Shown {
    // Text shows the stored value unchanged; every other kind goes through its own formatter in
    // extCellTexts.
    Text,
    Flag,
    Type,
    CallLimit,
    Password,
    WakeTime,
    WakeCount,
    HotType,
    TransferMode,
    NoDisturb,
    Deposit
};

// header holds the pieces that extColumns joins with line breaks, so one-character pieces stack a
// caption vertically. width uses the same unit as NarrowTwips, and field is the stored field name.
struct Column {
    QStringList header;
    int width;
    const char* field;
    Shown shown;
};

// The width shared by most of the narrow flag and grade columns.
constexpr int NarrowTwips = 350;

const QList<Column>& columnTable() {
    using S = Shown;
    // Built once on first use. The table's order is the column index, and extCellTexts relies on
    // it to match a row's values, as ExtColumn::WakeTime does to find the wake time.
    static const QList<Column> columns = {
        {{"物", "理", "号"}, 500, "CsIndex", S::Text},
        {{"弹性", "编码"}, 1000, "CsCode", S::Text},
        {{"用户", "信息"}, 1000, "CsInfo", S::Text},
        {{"启", "用", "AB", "等", "级"}, NarrowTwips, "CsABGradeIn", S::Flag},
        {{"等", "级", "A"}, NarrowTwips, "CsGradeA", S::Text},
        {{"等", "级", "B", "/", "折", "价", "等", "级"}, NarrowTwips, "CsGradeB", S::Text},
        {{"夜", "服", "等", "级"}, NarrowTwips, "CsNightGrade", S::Text},
        {{"分机", "属性"}, 1000, "CsType", S::Type},
        {{"组号"}, NarrowTwips, "CsDept", S::Text},
        {{"来显开关"}, NarrowTwips, "CsShowCall", S::Flag},
        {{"本地网/郊县"}, NarrowTwips, "CsGradeLand", S::Flag},
        {{"一般特许权"}, NarrowTwips, "CsGradeCommOnly", S::Flag},
        {{"长途特许权"}, NarrowTwips, "CsGradeDDD", S::Flag},
        {{"特服电话权"}, NarrowTwips, "CsGradeSever", S::Flag},
        {{"转接来话权"}, NarrowTwips, "CsCallInTrans", S::Flag},
        {{"全局代挂权"}, NarrowTwips, "CsCallOut", S::Flag},
        {{"通话限时"}, NarrowTwips, "CsCallLimit", S::CallLimit},
        {{"外线呼入"}, NarrowTwips, "CsCalln", S::Flag},
        {{"中继组"}, NarrowTwips, "CsTrkGroup", S::Text},
        {{"密码"}, NarrowTwips, "CsPass", S::Password},
        {{"密码等级"}, NarrowTwips, "CsPassGrade", S::Text},
        {{"叫醒", "时间"}, 600, "CsWakeTime", S::WakeTime},
        {{"叫醒次数"}, 550, "CsWakeType", S::WakeCount},
        {{"排队开关"}, NarrowTwips, "CsLine", S::Flag},
        {{"排队标志"}, NarrowTwips, "CsLineInfo", S::Flag},
        {{"热线方式"}, 600, "CsHotType", S::HotType},
        {{"热线", "时间"}, 500, "CsHotTime", S::Text},
        {{"遇忙转移"}, NarrowTwips, "CsBusyCall", S::Flag},
        {{"离位转移"}, NarrowTwips, "CsLeaveCall", S::Flag},
        {{"久叫不应转移"}, NarrowTwips, "CsLongCall", S::Flag},
        {{"转移", "号码", "(日服)"}, 1200, "CsTransNumber1", S::Text},
        {{"转移", "号码", "(夜服)"}, 1200, "CsTransNumber2", S::Text},
        {{"单键", "分机号码"}, 1200, "CsSingleNumber", S::Text},
        {{"转接回收权"}, NarrowTwips, "CsGetTrans", S::Flag},
        {{"转接方式"}, 1000, "CsTransBack", S::TransferMode},
        {{"来话提示音"}, NarrowTwips, "CsInCallHint", S::Flag},
        {{"免打扰方式"}, 600, "CsNoFaze", S::NoDisturb},
        {{"广播权"}, NarrowTwips, "CsZoomOut", S::Flag},
        {{"允许被广播"}, NarrowTwips, "CsStrongInto", S::Flag},
        {{"来话追查"}, NarrowTwips, "CsLookInCall", S::Flag},
        {{"连选总机"}, NarrowTwips, "CsUniChief", S::Flag},
        {{"报话费开关"}, NarrowTwips, "CsBillReport", S::Flag},
        {{"全局代接权"}, NarrowTwips, "CsAgentAll", S::Flag},
        {{"月租费"}, 800, "CsRent", S::Text},
        {{"来显费"}, 800, "CsShowIdFee", S::Text},
        {{"押金", "方式"}, 900, "CsCreType", S::Deposit},
        {{"累计", "押金"}, 900, "CsIniFore", S::Text},
        {{"押金", "余额"}, 900, "CsFore", S::Text},
        {{"是否计费"}, NarrowTwips, "CsFee", S::Flag},
        {{"监听权"}, NarrowTwips, "CsListen", S::Flag},
        {{"监听开关"}, NarrowTwips, "CsListenIn", S::Flag},
        {{"呼叫保护"}, NarrowTwips, "CsCallProtect", S::Flag},
        {{"呼叫抢答"}, NarrowTwips, "CsCallRob", S::Flag},
        {{"桥路分机"}, NarrowTwips, "CsHighWayExt", S::Flag},
        {{"拍叉", "时长"}, 500, "CsFlashTime", S::Text},
    };
    return columns;
}

QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

// The common pattern of the switch columns: "<N>开关" / "设置<N>开关" + "双击或回车切换<N>开关状态".
ColumnTip switchTip(const QString& name) {
    // E.g. "来显" gives the title "来显开关" and a two-line text naming the same switch.
    return {name + QStringLiteral("开关"),
            joined({QStringLiteral("设置") + name + QStringLiteral("开关"),
                    QStringLiteral("双击或回车切换") + name + QStringLiteral("开关状态")})};
}

ColumnTip gradeTip(const QString& title, const QString& firstLine) {
    // The caller's first line, followed by the grade list that is the same for every grade column.
    return {title,
            joined({firstLine, QStringLiteral("等级1：可拨打国际长途"),
                    QStringLiteral("等级2：可拨打国内长途"), QStringLiteral("等级3：备用"),
                    QStringLiteral("等级4：备用"), QStringLiteral("等级5：可拨打市话"),
                    QStringLiteral("等级6：可拨打本交换机内部电话,能使用‘#’功能开头的功能号"),
                    QStringLiteral("等级7：能呼入不能呼出"), QStringLiteral("完成后按回车键确认输入")})};
}

} // namespace

const QList<ExtColumnDef>& extColumns() {
    // Computed once by an immediately invoked lambda, so every caller shares the same list.
    static const QList<ExtColumnDef> columns = [] {
        QList<ExtColumnDef> defs;
        for (const Column& column : columnTable())
            defs.append({joined(column.header), column.width, QString::fromLatin1(column.field)});
        return defs;
    }();
    return columns;
}

QStringList extColumnFields() {
    QStringList fields;
    // mid(1) skips column 0 (CsIndex), so entry i of the result belongs to column i + 1.
    for (const ExtColumnDef& column : extColumns().mid(1))
        fields.append(column.field);
    return fields;
}

// Produces exactly one text per column. A row shorter than the table reads its missing values as
// empty text through QStringList::value.
QStringList extCellTexts(const QStringList& row, const ExtDirectory& directory) {
    const QList<Column>& columns = columnTable();
    QStringList texts;
    texts.reserve(columns.size());
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const QString value = row.value(c);
        switch (columns[c].shown) {
        case Shown::Text:
            texts.append(value);
            break;
        case Shown::Flag:
            texts.append(FlagText(value));
            break;
        case Shown::Type:
            texts.append(ExtTypeText(value));
            break;
        case Shown::CallLimit:
            texts.append(CallLimitText(value));
            break;
        case Shown::Password:
            texts.append(PasswordText(value));
            break;
        case Shown::WakeTime:
            texts.append(cnvPABXWakeTime(value));
            break;
        case Shown::WakeCount:
            // The count's text also depends on the wake time stored in the same row.
            texts.append(WakeCountText(value, row.value(ExtColumn::WakeTime)));
            break;
        case Shown::HotType:
            texts.append(HotTypeText(value, directory));
            break;
        case Shown::TransferMode:
            texts.append(TransferModeText(value));
            break;
        case Shown::NoDisturb:
            texts.append(NoDisturbText(value));
            break;
        case Shown::Deposit:
            texts.append(DepositModeText(value));
            break;
        }
    }
    return texts;
}

ColumnTip extColumnTip(int column) {
    // Columns with tips of their own are handled here; every other column falls through to the
    // lookup of on/off columns below.
    switch (column) {
    case 0:
        return {QStringLiteral("物理号"), QStringLiteral("物理号显示分机物理地址，从0到255")};
    case 1:
        return {QStringLiteral("弹性编码"),
                joined({QStringLiteral("设置弹性编码，号长从1位到7位，双击或回车开始编辑,"),
                        QStringLiteral("输入完成后按回车确认")})};
    case 2:
        return {QStringLiteral("用户信息"), joined({QStringLiteral("设置输入用户信息用以识别用户，"),
                                                    QStringLiteral("输入完成后按回车确认")})};
    case 3:
        return {QStringLiteral("启用AB等级"), QStringLiteral("设置是否启用AB等级，鼠标双击或按回车键切换")};
    case 4:
        return gradeTip(QStringLiteral("等级A"), QStringLiteral("设置等级A"));
    case 5:
        return gradeTip(QStringLiteral("等级B/折价等级"), QStringLiteral("设置等级B/折价等级"));
    case 6:
        return gradeTip(QStringLiteral("夜服等级"), QStringLiteral("设置等级B/折价等级"));
    case 7:
        return {QStringLiteral("分机属性"),
                joined({QStringLiteral("设置分机属性"), QStringLiteral("0：特权分机"),
                        QStringLiteral("1：普通分机"), QStringLiteral("2：跨组禁止"),
                        QStringLiteral("3：本组禁止"), QStringLiteral("4：分机关闭")})};
    case 8:
        return {QStringLiteral("组号"), joined({QStringLiteral("设置组号"), QStringLiteral("组号在0-99")})};
    case 16:
        return {QStringLiteral("通话限时"),
                joined({QStringLiteral("设置通话限时"),
                        QStringLiteral("可以设置8种限时方式，设为0为不限时，限时区间1-255分")})};
    case 18:
        return {QStringLiteral("中继组"),
                joined({QStringLiteral("设置中继组号"), QStringLiteral("中继组号在0-99")})};
    case 19:
        return {QStringLiteral("密码"), joined({QStringLiteral("清除密码，清除分机上设置的密码"),
                                                QStringLiteral("设置密码只能在分机上操作")})};
    case 20:
        return gradeTip(QStringLiteral("密码等级"), QStringLiteral("设置密码等级"));
    case 21:
        return {
            QStringLiteral("叫醒时间和次数"),
            joined({QStringLiteral(
                        "设置叫醒时间和次数，输入小时分钟次数，小时分钟各为2位，不足补0，如早上7点输入07"),
                    QStringLiteral("如果要清除叫醒设置，则删除叫醒时间保持空白即可。"),
                    QStringLiteral("例：07301"), QStringLiteral("注解：早上7点30分叫醒1次")})};
    case 22:
        return {
            QStringLiteral("叫醒时间和次数"),
            joined({QStringLiteral(
                        "清除叫醒时间和次数，输入小时分钟次数，小时分钟各为2位，不足补0，如早上7点输入07"),
                    QStringLiteral("例：07301"), QStringLiteral("注解：早上7点30分叫醒1次")})};
    case 25:
        return {QStringLiteral("热线方式"),
                joined({QStringLiteral("设置热线方式"), QStringLiteral("可设置分机、外线、取消热线等功能")})};
    case 26:
        return {
            QStringLiteral("热\n线\n时\n间"),
            joined({QStringLiteral("设置热线时间"), QStringLiteral("可设置分机摘机后多少时间启动热线功能")})};
    case 30:
        return {QStringLiteral("转移号码（日服）"), joined({QStringLiteral("设置转移号码（日服）"),
                                                            QStringLiteral("转移号码（日服）最长为16位")})};
    case 31:
        return {QStringLiteral("转移号码（夜服）"), joined({QStringLiteral("设置转移号码（夜服）"),
                                                            QStringLiteral("转移号码（夜服）最长为16位")})};
    case 32:
        return {QStringLiteral("单键分机号码"),
                QStringLiteral("格式：单键+分机号码，比如分机要实现拨一个7，8009分机振铃，输入78009即可。")};
    case 34:
        return {QStringLiteral("转接方式开关"),
                joined({QStringLiteral("设置转接方式开关"),
                        QStringLiteral("双击或回车切换两方通话和三方通话状态")})};
    case 36:
        return {QStringLiteral("免打扰方式"),
                joined({QStringLiteral("设置免打扰方式"),
                        QStringLiteral("可设置全部免打扰、内线免打扰、外线免打扰、取消免打扰等状态")})};
    case 43:
        return {QStringLiteral("月租费"), QStringLiteral("设置月租费")};
    case 44:
        return {QStringLiteral("来显费"), QStringLiteral("设置来显费")};
    case 45:
        return {QStringLiteral("押金方式"),
                joined({QStringLiteral("设置押金方式"), QStringLiteral("双击或回车切换押金/非押金状态")})};
    case 46:
        return {QStringLiteral("累计押金"), QStringLiteral("设置累计押金")};
    case 47:
        return {QStringLiteral("押金余额"), QStringLiteral("设置或增加用户押金")};
    case 54:
        return {QStringLiteral("排叉时长"), joined({QStringLiteral("设置排叉时长"),
                                                    QStringLiteral("拍叉时长参数在4-240之间，默认为60")})};
    default:
        break;
    }
    // Columns found here get the switch pattern; any other column, including indices outside the
    // table, gets an empty ColumnTip.
    static const QHash<int, QString> switches = {
        {9, "来显"},          {10, "本地网/郊县"}, {11, "一般特许权"}, {12, "长途特许权"},
        {13, "特服电话权"},   {14, "转接来话权"},  {15, "全局代挂权"}, {17, "外线呼入"},
        {23, "连选分机"},     {24, "排队标志"},    {27, "遇忙转移"},   {28, "离位转移"},
        {29, "久叫不应转移"}, {33, "转接回收权"},  {35, "来话提示音"}, {37, "广播权"},
        {38, "允许被广播权"}, {39, "来话追查"},    {40, "连选总机"},   {41, "报话费"},
        {42, "全局代接权"},   {48, "计费"},        {49, "监听权"},     {50, "监听"},
        {51, "呼叫保护"},     {52, "呼叫抢答"},    {53, "桥路分机"},
    };
    const auto found = switches.constFind(column);
    return found == switches.constEnd() ? ColumnTip{} : switchTip(*found);
}

QString extCsvHeader() {
    // One fixed line in column order; it is not built from columnTable, so a change to the columns
    // must be made in both places.
    return QStringLiteral(
        "物理号,弹性编码,用户信息,启用AB等级,等级a,等级B/折价等级,夜服等级,分机属性,组号,来显开关,"
        "本地网/郊县,一般特许权,长途特许权,特服电话权,转接来话权,全局代挂权,通话限时,外线呼入,"
        "中继组,密码,密码等级,叫醒时间,叫醒次数,排队开关,排队标志,热线方式,热线时间,遇忙转移,"
        "离位转移,久叫不应转移,转移号码(日服),转移号码(夜服),单键分机号码,转接回收权,转接方式,来话提示音,"
        "免打扰方式,广播权,允许被广播,来话追查,连选总机,报话费开关,全局代接权,月租费,来显费,押金方式,"
        "累计押金,押金余额,是否计费,监听权,监听开关,呼叫保护,呼叫抢答,桥路分机,拍叉时长");
}

} // namespace pabx
