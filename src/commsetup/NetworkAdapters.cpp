/*
 * Turns the system's interface list into NetworkAdapter entries for interfaces that are up,
 * running and carry an IPv4 address, then moves the loopback adapters to the end.
 */
#include "commsetup/NetworkAdapters.h"

#include <QNetworkInterface>
#include <algorithm>

namespace pabx {

std::vector<NetworkAdapter> listNetworkAdapters() {
    std::vector<NetworkAdapter> adapters;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        // Only the first IPv4 entry is used; an interface with nothing but IPv6 addresses is
        // skipped.
        const auto ipv4 =
            std::find_if(entries.cbegin(), entries.cend(), [](const QNetworkAddressEntry& entry) {
                return entry.ip().protocol() == QAbstractSocket::IPv4Protocol;
            });
        if (ipv4 == entries.cend())
            continue;
        adapters.push_back(NetworkAdapter{interface.humanReadableName(), ipv4->ip().toString(),
                                          ipv4->netmask().toString(), interface.hardwareAddress(),
                                          interface.index(), flags.testFlag(QNetworkInterface::IsLoopBack)});
    }
    // stable_partition keeps the system order among the non-loopback adapters and among the
    // loopback ones.
    std::stable_partition(adapters.begin(), adapters.end(),
                          [](const NetworkAdapter& a) { return !a.loopback; });
    return adapters;
}

} // namespace pabx
