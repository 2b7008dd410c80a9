#pragma once

#include "core/Prompter.h"
#include "params/common/ExtensionPorts.h"

#include <QMap>

namespace pabx::test {

inline const QString UnknownNumberMessage = QStringLiteral("弹性号码不存在，请核对！");

// An extension directory of three ports: 0 "8000", 1 "8001" and 300 "8300" (beyond one byte);
// ports 2-299 exist without a number. An unknown number shows its message and gives -1.
inline ExtensionPorts fakeExtensionPorts() {
    static const QMap<int, QString> numbers = {
        {0, QStringLiteral("8000")}, {1, QStringLiteral("8001")}, {300, QStringLiteral("8300")}};
    ExtensionPorts ports;
    ports.portOfNumber = [](const QString& number, int blankResult) {
        const QString trimmed = number.trimmed();
        if (trimmed.isEmpty())
            return blankResult;
        const int port = numbers.key(trimmed, -1);
        if (port < 0)
            showMessage(UnknownNumberMessage, MsgIcon::Information);
        return port;
    };
    ports.numberOfPort = [](int port) -> std::optional<QString> {
        if (port < 0 || port > 300)
            return std::nullopt;
        return numbers.value(port);
    };
    return ports;
}

} // namespace pabx::test
