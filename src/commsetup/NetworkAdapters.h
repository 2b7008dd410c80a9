#pragma once

#include <QString>
#include <vector>

namespace pabx {

// One IP-enabled network adapter of the computer with its first IPv4 address and subnet mask.
struct NetworkAdapter {
    QString description;
    QString address;
    QString mask;
    QString mac;
    int interfaceIndex = 0;
    bool loopback = false;
};

// The adapters that are up and carry an IPv4 address, in the order the system lists them, the
// loopback adapter last (it reaches only modules played on this computer, such as the simulator).
std::vector<NetworkAdapter> listNetworkAdapters();

} // namespace pabx
