#pragma once

namespace pabx {

class SwitchLink;

// A transfer needs the switch: true while the link is up; otherwise the operator is told
// "请先连接交换机,再使用本功能!" and nothing else happens.
bool switchConnected(const SwitchLink& link);

} // namespace pabx
