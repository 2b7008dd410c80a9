#pragma once

#include <QString>

// corp.ini, section "配置": the operator's own texts, read only, in GBK.
namespace pabx {

namespace CorpKey {
inline const QString Title = QStringLiteral("程序标题");
inline const QString Company = QStringLiteral("公司名称");
inline const QString BackupTool = QStringLiteral("数据修复工具");
} // namespace CorpKey

namespace CorpDefault {
inline const QString Title = QStringLiteral("程控用户交换机管理系统");
inline const QString Company = QString();
inline const QString BackupTool = QStringLiteral("dbsafe.exe");
} // namespace CorpDefault

inline const QString CorpIniSection = QStringLiteral("配置");
inline const QString CorpIniFile = QStringLiteral("corp.ini");

// Value of a key of section "配置" of the corp.ini in the given directory: at most 254
// characters, cut at the first NUL, trimmed of blanks; a missing file, section or key, or an
// empty value, yields the default.
QString ReadCorpIni(const QString& directory, const QString& key, const QString& defaultValue);

// The same, from the program directory.
QString ReadCorpIni(const QString& key, const QString& defaultValue);

} // namespace pabx
