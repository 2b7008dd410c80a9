/*
 * Holds the fixed Chinese texts of the backup tool: window, group and button captions, dialog
 * captions, completion messages, and per database kind the texts that DatabaseKinds.cpp copies
 * into each DatabaseKind.
 */
#pragma once

#include <QString>

// Texts of the backup and restore tool.
namespace pabx::DbsafeText {

// Also set as the default message box title in main.
inline const QString Caption = QStringLiteral("交换机备份恢复工具");
inline const QString BackupGroup = QStringLiteral("备份");
inline const QString RestoreGroup = QStringLiteral("恢复");
inline const QString TicketButton = QStringLiteral("话单数据库");
inline const QString ParameterButton = QStringLiteral("参数数据库");
inline const QString RepairButton = QStringLiteral("数据库修复压缩");

inline const QString SaveDialogCaption = QStringLiteral("另存为");
inline const QString OpenDialogCaption = QStringLiteral("打开");

// Shown on the status line after a successful backup or restore, and after compaction even when
// one of its steps failed.
inline const QString AllDone = QStringLiteral("所有操作完成");
inline const QString CompactDone = QStringLiteral("数据库压缩修复完成！");

// Backing up onto a database file of the program directory would replace it.
inline const QString BackupOntoDatabase =
    QStringLiteral("不能把备份写到程序目录中正在使用的数据库文件上，请另选文件名!");

namespace Ticket {
inline const QString BackingUp = QStringLiteral("正在备份话单数据库，请稍候……");
inline const QString BackupDone = QStringLiteral("备份话单数据库完成！");
// Only the part before "|" reaches the dialog; Qt reads the pattern from its parentheses.
inline const QString RestoreFilter = QStringLiteral("话单数据库 (*.mdb)|*.mdb");
inline const QString RestoreInUse = QStringLiteral("要恢复的话单数据库是当前正在使用的数据库!");
inline const QString WrongKind = QStringLiteral("选定的数据库不是话单数据库，请检查！");
inline const QString Restoring = QStringLiteral("正在恢复话单数据库，请稍候……");
inline const QString RestoreDone = QStringLiteral("恢复话单数据库操作完成！");
inline const QString Compacting = QStringLiteral("正在压缩/修复话单数据库，请稍候...");
// Ends with a colon because compactAll appends the failure text right after it.
inline const QString CompactFailed = QStringLiteral("压缩/修复话单数据库失败，话单数据库保持原样：");
} // namespace Ticket

namespace Parameter {
inline const QString BackingUp = QStringLiteral("正在备份参数数据库，请稍候……");
inline const QString BackupDone = QStringLiteral("备份参数数据库完成！");
inline const QString RestoreFilter = QStringLiteral("参数数据库 (*.mdb)|*.mdb");
inline const QString RestoreInUse = QStringLiteral("要恢复的参数数据库是当前正在使用的数据库!");
inline const QString WrongKind = QStringLiteral("选定的数据库不是参数数据库，请检查！");
inline const QString Restoring = QStringLiteral("正在恢复参数数据库，请稍候……");
inline const QString RestoreDone = QStringLiteral("恢复参数数据库操作完成！");
inline const QString Compacting = QStringLiteral("正在压缩/修复参数数据库，请稍候...");
inline const QString CompactFailed = QStringLiteral("压缩/修复参数数据库失败，参数数据库保持原样：");
} // namespace Parameter

} // namespace pabx::DbsafeText
