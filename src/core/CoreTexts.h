#pragma once

#include <QString>

// Texts of start-up and exit shown to the operator.
namespace pabx::CoreText {

inline const QString AlreadyRunning = QStringLiteral("系统已经运行");
inline const QString SwitchDbMissing = QStringLiteral("Switch.mdb文件未找到！");
inline const QString VersionTooOld = QStringLiteral("数据库版本太低，请重新完整安装程序，现在将退出程序运行！");
inline const QString ConfirmExit = QStringLiteral("确定退出系统吗？");

} // namespace pabx::CoreText
