/*
 * Fixed texts for the main window, the command map's rights message, the quick class setting, the
 * backup tool launch and the about box. Each is a namespace-scope inline constant, so every
 * translation unit shares one instance. Three inline functions fill a count, a grade, a name or a
 * path into their message.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the main window, the command map and the about box.
namespace pabx::AppText {

// CommandMap::ExecuteCommand shows this in a warning box when a command's right check fails.
inline const QString NoRight =
    QStringLiteral("操作权限不够，请向管理员申请权限或登录有相应权限的帐号使用本功能。");

inline const QString LoginToolTip = QStringLiteral("登录不同帐号管理系统");

inline const QString WatchCaption = QStringLiteral("话务监视");
inline const QString TicketCaption = QStringLiteral("话单管理");

inline const QString QuickClassTitle = QStringLiteral("分机等级快速设置");
// The lines are joined with '\n', so each empty QString() entry becomes a blank line between the
// format and example blocks.
inline const QString QuickClassPrompt =
    QStringList{
        QStringLiteral("分单分机或多分机两种格式，分别如下："),
        QString(),
        QStringLiteral("单分机格式:[分机][等级]"),
        QStringLiteral("多分机格式:[分机1][分机2][分机n][等级]"),
        QString(),
        QStringLiteral("例1：要设8008的等级为3级"),
        QStringLiteral("     则输入80083"),
        QStringLiteral("例2：要设8001到8004四部分机的等级为1级"),
        QStringLiteral("     则输入80018002800380041"),
    }
        .join(QLatin1Char('\n'));
inline const QString QuickClassInputError = QStringLiteral("输入错误，请检查！应为分机号+等级");
// %1 takes the number of extensions and %2 the grade, so QuickClassDone(4, "1") fills 4 first and
// then 1.
inline QString QuickClassDone(int extensions, const QString& grade) {
    return QStringLiteral("快速等级：已设置 %1 个分机的等级A为 %2").arg(extensions).arg(grade);
}

inline const QString BackupQuestion =
    QStringLiteral("备份恢复操作将关闭本软件再打开另一个软件进行处理，是否继续？");
inline const QString BackupTitle = QStringLiteral("备份、恢复、压缩数据库");
// RunBackupTool shows this when resolveBackupTool rejects the name read from corp.ini.
inline QString backupToolOutside(const QString& name) {
    return QStringLiteral("数据修复工具“%1”不在程序目录内，已拒绝启动，请检查corp.ini的设置。").arg(name);
}
// RunBackupTool shows this when the starter returns false; it names the resolved path, not the
// bare name.
inline QString backupToolNotStarted(const QString& path) {
    return QStringLiteral("数据修复工具“%1”无法启动，请检查该程序是否存在。").arg(path);
}

inline const QString AboutPrefix = QStringLiteral("关于 ");
inline const QString VersionPrefix = QStringLiteral("版本 ");
inline const QString CopyrightPrefix = QStringLiteral("版权所有：");
inline const QString SystemInfoButton = QStringLiteral("系统信息(&S)...");
inline const QString SystemInfoUnavailable = QStringLiteral("此时系统信息不可用");
inline const QString OkButton = QStringLiteral("确定");

// Captions of the dialogs whose contents other parts of the console provide.
inline const QString CommSettingsCaption = QStringLiteral("通讯设置");
inline const QString QuickWakeupCaption = QStringLiteral("快速叫醒设置");
inline const QString VoiceDownloadCaption = QStringLiteral("语音下传");
inline const QString FirmwareUpgradeCaption = QStringLiteral("在线升级交换机固件");

} // namespace pabx::AppText
