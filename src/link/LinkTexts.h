#pragma once

#include <QDateTime>
#include <QString>

// Texts of the switch link that the operator sees: status panes, the monitor and progress
// windows, and the warnings raised by received lines.
namespace pabx::LinkText {

// Status bar pane 1 (communication state).
inline const QString LinkNotEstablished = QStringLiteral("通讯未建立");
inline const QString SwitchConnected = QStringLiteral("交换机已连接");
inline const QString SwitchLinkLost = QStringLiteral("交换机通讯中断");

// Status bar pane 2 (communication port).
inline const QString SerialPortPrefix = QStringLiteral("使用串口");
inline const QString SerialPortUnavailable = QStringLiteral("串口不可用");
inline const QString NetworkPrefix = QStringLiteral("使用网络连接：");
inline const QString NetworkFailedPrefix = QStringLiteral("网络连接失败：");

// Status bar pane 3 (ticket forwarding). A failed connection to the peer reads as the link's
// NetworkFailedPrefix + host:port.
inline const QString ForwardingOff = QStringLiteral("转发话单关闭");
inline const QString ForwardingSerialPrefix = QStringLiteral("转发话单使用串口");
inline const QString ForwardingSerialUnavailable = QStringLiteral("转发话单串口不可用");
inline const QString ForwardingNetworkPrefix = QStringLiteral("转发话单到网络");
// A line from the forwarding peer that is not passed on to the switch, with the line and why
// (signal monitor and pane 3).
inline QString peerLineDropped(const QString& line, const QString& problem) {
    return QStringLiteral("转发端命令未发送：%1（%2）").arg(line, problem);
}
// Why a peer line is not a command for the switch.
inline const QString PeerLineNotCommand = QStringLiteral("不是交换机命令格式");

// The switch reports that its firmware upgrade is complete (type 05).
inline const QString UpgradeComplete = QStringLiteral("交换机升级完成，请重新进行初始化参数！");

// Status bar warning while received call tickets cannot be written to the ticket database.
inline const QString TicketStoreFailed =
    QStringLiteral("话单无法写入话单数据库，交换机将重发话单，请检查磁盘空间和数据库文件！");

// Signal monitor window.
// Status bar notice after the switch's clock was set.
inline QString ClockSynchronised(const QDateTime& time) {
    return QStringLiteral("已向交换机发送时间同步：%1")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}
inline const QString MonitorCaption = QStringLiteral("信令监控");
inline const QString MonitorPause = QStringLiteral("暂停监控");
inline const QString MonitorClear = QStringLiteral("清空数据");
inline const QString MonitorSend = QStringLiteral("发送");
inline const QString MonitorTimeHeader = QStringLiteral("时间戳");
inline const QString MonitorReceivedHeader = QStringLiteral("接收数据");
inline const QString MonitorSentHeader = QStringLiteral("发送数据");

// Progress window of paced sending.
inline const QString ProgressCaption = QStringLiteral("发送进度（关闭本窗口可中断传输过程）");

} // namespace pabx::LinkText
