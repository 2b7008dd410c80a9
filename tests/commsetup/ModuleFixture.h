#pragma once

#include "commsetup/ModuleSetup.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

namespace pabx::test {

// The loopback adapter, which reaches modules on this computer only.
inline NetworkAdapter loopbackAdapter() {
    return NetworkAdapter{
        QStringLiteral("lo"), QStringLiteral("127.0.0.1"), QStringLiteral("255.0.0.0"), QString(), 1, true};
}

// Where the console's module datagrams arrive in a test: a UDP socket on a free loopback port,
// and the ports a ModuleSetup uses to reach it (its own local port free as well).
class ModuleListener {
public:
    ModuleListener() { QVERIFY(socket.bind(QHostAddress::LocalHost, 0)); }
    ModulePorts ports() const { return ModulePorts{0, socket.localPort()}; }
    // The datagrams that have arrived within the wait.
    QList<QByteArray> received(int waitMs = 2000) {
        QList<QByteArray> datagrams;
        if (socket.hasPendingDatagrams() || socket.waitForReadyRead(waitMs))
            while (socket.hasPendingDatagrams())
                datagrams.append(socket.receiveDatagram().data());
        return datagrams;
    }

    QUdpSocket socket;
};

} // namespace pabx::test
