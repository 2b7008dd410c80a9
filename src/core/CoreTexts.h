#pragma once

#include <QString>

// Texts of start-up and exit shown to the operator.
namespace pabx::CoreText {

inline const QString AlreadyRunning = QStringLiteral("系统已经运行");
inline const QString SwitchDbMissing = QStringLiteral("Switch.mdb文件未找到！");
inline const QString VersionTooOld =
    QStringLiteral("数据库版本太低，请重新完整安装程序，现在将退出程序运行！");
inline const QString ConfirmExit = QStringLiteral("确定退出系统吗？");

inline QString fileNotFound(const QString& name) {
    return QStringLiteral("找不到文件“%1”。").arg(name);
}

// A database file (or a journal file of one) that cannot be written: the console keeps running,
// but a ticket it cannot store is not acknowledged, so the switch keeps it and sends it again.
inline const QString DatabaseNotWritable =
    QStringLiteral("以下数据库文件无法写入：\n%1\n\n") +
    QStringLiteral("系统继续运行，但无法保存的话单不会向交换机确认，") +
    QStringLiteral("交换机将保留并重发这些话单，参数修改也无法保存。") +
    QStringLiteral("请检查这些文件的权限和磁盘空间，恢复后话单将自动继续保存。");
inline const QString DatabaseNotWritableStatus = QStringLiteral("数据库文件无法写入：%1");
// Databases that every user of the computer can read (call records, password hashes, PINs).
inline const QString DatabaseReadableByOthers =
    QStringLiteral("%1可被本机所有用户读取，建议改为仅本用户可读写（chmod 600）");

} // namespace pabx::CoreText

// Failures of copies, checks and replacements of the database files. Each is followed by the
// failure's numeric code where the operator sees it.
namespace pabx::CopyText {

inline QString copyFailed(const QString& source, const QString& detail) {
    return QStringLiteral("复制数据库“%1”失败：%2。").arg(source, detail);
}
inline QString notADatabase(const QString& path, const QString& detail) {
    return QStringLiteral("“%1”不是可以读取的数据库：%2。").arg(path, detail);
}
inline QString tableMissing(const QString& path, const QString& table) {
    return QStringLiteral("数据库“%1”中没有表“%2”。").arg(path, table);
}
inline QString damaged(const QString& path, const QString& detail) {
    return QStringLiteral("数据库“%1”已损坏，完整性检查未通过：%2。").arg(path, detail);
}
inline QString inUse(const QString& path) {
    return QStringLiteral("数据库“%1”正被其他程序使用，请关闭该程序后再试。").arg(path);
}
inline QString logNotFolded(const QString& path, const QString& detail) {
    return QStringLiteral("数据库“%1”的日志文件中还有未写入数据库的内容，无法整理（%2），数据库未作改动。")
        .arg(path, detail);
}
inline QString notCreated(const QString& path, const QString& detail) {
    return QStringLiteral("无法建立文件“%1”：%2。").arg(path, detail);
}
inline QString folderNotCreated(const QString& path) {
    return QStringLiteral("无法建立文件夹“%1”。").arg(path);
}
inline QString notRemoved(const QString& path, const QString& detail) {
    return QStringLiteral("无法删除文件“%1”：%2。").arg(path, detail);
}
inline QString notSynced(const QString& path, const QString& detail) {
    return QStringLiteral("无法把文件“%1”写入磁盘：%2。").arg(path, detail);
}
inline QString notReplaced(const QString& path, const QString& detail) {
    return QStringLiteral("无法用新文件替换“%1”：%2，原文件未作改动。").arg(path, detail);
}

} // namespace pabx::CopyText
