/*
 * Gathers the user-visible texts of the communication settings dialog, grouped by the tab that
 * shows them, along with the messages its checks report. Each text is a C++17 inline variable, so
 * every file that includes this header shares one instance instead of getting its own copy. Most
 * entries are fixed strings; udpPortUnavailable is a function because its message carries a port
 * number. AddressInvalid and PortInvalid are returned by endpointProblem in CommSettings.cpp,
 * which makes them the messages a caller of commSettingsProblem receives.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the communication settings dialog and of the network module set-up.
namespace pabx::CommSetupText {

inline const QString Caption = QStringLiteral("通讯设置");
inline const QString Confirm = QStringLiteral("确认");
inline const QString Cancel = QStringLiteral("取消");
inline const QString RestartNote = QStringLiteral("修改通讯设置，需要重启软件生效！");

// Tab "通讯连接设置".
inline const QString ConnectionTab = QStringLiteral("通讯连接设置");
inline const QString SerialOption = QStringLiteral("串口连接");
inline const QString NetworkOption = QStringLiteral("网络连接");
inline const QString SerialPortLabel = QStringLiteral("连接端口：");
inline const QString AddressLabel = QStringLiteral("IP地址：");
inline const QString PortLabel = QStringLiteral("端口：");
inline const QString VerifyAtStart = QStringLiteral("进入软件时校验交换机重要参数");
inline const QString ConnectionNote = QStringLiteral("提示：修改通讯设置后，需要重启软件以使修改生效！");

// Tab "交换机内置网卡设置".
inline const QString ModuleTab = QStringLiteral("交换机内置网卡设置");
// The steps are separated by blank lines written as \r\n pairs, so the text needs a control that
// keeps line breaks.
inline const QString ModuleSteps = QStringLiteral(
    "交换机内置网卡设置步骤：\r\n\r\n第1步，选择和交换机在同一路由器下的网络适配器（在电脑具备多网卡情况下，"
    "单网卡忽略）。"
    "\r\n\r\n第2步，点击“搜索设备”，双击列表中设备，读取当前参数。\r\n\r\n第3步，如果设备IP和本机IP地址在同一"
    "网段，"
    "IP地址也不冲突，选择设备点击“绑定设备”即可。如果网段不同，编辑设备参数，点击“修改参数”。\r\n\r\n第4步，"
    "再次进行2、3步操作，绑定设备。");
inline const QString DeviceListLabel = QStringLiteral("设备列表：（双击列表中的设备，读取相应的配置信息）");
// Four column headers, in the order a device row's values must be filled in.
inline const QStringList DeviceColumns = {QStringLiteral("设备名"), QStringLiteral("设备IP"),
                                          QStringLiteral("设备Mac"), QStringLiteral("版本")};
inline const QString AdapterTip =
    QStringLiteral("在电脑具备多网卡的环境，请选择连接到交换机（同一路由器）的适配器");
inline const QString LocalAddressPrefix = QStringLiteral("本机IP地址：");
inline const QString DeviceNameLabel = QStringLiteral("设备名：");
inline const QString DeviceAddressLabel = QStringLiteral("设备IP：");
inline const QString DevicePortLabel = QStringLiteral("端口：");
inline const QString SearchButton = QStringLiteral("搜索设备");
inline const QString BindButton = QStringLiteral("绑定设备");
inline const QString ModifyButton = QStringLiteral("修改参数");

inline const QString NoAdapter =
    QStringLiteral("未配置可用网络适配器，请检查网络连线线、路由器电源、WIFI是否已连接等情况！");
inline const QString SearchFirst = QStringLiteral("请先搜索设备,再双击要修改的设备,再按修改参数按钮");
// The range in this message, 10000 to 49151, is the limit the message states for module ports.
inline const QString ModulePortLimit =
    QStringLiteral("为防止设置错误，端口范围限制在10000到49151之间，请修改！");
inline const QString NameTooLong = QStringLiteral("网络连接模块名字过长");
inline const QString ModifyDone = QStringLiteral("完成参数修改");
// Fills the port number into the message with arg, so 5000 gives the text with 5000 in place of
// %1.
inline QString udpPortUnavailable(int port) {
    return QStringLiteral("无法使用本机UDP端口%1，请关闭占用该端口的程序后再试！").arg(port);
}

// Tab "转发设置".
inline const QString ForwardTab = QStringLiteral("转发设置");
inline const QString ForwardTransportCaption = QStringLiteral("转发方式");
inline const QString ForwardContentCaption = QStringLiteral("转发内容");
inline const QString ForwardOff = QStringLiteral("不转发");
inline const QString ForwardSerial = QStringLiteral("串口转发");
inline const QString ForwardNetwork = QStringLiteral("网络转发");
inline const QString ForwardPortLabel = QStringLiteral("串口号:");
inline const QString BaudLabel = QStringLiteral("波特率:");
inline const QString ParityLabel = QStringLiteral("校验位:");
inline const QString DataBitsLabel = QStringLiteral("数据位:");
inline const QString StopBitsLabel = QStringLiteral("停止位:");
inline const QString PeerAddressLabel = QStringLiteral("IP地址:");
inline const QString PeerPortLabel = QStringLiteral("端口:");
inline const QString ContentTicketsOnly = QStringLiteral("仅话单");
inline const QString ContentPassLines = QStringLiteral("接受参数修改");
inline const QString ContentByNumber = QStringLiteral("弹编形式");
// The tip belongs to the third content choice, whose caption is ContentByNumber.
inline const QString ContentByNumberTip = QStringLiteral("弹编形式，仅支持部分功能，如等级、闹钟服务等。");

// Typed addresses and ports that could not be used.
inline const QString AddressInvalid =
    QStringLiteral("IP地址格式不正确，应为四段0到255之间的整数，如192.168.0.100！");
inline const QString PortInvalid = QStringLiteral("端口应为1到65535之间的整数，请修改！");

} // namespace pabx::CommSetupText
