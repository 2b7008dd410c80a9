/*
 * Fixed Chinese texts of the trunk table, kept as inline constants so every file that includes
 * them shares one copy: value lists indexed by wire value, the export file stem, the refusals the
 * column checks show, and the labels and messages of the batch and group call dialogs. The value
 * lists must keep their order, because a value's position in its list is its wire code.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the trunk table: display texts of its values, the trunk view, its dialogs and their
// messages.
namespace pabx::TrkText {

// Values as the view shows them, in the order of their wire values ("00", "01", ...).
inline const QStringList TrunkTypes = {QStringLiteral("环路中继"), QStringLiteral("无线中继")};
// Four modes with wire values "00" to "03", so a fee mode of "02" is shown as the third entry.
inline const QStringList FeeModes = {QStringLiteral("延时"), QStringLiteral("反极"), QStringLiteral("智能"),
                                     QStringLiteral("混合")};
inline const QStringList DialModes = {QStringLiteral("脉冲"), QStringLiteral("音频")};
inline const QStringList DirectBusy = {QStringLiteral("送忙音"), QStringLiteral("转总机"),
                                       QStringLiteral("允许重拨")};
inline const QStringList TransferBusy = {QStringLiteral("送忙音"), QStringLiteral("返回")};
// Five service modes, "00" to "04"; the third one is the group call mode whose extensions
// frmGroupCall sets.
inline const QStringList ServiceModes = {QStringLiteral("直拨"), QStringLiteral("转接"),
                                         QStringLiteral("群呼"), QStringLiteral("排队"),
                                         QStringLiteral("抢答")};
inline const QStringList ShowTypes = {QStringLiteral("DTMF"), QStringLiteral("FSK")};
inline const QStringList OutCallAnswers = {QStringLiteral("听音乐"), QStringLiteral("回铃音")};
inline const QStringList AddTypes = {QStringLiteral("不加发"), QStringLiteral("长途加发")};
inline const QStringList EqualDigits = {QStringLiteral("不等位"), QStringLiteral("等位")};
inline const QString DirectExchange = QStringLiteral("直局");
inline const QString ViaExchange = QStringLiteral("间局-");
inline const QString Wrong = QStringLiteral("错误");

// Tool bar of the view.
inline const QString ExportFileStem = QStringLiteral("导出中继参数");

// What the view refuses before anything is sent.
inline const QString AddIpTooLong = QStringLiteral("IP加发号码最长不能超过8位");
// Each limit named in these refusals has to match the length check that shows it: 8 digits for the
// IP add number, 16 for the outside link number, and 2 each for the out number and the out type.
inline const QString OutLinkTooLong = QStringLiteral("外线连选号码最长不能超过16位");
inline const QString OutNumberTooLong = QStringLiteral("局号最长不能超过2位");
inline const QString OutTypeTooLong = QStringLiteral("间局字头最长不能超过2位");
inline const QString OutNumberNotDigits = QStringLiteral("局号只能输入数字！");
inline const QString OutTypeNotDigits = QStringLiteral("间局字头只能输入数字！");
inline const QString AddIpNotDigits = QStringLiteral("IP加发号码只能输入数字！");
inline const QString OutLinkNotDigits = QStringLiteral("外线连选号码只能输入数字！");

// The batch dialog frmTrkBatchPara.
inline const QString BatchTitle = QStringLiteral("中继参数批处理");
inline const QString BatchRangeFrame = QStringLiteral("范围限定（中继物理地址1-32）");
inline const QString Off = QStringLiteral("关");
inline const QString On = QStringLiteral("开");
inline const QString ClearGroupCall = QStringLiteral("清除设置");
// Tip for the out type box: a prefix makes the trunk an indirect exchange, and an empty box makes
// it a direct one.
inline const QString OutTypeTip = QStringLiteral("输入间局字头即可设为间局，清空设为直局");

// The group call dialog frmGroupCall.
inline const QString GroupCallTitle = QStringLiteral("群呼分机");
inline const QString GroupCallListLabel = QStringLiteral("已添加的群呼分机：");
inline const QString GroupCallAddLabel = QStringLiteral("增加群呼分机：");
inline const QString GroupCallAddNote =
    QStringLiteral("提示：在上方编辑框中输入分机号码后按回车键即可增加群呼分机");
inline const QString GroupCallRemoveNote = QStringLiteral("双击已添加群呼分机即可删除该群呼分机");
inline const QString GroupCallClear = QStringLiteral("清除该分机全部群呼分机");
inline const QString Close = QStringLiteral("关闭");
inline const QString NumberListed = QStringLiteral("号码已存在！");
// The limit of eight in this text is MaxEntries in frmGroupCall.
inline const QString GroupCallFull = QStringLiteral("不能添加超过8个群呼分机");
inline const QString NumberMissing = QStringLiteral("分机号码不存在！");

} // namespace pabx::TrkText
