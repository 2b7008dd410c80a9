#pragma once

#include <QString>

// Texts of the parameter verification at start.
namespace pabx::VerifyText {

inline const QString Caption = QStringLiteral("参数校验（由于传送大量的参数，耗时较多，请耐心等待...)");
inline const QString ReadFrame = QStringLiteral("读取交换机参数选项（交换机参数替换电脑参数）");
inline const QString WriteFrame = QStringLiteral("设置交换机参数选项（电脑参数替换交换机参数）");
inline const QString CheckNow = QStringLiteral("立即进入校验");
inline const QString Checking = QStringLiteral("正在进行校验");
inline const QString EnterNow = QStringLiteral("直接进入");
inline const QString EnterNowTip = QStringLiteral("立即进入系统，忽略漫长的校验过程");
inline const QString Starting = QStringLiteral("进入校验数据");
// Shown after the seconds left.
inline const QString CountdownSuffix = QStringLiteral("秒后自动进入参数校验，你也可以选择下方按钮立即进入校验"
                                                      "，或不校验直接进入。你可在通讯设置里关闭参数校验。");
inline QString total(int items) {
    return QStringLiteral("合计要操作") + QString::number(items) + QStringLiteral("个项目");
}
// "k of n" + one of the two step texts + the step's name.
inline const QString Reading = QStringLiteral(" 个操作正在进行中，当前正在读取");
inline const QString Writing = QStringLiteral(" 个操作正在进行中，当前正在设置交换机");
inline QString stepLabel(int k, int n, const QString& text) {
    return QString::number(k) + QStringLiteral(" of ") + QString::number(n) + text;
}

} // namespace pabx::VerifyText
