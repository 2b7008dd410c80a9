/*
 * Holds the fixed Chinese texts of the extension view, its dialogs and messages as inline
 * constants, with two helpers that fill numbers into texts. The rule code shows the wake-up
 * messages through the prompter, and the export code builds its file name from the stem here; menu
 * lists are indexed by the entry the operator picks.
 */
#pragma once

#include "params/common/ExtValueTexts.h"

#include <QString>
#include <QStringList>

// Texts of the extension table: display texts of its values, the extension view, its dialogs
// and their messages.
namespace pabx::ExtText {

// What a cell shows while the batch waits for the switch's value.
inline const QString Pending = QStringLiteral("…");

// Pop-up menus of columns 7 and 36.
inline const QStringList AttributeMenu = TypeNames;
// The position of an entry is the value noDisturbLine sends, 0 to 3.
inline const QStringList NoDisturbMenu = {QStringLiteral("全部"), QStringLiteral("内线"),
                                          QStringLiteral("外线"), QStringLiteral("关闭")};

// Activation prompts of the view.
inline const QString ClearPasswordQuestion = QStringLiteral("是否清除密码？");
inline const QString ClearPasswordTitle = QStringLiteral("分机密码清除");
// Its example 112354 follows the format wakeUpLine parses: two hour digits, two minute digits,
// then the count; an empty answer clears.
inline const QString WakePrompt = QStringLiteral(
    "请输入叫醒时间和叫醒次数（格式为HHMMTT/小时分钟叫醒次数，比如112354，表示为11点23分叫醒次数为54次，"
    "叫醒次数为255则不限次数，若要取消叫醒服务，则删除所有字符即可）");
inline const QString WakeTitle = QStringLiteral("叫醒时间设置");
// Asked before depositModeLines sends the lines that leave deposit mode and zero the balance.
inline const QString CancelDepositQuestion =
    QStringLiteral("取消押金方式将清除押金余额和累计押金！是否继续？");
inline const QString CancelDepositTitle = QStringLiteral("提示");

// What the console refuses rather than send a malformed wake-up or hotline-delay value.
inline const QString WakeNotDigits = QStringLiteral("叫醒时间和叫醒次数只能输入数字！");
// The hour, minute and count messages follow the order in which wakeValue checks them.
inline const QString WakeHourRange = QStringLiteral("叫醒时间的小时只能在0到23之间！");
inline const QString WakeMinuteRange = QStringLiteral("叫醒时间的分钟只能在0到59之间！");
inline const QString WakeCountRange = QStringLiteral("叫醒次数只能在0到255之间！");
inline const QString WakeTimeFormat = QStringLiteral("叫醒时间必须是4位数字（2位小时和2位分钟）！");

// Tool bar of the view.
inline const QString BatchButton = QStringLiteral("批量处理");
inline const QString BatchButtonTip = QStringLiteral("批量获取、修改、上传交换机数据");
inline const QString FindButton = QStringLiteral("查找分机");
inline const QString FindButtonTip = QStringLiteral("查找定位指定分机");
inline const QString NumberingButton = QStringLiteral("批建号码");
inline const QString NumberingButtonTip = QStringLiteral("批量建立分机弹性编码");
inline const QString ExportButton = QStringLiteral("参数导出");

// Find and export.
inline const QString FindPrompt = QStringLiteral("请输入要查找的分机号码");
inline const QString FindTitle = QStringLiteral("查找分机");
inline const QString FindNotFound = QStringLiteral("要查找的号码不存在！");
// Stem of the name extExportFileName proposes; the date follows it directly.
inline const QString ExportFileStem = QStringLiteral("导出用户参数");
inline const QString ExportFilter = QStringLiteral("Excel文件 (*.csv)");
// Shown for ExtExportResult::Locked, when an existing file cannot be opened.
inline const QString ExportLocked = QStringLiteral("文件已打开，不能保存！");
inline QString Exported(const QString& count, const QString& path) {
    // Both values are filled in one pass, so a path containing a percent sign and digit is not
    // substituted again.
    return QStringLiteral("已导出 %1 个分机的参数到 %2").arg(count, path);
}

// The batch dialog frmExtBatchPara.
inline const QString BatchTitle = QStringLiteral("分机参数批处理");
inline const QString BatchModeFrame = QStringLiteral("批处理方式");
inline const QString BatchModeRead = QStringLiteral("读取交换机数据");
inline const QString BatchModeReplace = QStringLiteral("用电脑数据替换交换机参数");
inline const QString BatchModeUnified = QStringLiteral("用设置的数据替换交换机参数");
// The 0-511 range matches the highest port a hotline may name.
inline const QString BatchRangeFrame = QStringLiteral("范围限定（分机物理地址0-511）");
inline const QString BatchFrom = QStringLiteral("从");
inline const QString BatchTo = QStringLiteral("到");
inline const QString BatchItemsFrame = QStringLiteral("项目选择");
inline const QString SelectAll = QStringLiteral("全部选择");
inline const QString SelectNone = QStringLiteral("全部取消");
inline const QString Ok = QStringLiteral("确定");
inline const QString Cancel = QStringLiteral("取消");
inline const QString NoStartPort = QStringLiteral("请设置开始端口！");
inline const QString NoEndPort = QStringLiteral("请设置结束端口！");
inline const QString EndBeforeStart = QStringLiteral("结束端口必须大于开始端口");
inline const QString HotlineNotNumeric = QStringLiteral("热线方式设置错误，请检查！");
inline const QString HotlineNoExtension = QStringLiteral("热线方式分机不存在，请检查！");
inline const QString BalanceTooLarge = QStringLiteral("押金余额超出最大值，请检查！");
// The 1-7 digit limit matches the length rule of column 1.
inline const QString FirstNumberFormat =
    QStringLiteral("分机弹编必须是1到7位数字，最后一个号码也不能超过7位！");
inline const QString AmountNotNumber = QStringLiteral("累计押金必须是数字！");

// The batch numbering dialog frmBatchNumber.
inline const QString NumberingTitle = QStringLiteral("批量建立分机号码");
inline const QString NumberingFrom = QStringLiteral("从：");
inline const QString NumberingTo = QStringLiteral("到：");
inline const QString NumberingBegin = QStringLiteral("开始号码：");
inline const QString NumberingEnd = QStringLiteral("结束号码：");
inline QString NumberingSkip(int position) {
    return QStringLiteral("去掉第%1位中含被消数的号码").arg(position);
}
inline const QString Confirm = QStringLiteral("确认");
inline const QString NumberingFormat = QStringLiteral("开始号码或结束号码格式错误，请修改！");
// Tells the operator that numbering only changes the console's data; the switch gets the numbers
// only after a batch upload of the computer's data.
inline const QString NumberingNote = QStringLiteral(
    "提示：批量建立分机号码，只是在电脑上产生想要的号码，但没有对交换机真正起作用，要想使被建立的分机号码"
    "对交换机起作用，还必须在联机正常的情况下，打开批量处理窗口，选择用电脑数据代替交换机参数，选择分机弹编"
    "再确定传送分机弹性编码参数到交换机．");

// The talk limit dialogs frmTalkLimit and frmLimitTime.
inline const QString TalkLimitTitle = QStringLiteral("通话限时");
inline const QString Close = QStringLiteral("关闭");
// The limit dialog's title follows the call class name ("内线" ...).
inline const QString LimitTimeTitleSuffix = QStringLiteral("通话限制时间设置");
inline const QString LimitTimeLabel = QStringLiteral("限制时间：");
// The 0-255 range here is the one limitTimeLine checks before sending.
inline const QString LimitTimeNote =
    QStringLiteral("请输入要限制的时间，单位为分钟，区间为（0-255），0为不限制");

// The hotline dialog frmHotTypeSetup.
inline const QString HotlineTitle = QStringLiteral("热线方式设置");
inline const QString HotlineInside = QStringLiteral("内部分机：");
// Labels of the three choices, matching HotlineChoice Inside, Outside and Clear.
inline const QString HotlineOutsideOption = QStringLiteral("自动出局");
inline const QString HotlineClear = QStringLiteral("清除设置");

} // namespace pabx::ExtText
