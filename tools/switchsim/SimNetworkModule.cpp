/*
 * Answers the UDP configuration protocol of a network module. Each datagram is passed to answer,
 * which chooses the reply by the command byte. Search is answered whatever MAC the datagram
 * carries; read and write only when it carries this module's MAC. A write updates the shared state
 * and emits configurationWritten. startNetworkModule uses that signal to move the TCP server to
 * the newly written port.
 */
#include "SimNetworkModule.h"

#include "SimEndpoints.h"
#include "SimOptions.h"
#include "core/Gbk.h"

#include <QNetworkDatagram>
#include <QtEndian>

namespace pabx::sim {

namespace P = ModuleProtocol;
namespace O = ModuleProtocol::Offset;

namespace {
// The module's own bytes at 228-233, which the console must send back as they came.
const QByteArray ModuleOwnBytes = QByteArrayLiteral("\x11\x22\x33\x44\x55\x66");
const Ipv4Address ModuleMask{255, 255, 255, 0};

// Every reply starts zero-filled at the fixed datagram size, with the flag, the command with its
// reply bit set, and the module's MAC.
QByteArray replyTo(quint8 command, const MacAddress& mac) {
    QByteArray reply(P::DatagramSize, '\0');
    reply.replace(0, P::Flag.size(), P::Flag);
    reply[O::Command] = char(command | P::Reply);
    for (size_t i = 0; i < mac.size(); ++i)
        reply[O::Mac + int(i)] = char(mac[i]);
    return reply;
}
} // namespace

SimNetworkModule::SimNetworkModule(SimModuleState state, QObject* parent)
    : QObject(parent), state_(std::move(state)) {
    connect(&socket_, &QUdpSocket::readyRead, this, &SimNetworkModule::readPending);
}

bool SimNetworkModule::listen(const QHostAddress& address, quint16 port) {
    return socket_.bind(address, port);
}

void SimNetworkModule::readPending() {
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram();
        const QByteArray reply = answer(datagram.data());
        // An empty answer means the datagram is ignored, and nothing is sent back.
        if (!reply.isEmpty())
            socket_.writeDatagram(reply, datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

QByteArray SimNetworkModule::answer(const QByteArray& datagram) {
    const std::optional<quint8> command = datagramCommand(datagram);
    if (command == P::Search)
        return searchReply();
    // Every command after search must name this module's MAC; anything else gets no reply.
    if (datagramMac(datagram) != state_.mac)
        return {};
    if (command == P::Read)
        return readReply();
    if (command == P::Write)
        return writeReply(datagram);
    return {};
}

QByteArray SimNetworkModule::searchReply() const {
    QByteArray reply = replyTo(P::Search, state_.mac);
    const QByteArray name = toGbk(state_.name).left(P::MaxNameBytes);
    // The length covers the four address bytes and the name field; the version byte goes just
    // after them. The name is cut to MaxNameBytes GBK bytes.
    const int length = int(Ipv4Address().size()) + P::NameField;
    reply[O::SearchLength] = char(length);
    for (size_t i = 0; i < state_.address.size(); ++i)
        reply[O::SearchAddress + int(i)] = char(state_.address[i]);
    reply.replace(O::SearchName, name.size(), name);
    reply[O::SearchAddress + length] = char(state_.version);
    return reply;
}

// The record as the console writes it, answered under the read reply's command byte.
QByteArray SimNetworkModule::readReply() const {
    ModuleConfigRecord record;
    bool nameTooLong = false;
    // The console's own record encoder builds the reply, so it matches what a console writes byte
    // for byte. Then the command byte is rewritten and the module's own bytes are placed at
    // ReadKept.
    QByteArray reply = record.writeDatagram(
        ModuleWrite{state_.mac, state_.name, state_.address, ModuleMask, state_.port}, &nameTooLong);
    reply[O::Command] = char(P::Read | P::Reply);
    reply.replace(O::ReadKept, ModuleOwnBytes.size(), ModuleOwnBytes);
    return reply;
}

QByteArray SimNetworkModule::writeReply(const QByteArray& datagram) {
    // A short datagram is rejected before any offset is read from it.
    if (datagram.size() < P::DatagramSize)
        return {};
    QByteArray name = datagram.mid(O::Name, P::NameField);
    // The name ends at the first NUL; a field without one is taken whole.
    name.truncate(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
    state_.name = fromGbk(name);
    for (size_t i = 0; i < state_.address.size(); ++i)
        state_.address[i] = quint8(datagram.at(O::Address + int(i)));
    // The port arrives in little-endian byte order.
    state_.port = qFromLittleEndian<quint16>(datagram.constData() + O::Port);
    emit configurationWritten(state_);
    return replyTo(P::Write, state_.mac);
}

std::unique_ptr<SimNetworkModule> startNetworkModule(const SimOptions& options, SimTcpServer& server,
                                                     const std::function<void(const QString&)>& say) {
    const QHostAddress listenAddress(options.listenAddress);
    SimModuleState state;
    // The module reports the TCP server's port, and the listen address when it parses as IPv4;
    // otherwise the address keeps its default.
    state.port = server.port();
    if (const std::optional<Ipv4Address> address = parseAddress(options.listenAddress))
        state.address = *address;
    auto module = std::make_unique<SimNetworkModule>(state);
    if (!module->listen(listenAddress, quint16(options.modulePort))) {
        say(QStringLiteral("Cannot answer the network module on UDP %1:%2: %3")
                .arg(options.listenAddress)
                .arg(options.modulePort)
                .arg(module->errorString()));
        return nullptr;
    }
    say(QStringLiteral("Network module %1 on UDP %2:%3")
            .arg(macText(state.mac), options.listenAddress)
            .arg(module->port()));
    QObject::connect(
        module.get(), &SimNetworkModule::configurationWritten, &server,
        [&server, listenAddress, say](const SimModuleState& written) {
            say(QStringLiteral("Network module set to \"%1\" %2:%3")
                    .arg(written.name, addressText(written.address))
                    .arg(written.port));
            // An unchanged port leaves the server as it is. Otherwise it closes and listens again
            // on the same address; if that fails it stays closed, and the error is reported.
            if (written.port == server.port())
                return;
            server.close();
            if (server.listen(listenAddress, written.port))
                say(QStringLiteral("Listening on %1:%2").arg(listenAddress.toString()).arg(server.port()));
            else
                say(QStringLiteral("Cannot listen on port %1: %2")
                        .arg(written.port)
                        .arg(server.errorString()));
        });
    return module;
}

} // namespace pabx::sim
