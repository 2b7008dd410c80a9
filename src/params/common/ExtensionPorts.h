#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace pabx {

// The two questions the parameter tables ask the extension directory: the port of a typed
// extension number, and the number shown for a port the switch reports.
struct ExtensionPorts {
    // As LookupExtPort: blankResult for a blank number; -1, after the lookup's own message,
    // for a number no extension port has or whose port the switch does not serve.
    std::function<int(const QString& number, int blankResult)> portOfNumber;
    // The extension number of a port; nothing for a port outside the directory.
    std::function<std::optional<QString>(int port)> numberOfPort;
};

} // namespace pabx
