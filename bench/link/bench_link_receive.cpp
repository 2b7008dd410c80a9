// Framing plus dispatch of received lines: how many lines per second the receive tick can take
// apart and route when the transport hands over whole reads of mixed traffic (keep-alives, signs
// of life, line-state events, indicator changes, parameter replies, maintenance replies).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

#include "link/MessageDispatcher.h"
#include "link/MessageHandlers.h"
#include "link/SwitchLink.h"
#include "support/FakeTransport.h"

using namespace pabx;

namespace {
constexpr int LinesPerRead = 64; // a 50 ms read of a busy switch holds a few dozen lines

QByteArray mixedTraffic() {
    const char* const lines[] = {
        "CC0909",
        "CC13FFFF",
        "CC910001012C00000000FFFFFFFFFFFFFF",
        "CC910013000500020000612345678FFFFF",
        "CC920301",
        "CC2218000538001FFF",
        "CC4101000100020003000400050006",
        "\nCC0909", // a stray LF in front
        "CC3801",
        "CC7701",   // a type nobody handles
    };
    QByteArray bytes;
    for (int i = 0; i < LinesPerRead; ++i)
        bytes.append(lines[i % std::size(lines)]).append('\r');
    return bytes;
}

double run(int reads, bool monitorOn) {
    auto transportOwner = std::make_unique<test::FakeTransport>();
    test::FakeTransport& transport = *transportOwner;
    transport.connected = true;
    SwitchLink link(LinkKind::Network, std::move(transportOwner));
    MessageHandlers handlers;
    MessageDispatcher dispatcher(link, handlers, SaveClass(QDir::tempPath()));
    dispatcher.registerOwnTypes(handlers);
    qint64 routed = 0;
    for (const char* type : {"22", "41", "91", "92"})
        handlers.registerHandler(type, [&routed](const QString& line) { routed += line.size(); });
    link.setLineHandler([&](const QString& line) { dispatcher.ComDataHandling(line); });
    link.setMonitorOn(monitorOn);

    const QByteArray read = mixedTraffic();
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < reads; ++r) {
        transport.feed(read);
        for (int i = 0; i < LinesPerRead; ++i)
            link.receiveTick();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (routed == 0)
        std::puts("nothing routed");
    return reads * double(LinesPerRead) / seconds;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int reads = argc > 1 ? QByteArray(argv[1]).toInt() : 30000;
    std::printf("lines per run: %d\n", reads * LinesPerRead);
    std::printf("monitor off: %.0f lines/s\n", run(reads, false));
    std::printf("monitor on:  %.0f lines/s\n", run(reads / 10, true));
    return 0;
}
