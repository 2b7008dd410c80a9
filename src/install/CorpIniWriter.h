#pragma once

#include <QString>

// The corp.ini of a fresh installation: the operator's own texts, in GBK, written only where
// there is none.
namespace pabx::install {

// The demo values a fresh installation carries until the operator edits them.
namespace CorpIniDemo {
inline const QString Company = QStringLiteral("示例公司");
inline const QString BackupTool = QStringLiteral("dbsafe");
} // namespace CorpIniDemo

enum class CorpIniOutcome { Written, AlreadyPresent, Failed };

CorpIniOutcome writeDefaultCorpIni(const QString& directory);

} // namespace pabx::install
