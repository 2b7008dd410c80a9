#pragma once

#include <QString>
#include <variant>

// The console's link to the switch as the installer writes it into a program directory's
// settings store: "tcp:HOST:PORT" for the switch's network module, "serial:N" for serial port N.
namespace pabx::install {

struct NetworkLink {
    QString host;
    int port = 0;
};

struct SerialLink {
    int port = 0;
};

using LinkSetting = std::variant<NetworkLink, SerialLink>;

struct LinkSpecError {
    QString message;
};

std::variant<LinkSetting, LinkSpecError> parseLinkSpec(const QString& spec);

// Writes the slots of the setting and reads them back; false when the store did not take them.
bool writeLinkSetting(const QString& directory, const LinkSetting& link);

} // namespace pabx::install
