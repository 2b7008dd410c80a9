#pragma once

#include <QString>

// Texts of the batches over the port tables: the tool-bar button that starts one, the cells that
// wait for the switch, and the batch dialogs' shared frames, buttons and range messages.
namespace pabx::BatchText {

inline const QString Button = QStringLiteral("批量处理");
inline const QString ButtonTip = QStringLiteral("批量获取、修改、上传交换机数据");

// What a cell shows while the batch waits for the switch's value.
inline const QString Pending = QStringLiteral("…");

// The batch dialogs.
inline const QString ModeFrame = QStringLiteral("批处理方式");
inline const QString ModeRead = QStringLiteral("读取交换机数据");
inline const QString ModeReplace = QStringLiteral("用电脑数据替换交换机参数");
inline const QString ModeUnified = QStringLiteral("用设置的数据替换交换机参数");
inline const QString From = QStringLiteral("从");
inline const QString To = QStringLiteral("到");
inline const QString ItemsFrame = QStringLiteral("项目选择");
inline const QString SelectAll = QStringLiteral("全部选择");
inline const QString SelectNone = QStringLiteral("全部取消");
inline const QString Ok = QStringLiteral("确定");
inline const QString Cancel = QStringLiteral("取消");
inline const QString NoStartPort = QStringLiteral("请设置开始端口！");
inline const QString NoEndPort = QStringLiteral("请设置结束端口！");
inline const QString EndBeforeStart = QStringLiteral("结束端口必须大于开始端口");

} // namespace pabx::BatchText
