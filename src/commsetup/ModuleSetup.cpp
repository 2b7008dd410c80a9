/*
 * Runs the module protocol over one QUdpSocket. The public calls check their input, build a
 * datagram and send it through the chosen adapter. On the receiving side, readyRead feeds each
 * incoming datagram to handleDatagram, which turns replies into signals. chosen_ connects the two
 * sides: searches and reads set it, and it decides which read and write replies count. record_
 * carries a read reply's bytes into the next write. The socket is rebound whenever the bind
 * address has to change, and each search starts on a freshly bound socket.
 */
#include "commsetup/ModuleSetup.h"

#include "commsetup/CommSetupTexts.h"
#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"

#include <QNetworkDatagram>

namespace pabx {

namespace {
// The range of module ports that modify accepts, with both ends included.
constexpr int FirstModulePort = 10000;
constexpr int LastModulePort = 49151;

QHostAddress bindAddressFor(const NetworkAdapter& adapter) {
    return adapter.loopback ? QHostAddress(adapter.address) : QHostAddress(QHostAddress::AnyIPv4);
}

// Loopback has no broadcast, so datagrams go to the adapter's own address; on other adapters they
// go to 255.255.255.255.
QHostAddress targetFor(const NetworkAdapter& adapter) {
    return adapter.loopback ? QHostAddress(adapter.address) : QHostAddress(QHostAddress::Broadcast);
}
} // namespace

ModuleSetup::ModuleSetup(ModulePorts ports, QObject* parent) : QObject(parent), ports_(ports) {
    // Every reply arrives through readyRead; nothing polls the socket.
    connect(&socket_, &QUdpSocket::readyRead, this, &ModuleSetup::readPending);
}

bool ModuleSetup::adapterChosen(const NetworkAdapter* adapter) const {
    if (adapter)
        return true;
    showMessage(CommSetupText::NoAdapter, MsgIcon::Warning);
    return false;
}

bool ModuleSetup::openSocket(const NetworkAdapter& adapter) {
    // abort drops any earlier binding along with its unread datagrams before binding again. bind
    // fails when another socket already holds the local port.
    socket_.abort();
    boundTo_ = bindAddressFor(adapter);
    if (socket_.bind(boundTo_, ports_.local))
        return true;
    showMessage(CommSetupText::udpPortUnavailable(ports_.local), MsgIcon::Warning);
    return false;
}

bool ModuleSetup::send(const NetworkAdapter& adapter, const QByteArray& datagram) {
    // Rebinds only when the socket is unbound or the adapter needs a different bind address, such
    // as a switch between loopback and another adapter. Two non-loopback adapters both bind to
    // AnyIPv4, and the interface index below tells them apart.
    if (socket_.state() != QAbstractSocket::BoundState || boundTo_ != bindAddressFor(adapter))
        if (!openSocket(adapter))
            return false;
    QNetworkDatagram outgoing(datagram, targetFor(adapter), ports_.remote);
    if (!adapter.loopback && adapter.interfaceIndex > 0)
        outgoing.setInterfaceIndex(uint(adapter.interfaceIndex));
    // Counts as sent only when the whole datagram was written; a failed write gives -1, which
    // never matches the size.
    return socket_.writeDatagram(outgoing) == datagram.size();
}

bool ModuleSetup::search(const NetworkAdapter* adapter) {
    // A search always rebinds, even when the socket is already bound to the right address.
    if (!adapterChosen(adapter) || !openSocket(*adapter))
        return false;
    return send(*adapter, searchDatagram());
}

bool ModuleSetup::readConfiguration(const NetworkAdapter* adapter, const MacAddress& mac) {
    if (!adapterChosen(adapter))
        return false;
    // The MAC is chosen before the send, so it stays chosen even when the send fails.
    chosen_ = mac;
    return send(*adapter, readDatagram(mac));
}

bool ModuleSetup::modify(const NetworkAdapter* adapter, const QString& name, const QString& address,
                         const QString& port) {
    // An empty field and a missing chosen module give the same message. The later checks run port,
    // then address, then adapter, and stop at the first failure, so only one warning is shown.
    if (name.isEmpty() || address.isEmpty() || port.isEmpty() || !chosen_) {
        showMessage(CommSetupText::SearchFirst, MsgIcon::Warning);
        return false;
    }
    // Only a whole number counts; any other text is outside the range.
    const QString portNumber = IsDigits(port.trimmed()) ? port.trimmed() : QString();
    if (!CheckRange(portNumber, FirstModulePort, LastModulePort)) {
        showMessage(CommSetupText::ModulePortLimit, MsgIcon::Warning);
        return false;
    }
    const std::optional<Ipv4Address> moduleAddress = parseAddress(address);
    if (!moduleAddress) {
        showMessage(CommSetupText::AddressInvalid, MsgIcon::Warning);
        return false;
    }
    if (!adapterChosen(adapter))
        return false;
    // An adapter mask that does not parse is written as 0.0.0.0.
    const ModuleWrite write{*chosen_, name, *moduleAddress,
                            parseAddress(adapter->mask).value_or(Ipv4Address{}), quint16(portNumber.toInt())};
    bool nameTooLong = false;
    const QByteArray datagram = record_.writeDatagram(write, &nameTooLong);
    // A name that is too long is reported, but the datagram still goes out with an all-zero name
    // field.
    if (nameTooLong)
        showMessage(CommSetupText::NameTooLong, MsgIcon::Warning);
    return send(*adapter, datagram);
}

void ModuleSetup::readPending() {
    // Drains every pending datagram, because one readyRead can stand for several.
    while (socket_.hasPendingDatagrams())
        handleDatagram(socket_.receiveDatagram().data());
}

bool ModuleSetup::fromChosenModule(const QByteArray& datagram) const {
    // A datagram too short to hold a MAC gives nothing, which never equals an engaged chosen_.
    return chosen_ && datagramMac(datagram) == chosen_;
}

void ModuleSetup::handleDatagram(const QByteArray& datagram) {
    const std::optional<quint8> command = datagramCommand(datagram);
    if (!command)
        return;
    switch (*command) {
    // 0x84. Each well-formed search reply replaces chosen_, so after several replies the last one
    // to arrive is the chosen module.
    case ModuleProtocol::Search | ModuleProtocol::Reply:
        if (const std::optional<FoundModule> module = parseSearchReply(datagram)) {
            chosen_ = module->mac;
            emit moduleFound(*module);
        }
        break;
    case ModuleProtocol::Read | ModuleProtocol::Reply:
        // 0x82. A read reply from the chosen module that is shorter than 234 bytes is dropped
        // without any signal.
        if (fromChosenModule(datagram) && record_.takeReadReply(datagram))
            emit configurationRead(record_.port());
        break;
    case ModuleProtocol::Write | ModuleProtocol::Reply:
        // 0x81, which counts only when it comes from the chosen module.
        if (fromChosenModule(datagram))
            emit configurationWritten();
        break;
    default:
        break; // our own requests, and anything else
    }
}

} // namespace pabx
