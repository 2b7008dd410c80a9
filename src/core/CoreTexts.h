#pragma once

#include <QString>

// Texts of start-up and exit shown to the operator.
namespace pabx::CoreText {

inline const QString AlreadyRunning = QStringLiteral("系统已经运行");
inline const QString SwitchDbMissing = QStringLiteral("Switch.mdb文件未找到！");
inline const QString VersionTooOld = QStringLiteral("数据库版本太低，请重新完整安装程序，现在将退出程序运行！");
inline const QString ConfirmExit = QStringLiteral("确定退出系统吗？");

// A database file (or a journal file of one) that cannot be written: the console keeps running,
// but a ticket it cannot store is not acknowledged, so the switch keeps it and sends it again.
inline const QString DatabaseNotWritable = QStringLiteral("以下数据库文件无法写入：\n%1\n\n") +
                                           QStringLiteral("系统继续运行，但无法保存的话单不会向交换机确认，") +
                                           QStringLiteral("交换机将保留并重发这些话单，参数修改也无法保存。") +
                                           QStringLiteral("请检查这些文件的权限和磁盘空间，恢复后话单将自动继续保存。");
inline const QString DatabaseNotWritableStatus = QStringLiteral("数据库文件无法写入：%1");
// Databases that every user of the computer can read (call records, password hashes, PINs).
inline const QString DatabaseReadableByOthers = QStringLiteral("%1可被本机所有用户读取，建议改为仅本用户可读写（chmod 600）");

} // namespace pabx::CoreText
