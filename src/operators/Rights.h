/*
 * Names of the operator rights as stored in the RightName column, with the full list and a
 * membership test. loadRightsOf uses isKnown, so a right row whose name is not listed here is
 * skipped when rights are loaded.
 */
#pragma once

#include <QString>
#include <QStringList>

// The eighteen rights an operator may hold, by the names stored in UserRight.RightName.
namespace pabx::Right {

inline const QString TicketPanel = QStringLiteral("话单管理");
inline const QString QuickClass = QStringLiteral("快速等级");
inline const QString QuickWakeup = QStringLiteral("快速叫醒");
inline const QString WakeupLog = QStringLiteral("叫醒记录");
inline const QString SystemParameters = QStringLiteral("综合参数");
inline const QString Extensions = QStringLiteral("分机参数");
inline const QString Accounts = QStringLiteral("帐号参数");
inline const QString Trunks = QStringLiteral("中继参数");
inline const QString PrefixLists = QStringLiteral("字头参数");
inline const QString NightTimes = QStringLiteral("夜服时段");
inline const QString DiscountPeriods = QStringLiteral("折价时段");
inline const QString RateTable = QStringLiteral("主机费率");
inline const QString Destinations = QStringLiteral("话单字头");
inline const QString CommSettings = QStringLiteral("通讯设置");
inline const QString VoiceDownload = QStringLiteral("语音下传");
inline const QString FirmwareUpgrade = QStringLiteral("在线升级");
inline const QString BackupRestore = QStringLiteral("备份恢复");
// Same text as the rights dialog's title.
inline const QString OperatorAdmin = QStringLiteral("权限设置");

inline const QStringList& all() {
    // Built once, on the first call: eighteen entries, one for each constant above, in the order
    // they are declared.
    static const QStringList names{
        TicketPanel,  QuickClass,   QuickWakeup,   WakeupLog,       SystemParameters, Extensions,
        Accounts,     Trunks,       PrefixLists,   NightTimes,      DiscountPeriods,  RateTable,
        Destinations, CommSettings, VoiceDownload, FirmwareUpgrade, BackupRestore,    OperatorAdmin};
    return names;
}

inline bool isKnown(const QString& name) {
    // A linear, case-sensitive comparison of whole names.
    return all().contains(name);
}

} // namespace pabx::Right
