#pragma once

#include <QString>
#include <QStringList>

// Texts every table shows for extension values: the number lookups' messages and the display
// texts of flags, types and modes. The extension table's own texts add to this namespace.
namespace pabx::ExtText {

// Number lookups.
inline const QString NumberUnknown = QStringLiteral("弹性号码不存在，请核对！");
inline const QString NumberBeyondPorts = QStringLiteral("弹性号码超出系统可用端口，请核对！端口是：");

// Display texts of the values.
inline const QString On = QStringLiteral("√");
inline const QString Off = QStringLiteral("-");
inline const QString Deposit = QStringLiteral("押金");
inline const QString NoDeposit = QStringLiteral("非押金");
inline const QStringList TypeNames = {QStringLiteral("特权分机"), QStringLiteral("普通分机"),
                                      QStringLiteral("跨组禁止"), QStringLiteral("本组禁止"),
                                      QStringLiteral("关闭")};
inline const QStringList NoDisturbTexts = {QStringLiteral("全部"), QStringLiteral("内线"),
                                           QStringLiteral("外线"), QStringLiteral("-")};
inline const QString HotlineOutside = QStringLiteral("出局");
inline const QString HotlineUnknown = QStringLiteral("未知");
inline const QString TwoParty = QStringLiteral("两方通话");
inline const QString ThreeParty = QStringLiteral("三方通话");
inline const QString Unlimited = QStringLiteral("不限");

} // namespace pabx::ExtText
