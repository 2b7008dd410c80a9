#pragma once

#include <QString>

// Messages of the extension number lookups.
namespace pabx::ExtText {

inline const QString NumberUnknown = QStringLiteral("弹性号码不存在，请核对！");
inline const QString NumberBeyondPorts = QStringLiteral("弹性号码超出系统可用端口，请核对！端口是：");

} // namespace pabx::ExtText
