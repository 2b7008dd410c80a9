#pragma once

#include <QString>
#include <QStringList>

// Texts of the wake-up service: the quick wake-up window, its messages, the log and the
// announcement of failed wake-ups in the main window.
namespace pabx::WakeText {

inline const QString Caption = QStringLiteral("快速叫醒设置");

// Frame "叫醒参数设置".
inline const QString ParamsFrame = QStringLiteral("叫醒参数设置");
inline const QString UsersLabel = QStringLiteral("要设置的分机号码：");
inline const QString SearchLabel = QStringLiteral("定位：");
inline const QString TimeLabel = QStringLiteral("叫醒时间：");
inline const QString TimeTip =
    QStringLiteral("叫醒时间在0000-2359之间，时分各占2位，如时或分为1位，前面补0，若早上七点为0700");
inline const QString DaysLabel = QStringLiteral("叫醒天数：");
inline const QString DaysTip =
    QStringLiteral("叫醒天数，有效数值在1-255之间，若叫醒天数设置为 255，则不限叫醒天数。");
inline const QString SetDefault = QStringLiteral("设为默认值");
inline const QString SetDefaultTip = QStringLiteral("设置叫醒时间和天数的默认值");
inline const QString Confirm = QStringLiteral("确认设置");
inline const QString ConfirmTip = QStringLiteral("当设置较多分机时传送到交换机需要较长时间，请等待");

// Frame "已设置叫醒分机号码".
inline const QString WakeUsersFrame = QStringLiteral("已设置叫醒分机号码");
inline const QString DeleteSelected = QStringLiteral("删除选择的叫醒");
// Item of the list: number + " -> " + wake-up time.
inline const QString WakeUserSeparator = QStringLiteral(" -> ");

// Frame "叫醒记录".
inline const QString LogFrame = QStringLiteral("叫醒记录");
inline const QString ClearLog = QStringLiteral("清除叫醒记录");
inline const QStringList LogHeaders = {QStringLiteral("状态"), QStringLiteral("记录时间"),
                                       QStringLiteral("物理地址"), QStringLiteral("分机号码"),
                                       QStringLiteral("叫醒时间")};
inline const QString Succeeded = QStringLiteral("叫醒成功");
inline const QString Failed = QStringLiteral("叫醒失败");

// Messages of "确认设置" and "删除选择的叫醒".
inline const QString TimeNotSet = QStringLiteral("叫醒时间未正确设置，请检查！");
inline const QString DaysNotSet = QStringLiteral("叫醒天数未正确设置，请检查！");
inline const QString NoneSelected = QStringLiteral("尚未选择要设置的分机！");
inline const QString NoneSelectedToDelete = QStringLiteral("尚未选择要删除叫醒的分机！");
// After a batch: the numbers no extension has, and those the switch did not confirm.
inline const QString NumbersNotFound = QStringLiteral("以下分机号码不存在，没有设置：");
inline const QString NotConfirmed =
    QStringLiteral("以下分机的设置没有得到交换机确认，请查看已设置叫醒分机号码后重新设置：");

// Messages of "设为默认值".
inline const QString DefaultTimeOutOfRange = QStringLiteral(
    "默认叫醒时间采用24小时制，应该在0000到2359之间，时分各占2位，时或分不足2位前边补0，如早上7点，"
    "应该为0700，注意数字应该为半角");
inline const QString DefaultTimeLength = QStringLiteral(
    "默认叫醒时间采用24小时制，应该在0000到2359之间，时分各占2位，时或分不足2位前边补0，如早上7点，"
    "应该为0700");
inline const QString DefaultDaysRange = QStringLiteral("有效数值在1-255之间！");

// "清除叫醒记录".
inline const QString ConfirmClear = QStringLiteral("确认清除所有记录吗？");

// The help button.
inline const QString Help = QStringLiteral(
    "在要设置的分机号码列表里面有多种技巧可以快速设置，按下鼠标左键后上下拖动，可以选择连续的分机，"
    "按住键盘ctrl键后，"
    "再鼠标左键点击列表可在不连续的分机中选择。设置好分机后，再检查叫醒时间和叫醒天数后按确认设置"
    "按钮，叫醒参数将批量发送到交换机进行设置！\n\n"
    "叫醒设置一些提示信息:\n"
    "1、分机只储存一个叫醒时间，时间到达该点时，该分机将振铃；\n"
    "2、叫醒时间精确到分，格式为24小时制，时分位数不满两位，在前方补0，中间的冒号无需输入，"
    "如早上七点为0700，晚上9点8分为2108；\n"
    "3、交换机叫醒次数为三次，叫醒振铃分机摘机后，本次不再叫醒振铃。");

// The announcement of failed wake-ups in the main window.
inline const QString AlarmHeading = QStringLiteral("叫醒失败，请人工叫醒：");
inline const QString AlarmAcknowledge = QStringLiteral("已处理");
inline const QString AlarmAcknowledgeTip = QStringLiteral("已人工通知以上分机的客人，关闭本提示");
// One failed wake-up: number, port, wake-up time and when it was reported.
inline QString alarmEntry(const QString& number, int port, const QString& wakeTime, const QString& at) {
    return QStringLiteral("分机%1（物理地址%2）%3，%4")
        .arg(number.isEmpty() ? QStringLiteral("-") : number)
        .arg(port)
        .arg(wakeTime, at);
}
// A wake-up report that could not be read or not be logged: someone must look at it.
inline const QString AlarmUnreadable = QStringLiteral("无法识别的叫醒结果：");
inline const QString AlarmNotLogged = QStringLiteral("叫醒结果未能记入数据库：");
// More failures than the bar lists.
inline QString alarmMore(int hidden) {
    return QStringLiteral("……另有%1条，见快速叫醒设置的叫醒记录").arg(hidden);
}

} // namespace pabx::WakeText
