#pragma once

#include <QString>

// Texts of the firmware upgrade and the voice download that the operator sees.
namespace pabx::TransferText {

// Both windows.
inline const QString LinkDown = QStringLiteral("请先连接交换机,再使用本功能!");
inline const QString TooLargeTitle = QStringLiteral("文件过大提示");
// A file that cannot be opened or read; %1 the file, %2 the system's description.
inline const QString FileUnreadable = QStringLiteral("无法读取文件“%1”：%2");
// A file whose size changed between the size check and the end of reading it.
inline const QString FileChanged =
    QStringLiteral("文件“%1”在读取过程中大小发生了变化，请确认没有其他程序在修改它，然后重新选择！");

// Firmware upgrade window.
inline const QString UpgradeCaption = QStringLiteral("在线升级交换机固件");
inline const QString LoadFile = QStringLiteral("加载文件");
inline const QString StartUpgrade = QStringLiteral("开始升级");
inline const QString FileNotLoaded = QStringLiteral("文件未加载，请加载文件再进行升级操作");
inline const QString Total = QStringLiteral("总");
inline const QString HasBeenSent = QStringLiteral("已发送");
inline const QString Surplus = QStringLiteral("剩余");
inline const QString Frames = QStringLiteral("帧");
inline const QString DumpAddress = QStringLiteral("地址");
inline const QString OpenFirmwareTitle = QStringLiteral("打开升级交换机的文件");
inline const QString FirmwareFilter = QStringLiteral("所有文件 (*.bin)");
inline const QString FirmwareTooLarge = QStringLiteral("升级文件262143字节限制，请重新选择升级文件！");
inline const QString UpgradeFailed = QStringLiteral("升级失败,请重新尝试!");

// Voice download window.
inline const QString VoiceCaption = QStringLiteral("语音下传");
inline const QString PromptFrame = QStringLiteral("外线二次直拨分机提示音使用");
inline const QString GeneralVoice = QStringLiteral("通用语音");
inline const QString SelfRecordedVoice = QStringLiteral("自录语音");
inline const QString SendSelfRecorded = QStringLiteral("传送自录语音文件到交换机");
inline const QString SendFixed = QStringLiteral("传送固定语音文件到交换机");
inline const QString OpenVoiceTitle = QStringLiteral("打开语音下传到交换机");
inline const QString VoiceFilter = QStringLiteral("所有文件 (*)");
inline const QString VoiceTooLarge = QStringLiteral("音频文件超过1048576字节限制，请重新选择语音文件！");
inline const QString FixedVoiceWrong = QStringLiteral("固定语音文件格式错误，请重新选择语音文件！");
inline const QString FileErrorTitle = QStringLiteral("文件错误提示");
// The transport refused a block: the switch holds an incomplete prompt.
inline const QString VoiceSendBroken =
    QStringLiteral("语音数据发送中断：与交换机的连接已断开，交换机中的语音不完整，请恢复连接后重新下传！");
inline const QString StateIdle = QStringLiteral("空闲");
inline const QString EraseStarted = QStringLiteral("开始擦除...");
inline const QString EraseDone = QStringLiteral("擦除完成！");
inline const QString WriteStarted = QStringLiteral("开始写入，需要较长时间，请耐心等待写入完成！");
inline const QString WriteDone = QStringLiteral("写入完成！");
inline const QString VoiceHelp = QStringLiteral(
    "自录语音格式为PCM unsigned 8 bit "
    "mono，建议使用GoldWave软件进行转换，打开录制的文件，在效果菜单下选择重采样，"
    "采样频率选择8000，然后另存为PCM unsigned 8 bit mono格式。\r\n\r\n传送过程包括擦除、写入等过程，"
    "发送到交换机视音频文件大小需要较长的时间，请耐心等候操作完成，尽量选择机器空闲的时候操作，"
    "当语音正在使用等情况下会导致失败，失败后如果不能再下传，断开交换机电源后再重新上电即可重新操作．"
    "操作完成后可在总机上输入#88081*13#试听自录语音");

} // namespace pabx::TransferText
