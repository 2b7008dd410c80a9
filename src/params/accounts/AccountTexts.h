#pragma once

#include "params/common/ExtValueTexts.h"

#include <QString>
#include <QStringList>

// Texts of the account table: display texts of its values, the account view, its dialogs and
// their messages.
namespace pabx::AccountText {

// Display texts of the values.
inline const QString On = ExtText::On;
inline const QString Off = ExtText::Off;
inline const QString Deposit = ExtText::Deposit;
inline const QString NoDeposit = ExtText::NoDeposit;
inline const QString GlobalRoam = QStringLiteral("全局漫游");
inline const QString GroupRoam = QStringLiteral("组内漫游");

// Activation prompts of the view.
inline const QString ClearPasswordQuestion = QStringLiteral("是否清除密码？");
inline const QString ClearPasswordTitle = QStringLiteral("帐号密码清除");
inline const QString CancelDepositQuestion =
    QStringLiteral("取消押金方式将清除累计押金和押金余额，是否确认？");
inline const QString CancelDepositTitle = QStringLiteral("取消押金方式");

// What the console refuses rather than store or send an amount or a group that is not a number.
inline const QString AmountNotNumber = QStringLiteral("金额必须是数字，最多两位小数！");
inline const QString AmountTooLarge = QStringLiteral("金额超出交换机可以保存的范围（-65535.99到65535.99）！");
inline const QString StoredAmountNotNumber =
    QStringLiteral("该帐号保存的押金不是数字，请先在帐号参数中设置累计押金！");
inline const QString GroupNotNumber = QStringLiteral("组号必须是数字！");
inline const QString ExtensionBeyondByte = QStringLiteral("固定分机只能是物理地址0到255的分机！");

// The batch dialog frmAccountBatchPara.
inline const QString BatchTitle = QStringLiteral("帐号参数批处理");
inline const QString BatchRangeFrame = QStringLiteral("范围限定（帐号1-15）");
inline const QString BatchFirstDefault = QStringLiteral("1");
inline const QString BatchLastDefault = QStringLiteral("15");
inline const QString SwitchOff = QStringLiteral("关");
inline const QString SwitchOn = QStringLiteral("开");
inline const QString ClearPassword = QStringLiteral("清除密码");

// The deposit dialog frmAccountDeposit.
inline const QString DepositTitle = QStringLiteral("押金设置");
inline const QString SetDeposit = QStringLiteral("设置押金：");
inline const QString AddDeposit = QStringLiteral("增加押金：");
inline const QString Confirm = QStringLiteral("确认");
inline const QString Cancel = QStringLiteral("取消");

// The roaming range dialog frmRoamRangeSetup.
inline const QString RoamTitle = QStringLiteral("漫游范围设置");
inline const QString GroupRoamOption = QStringLiteral("组内漫游：");
inline const QString ExtRoamOption = QStringLiteral("固定分机：");

// The extension deposit balance dialog frmDepositRemain.
inline const QString RemainTitle = QStringLiteral("押金余额");
inline const QString RemainFrame = QStringLiteral("设置方式");
inline const QString RemainSet = QStringLiteral("设置押金");
inline const QString RemainAdd = QStringLiteral("增加押金");
inline const QString RemainAmount = QStringLiteral("金额：");
inline const QString RemainDefault = QStringLiteral("0.00");
inline const QString RemainNote = QStringLiteral("注：押金金额限制在0到999之间");

} // namespace pabx::AccountText
