/*
 * Holds the operator-facing strings of the parameter views as inline constants in pabx::ParamText,
 * grouped by the view or control that shows them. The file also holds the floating editor's font,
 * the switch's save command and one question built around a prefix. Because each constant is an
 * inline variable, every file that includes this header shares one definition of it.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the parameter views shown to the operator: captions, tool tips and messages.
namespace pabx::ParamText {

// The floating cell editor.
inline const QString EditorTip = QStringLiteral("输入参数后按回车确认，按ESC键放弃修改");
// ParameterPanel builds the floating cell editor's font from this family and size. The size is
// fractional, so it is applied with setPointSizeF.
inline const QString EditorFontFamily = QStringLiteral("宋体");
inline constexpr double EditorFontPoints = 10.8;

// Shared tool-bar button of the switch views.
inline const QString SaveParameters = QStringLiteral("保存参数");
inline const QString SaveParametersTip = QStringLiteral("在交换机端保存修改的数据");

// The switch's save command, sent by every save button and before every change of view.
inline const QString SaveCommand = QStringLiteral("CC0907");

// System parameters (view 1).
inline const QString ReadAll = QStringLiteral("提取全部综合参数");
inline const QString ReadAllTip = QStringLiteral("将交换机的全部综合参数同步到电脑上");
inline const QString UploadAll = QStringLiteral("下传全部综合参数");
inline const QString UploadAllTip = QStringLiteral("将电脑上的参数下载到交换机上");
inline const QString SyncTime = QStringLiteral("同步时间");
inline const QString SyncTimeTip = QStringLiteral("将交换机的日期时间和电脑同步");
inline const QString MaintenanceTip = QStringLiteral("执行这里的命令会清除交换机上设置的参数，请慎重操作");
// The embedded newline stacks the two characters of the narrow index column's header one above the
// other.
inline const QString SysParaHeaderIndex = QStringLiteral("序\n号");
inline const QString SysParaHeaderName = QStringLiteral("系统参数");
inline const QString SysParaHeaderValue = QStringLiteral("设置");
inline const QString SysParaHeaderDefine = QStringLiteral("参数说明");
inline const QString Pending = QStringLiteral("待收");
// Rejection messages for entered extension and account counts, which must be multiples of 8 and 16
// respectively.
inline const QString ExtCountNotMultiple = QStringLiteral("输入的分机数必须是8的倍数");
inline const QString AccountCountNotMultiple = QStringLiteral("输入的帐号数必须是16的倍数");
// The two marks a cell shows for a set flag and an unset one.
inline const QString Flagged = QStringLiteral("√");
inline const QString Unflagged = QStringLiteral("-");
// Captions of the three service modes a system parameter can take.
inline const QString ModeAuto = QStringLiteral("智能");
inline const QString ModeDay = QStringLiteral("日服");
inline const QString ModeNight = QStringLiteral("夜服");

// Destination prefixes (view 9).
inline const QString FindPrefix = QStringLiteral("查找字头");
inline const QString FindPrefixPrompt = QStringLiteral("请输入要查找的字头");
inline const QString PrefixNotFound = QStringLiteral("要查找的字头不存在！");
inline const QString FindPlace = QStringLiteral("查找地名");
inline const QString FindPlacePrompt = QStringLiteral("请输入要查找的地名");
inline const QString PlaceNotFound = QStringLiteral("要查找的地名不存在！");
inline const QString AddPrefix = QStringLiteral("新增字头");
inline const QString DeletePrefix = QStringLiteral("删除字头");
inline const QString DefaultPrefixNoDelete = QStringLiteral("缺省字头不能删除！");
inline const QString DefaultPrefixNoEdit = QStringLiteral("缺省字头不能编辑！");
inline const QString PrefixExists = QStringLiteral("字头已经存在，请重新输入");
// Built per call because the prefix sits inside the question, between its fixed start and its
// fixed end.
inline QString ConfirmDeletePrefix(const QString& prefix) {
    return QStringLiteral("确定删除字头") + prefix + QStringLiteral("吗？");
}
inline const QString DestHeaderIndex = QStringLiteral("序号");
inline const QString DestHeaderPrefix = QStringLiteral("字头");
inline const QString DestHeaderPlace = QStringLiteral("地名");
inline const QString DestHeaderClass = QStringLiteral("字头类型");
// The class a new destination row starts with.
inline const QString NewRowClass = QStringLiteral("本地网电话");

} // namespace pabx::ParamText
