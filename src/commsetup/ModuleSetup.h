#pragma once

#include "commsetup/ModuleDatagrams.h"
#include "commsetup/NetworkAdapters.h"

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <optional>

namespace pabx {

// The UDP ports of the module protocol; tests choose free ones.
struct ModulePorts {
    quint16 local = ModuleProtocol::ConsolePort;
    quint16 remote = ModuleProtocol::ModulePort;
};

// Finds the switch's network module, reads its configuration and writes a new name, address and
// port into it, over the chosen network adapter. Datagrams go out as broadcasts through that
// adapter (to the adapter's own address on the loopback adapter, which has no broadcast). The
// socket listens on every address of the computer, since a module outside the adapter's subnet
// answers by broadcast. Only read and write replies of the chosen module (its MAC address) are
// taken; a search makes each replying module the chosen one in turn, and reading a module
// chooses it.
class ModuleSetup final : public QObject {
    Q_OBJECT
public:
    explicit ModuleSetup(ModulePorts ports = {}, QObject* parent = nullptr);

    // "搜索设备": with no adapter, "未配置可用网络适配器…"; otherwise the socket is opened afresh
    // and the search goes out. False when nothing was sent (the operator has been told why).
    bool search(const NetworkAdapter* adapter);
    // Reads the configuration of the module with this MAC address, which becomes the chosen one.
    bool readConfiguration(const NetworkAdapter* adapter, const MacAddress& mac);
    // "修改参数": checks the typed name, address and port (with their messages), then writes them
    // into the chosen module with the adapter's subnet mask. A name longer than 20 bytes is
    // reported and written as an empty name. False when nothing was sent.
    bool modify(const NetworkAdapter* adapter, const QString& name, const QString& address,
                const QString& port);

    const std::optional<MacAddress>& chosenModule() const { return chosen_; }
    const ModuleConfigRecord& record() const { return record_; }
    // Datagrams are handled as the socket reports them; tests may also hand one in.
    void handleDatagram(const QByteArray& datagram);

signals:
    void moduleFound(const FoundModule& module);
    // A read reply of the chosen module, with the module's port.
    void configurationRead(int port);
    // The chosen module confirmed a write.
    void configurationWritten();

private:
    bool adapterChosen(const NetworkAdapter* adapter) const;
    bool openSocket(const NetworkAdapter& adapter);
    bool send(const NetworkAdapter& adapter, const QByteArray& datagram);
    void readPending();
    bool fromChosenModule(const QByteArray& datagram) const;

    ModulePorts ports_;
    QUdpSocket socket_;
    QHostAddress boundTo_;
    std::optional<MacAddress> chosen_;
    ModuleConfigRecord record_;
};

} // namespace pabx
