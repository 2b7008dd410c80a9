#pragma once

#include <QString>

// Texts of the ticket subsystem that the operator sees: the live grid, the ticket panel, its
// statistics, the two reports and the exports.
namespace pabx::TicketText {

// Automatic ticket backup, in the status bar.
inline QString backupFailed(const QString& detail) {
    return QStringLiteral("话单自动备份失败，一小时后重试：") + detail;
}

// Classification.
inline const QString DefaultDestination = QStringLiteral("市话默认");

// Live ticket grid.
inline const QString LiveGridTip = QStringLiteral("最新接收话单");
inline const QString LiveGridMenuTitle = QStringLiteral("显示缓冲话单管理");
inline const QString ClearLiveGrid = QStringLiteral("清除话单显示");

// Ticket panel: filter.
inline const QString NumberGroup = QStringLiteral("查询对象");
inline const QString NoLimit = QStringLiteral("不限定");
inline const QString Calling = QStringLiteral("主叫");
inline const QString Called = QStringLiteral("被叫");
inline const QString QueryValue = QStringLiteral("查询值：");
inline const QString InitialQueryValue = QStringLiteral("8000");
inline const QString TimeLimit = QStringLiteral("时间段限制");
inline const QString From = QStringLiteral("从：");
inline const QString FromSuffix = QStringLiteral("起");
inline const QString To = QStringLiteral("到：");
inline const QString ToSuffix = QStringLiteral("止");
inline const QString DatePickerFormat = QStringLiteral("yyyy'年'M'月'd'日'");
inline const QString TimePickerFormat = QStringLiteral("HH:mm:ss");
inline const QString ClassGroup = QStringLiteral("话单类别");
inline const QString SettlementGroup = QStringLiteral("话单性质");
inline const QString AllTickets = QStringLiteral("全部话单");
inline const QString SettledTickets = QStringLiteral("已结算话单");
inline const QString UnsettledTickets = QStringLiteral("未结算话单");

// Ticket panel: commands and results.
inline const QString QueryButton = QStringLiteral("查询话单");
inline const QString SettleButton = QStringLiteral("结算话单");
inline const QString DeleteButton = QStringLiteral("删除话单");
inline const QString SummaryGroup = QStringLiteral("查询结果摘要");
inline const QString InitialSummary = QStringLiteral("话单合计:0条    话费合计:0元");
inline const QString EmptySummary = QStringLiteral("话单合计：0条    话费合计0.00元");
// "话单合计：" + count + "条    话费合计：" + sum + "元"
inline const QString SummaryTemplate = QStringLiteral("话单合计：%1条    话费合计：%2元");
inline const QString DetailsTab = QStringLiteral("详细话单");
inline const QString StatisticsTab = QStringLiteral("话单统计");
inline const QString PrintButton = QStringLiteral("打印和导出");
inline const QString ExportButton = QStringLiteral("导出为Excel文件");

inline const QString SettleTitle = QStringLiteral("话单结算");
inline const QString SettleQuestion = QStringLiteral(
    "确认结算话单吗？\n将查询到的话单打上结算标记，但并不删除。如果话单已无用处，可再执行删除话单命令。");
inline const QString DeleteTitle = QStringLiteral("话单删除");
inline const QString DeleteQuestion = QStringLiteral("确认删除话单吗？");

// Statistics.
inline const QString QueryFirst =
    QStringLiteral("请先查询话单，再查看话单统计！修改了条件也需要重新查询话单再查看话单统计！");
inline const QString CallerSummaryTip = QStringLiteral("按分机汇总话单数据");
inline const QString AllClassSummaryTip = QStringLiteral("全部分机分类汇总");
inline const QString CallerClassSummaryTip = QStringLiteral("选择分机分类汇总");
inline const QString GrandTotal = QStringLiteral("总计");

// Reports.
inline const QString TicketReportCaption = QStringLiteral("话单打印");
inline const QString TicketReportTitle = QStringLiteral("详细话单表");
inline const QString SummaryReportCaption = QStringLiteral("话单统计打印");
inline const QString SummaryReportTitle = QStringLiteral("分机话费汇总表");
inline const QString PageNumbering = QStringLiteral("共%P页 第%p页");
inline const QString NoTimeLimit = QStringLiteral("(不限时段）");
inline const QString TimeLimitPrefix = QStringLiteral("查询时段:");
inline const QString PrintDatePrefix = QStringLiteral("打印日期:");
inline const QString Yuan = QStringLiteral("￥");
// "错误描述：" + description + line feed + "错误代码：" + number
inline const QString PrintErrorTemplate = QStringLiteral("错误描述：%1\n错误代码：%2");
// A calling number too long for the totals table, with the number the operators know it by.
inline const QString FieldTooSmall =
    QStringLiteral("字段太小而不能接受所要添加的数据的数量。试着插入或粘贴较少的数据。");
inline const QString FieldTooSmallNumber = QStringLiteral("3163");

// Exports.
inline const QString TicketExportName = QStringLiteral("导出话单");
inline const QString SummaryExportName = QStringLiteral("导出话单统计");
inline const QString ExportFilter = QStringLiteral("Excel文件 (*.csv)");
inline const QString FileInUse = QStringLiteral("文件已打开，不能保存！");

// Status bar notices of what an action did.
inline QString ExportedNotice(const QString& count, const QString& path) {
    return QStringLiteral("已导出 %1 条话单到 %2").arg(count, path);
}
inline QString ExportedSummary(const QString& path) {
    return QStringLiteral("已导出话单汇总到 %1").arg(path);
}
inline QString SettledNotice(const QString& count) {
    return QStringLiteral("已结算 %1 条话单").arg(count);
}
inline QString DeletedNotice(const QString& count) {
    return QStringLiteral("已删除 %1 条话单").arg(count);
}
// Shown in place of the totals once the filter no longer matches the result on screen.
inline const QString FilterChanged = QStringLiteral("查询条件已改变，请重新查询话单");

} // namespace pabx::TicketText
