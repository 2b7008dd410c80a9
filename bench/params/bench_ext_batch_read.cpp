// A full extension batch read (every item of the batch dialog, all 512 ports) against the switch
// simulator at the link's own pacing, set against the lower bound of the protocol: the link sends
// one line and takes one received line per 50 ms tick, so no read can take less than the lines on
// the wire divided by 20 lines/s (the larger of the two directions).
//
//   bench_ext_batch_read [--disk]              the link's ticks on the link's own clock, 50 ms a
//                                              tick (simulated time, run as fast as the machine
//                                              goes); the simulator in the same process
//   bench_ext_batch_read --real-time [--disk]  the link's real timers and a real TCP connection to
//                                              the simulator (about three minutes)
//
// The databases live in a memory file system unless --disk puts them in the temporary folder.
#include "SimEndpoints.h"
#include "SwitchSimulator.h"
#include "core/AppState.h"
#include "core/Clock.h"
#include "core/Databases.h"
#include "core/PasswordHash.h"
#include "install/Installation.h"
#include "link/MessageDispatcher.h"
#include "link/MessageHandlers.h"
#include "link/PacedSending.h"
#include "link/ProgressDisplay.h"
#include "link/SwitchLink.h"
#include "link/TcpTransport.h"
#include "params/ParameterTables.h"
#include "params/SimLinkEndpoint.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtBatch.h"
#include "params/extensions/ExtBatchItems.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/ParameterPanel.h"
#include "support/FakeProgress.h"
#include "support/LinkFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace pabx;

namespace {

constexpr int Ports = 512;
constexpr double LinesPerSecond = 20; // one line per 50 ms tick, each way
constexpr double TickSeconds = 0.05;

// A fresh installation of its own, in memory unless on disk was asked for, with both databases open.
class Installation {
public:
    explicit Installation(bool onDisk)
        : dir_((onDisk || !QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QDir::tempPath()
                                                                              : QStringLiteral("/dev/shm")) +
               QStringLiteral("/pabx-bench-XXXXXX")) {
        install::InstallOptions options;
        options.directory = dir_.path();
        options.hashStrength = PasswordHashStrength::Minimal;
        ok_ = dir_.isValid() && install::createInstallation(options).ok() && openDatabases(dir_.path()).ok();
    }
    ~Installation() { closeDatabases(); }
    bool ok() const { return ok_; }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// Every item the batch dialog offers, read over all ports: what "全部选择" asks for.
ExtBatchRequest readEverything() {
    ExtBatchForm form{ExtBatchMode::Read,
                      QStringLiteral("0"),
                      QString::number(Ports - 1),
                      QList<bool>(ExtBatchItemCount, true),
                      {}};
    ExtensionPorts ports;
    ports.portOfNumber = [](const QString&, int blank) {
        return blank;
    };
    ports.numberOfPort = [](int) {
        return std::optional<QString>();
    };
    return *buildExtBatchRequest(form, Ports, ports);
}

// What one run saw on the wire.
struct Run {
    double seconds = 0; // from the start of the batch to the last block reply handled
    int items = 0;
    int readsSent = 0;
    int distinctReads = 0;
    int linesSent = 0;     // console -> switch
    int linesReceived = 0; // switch -> console
};

void report(const char* how, const Run& run, double cpuSeconds) {
    const double bound = std::max(run.linesSent, run.linesReceived) / LinesPerSecond;
    std::printf("%s\n", how);
    std::printf("  items %d over %d ports: %d reads sent (%d resends)\n", run.items, Ports, run.readsSent,
                run.readsSent - run.distinctReads);
    std::printf("  lines on the wire: %d sent, %d received\n", run.linesSent, run.linesReceived);
    std::printf("  batch read: %.1f s; protocol bound %.1f s; ratio %.3f (target <= 1.2)\n", run.seconds,
                bound, run.seconds / bound);
    std::printf("  machine time: %.1f s\n", cpuSeconds);
}

// The console's parts a batch read touches: the table that stores the block replies, and a line
// handler that counts what it is given and notes when the last block reply came.
struct Console {
    Console() : table(directory, switchDb()) {
        appState().ExtPortCount = Ports;
        LoadExtDirectory(directory, switchDb());
    }
    void wire(SwitchLink& link, MessageHandlers& handlers, MessageDispatcher& dispatcher) {
        table.registerHandlers(handlers);
        link.setLineHandler([this, &dispatcher](const QString& line) {
            ++received;
            if (line.startsWith(QLatin1String("CC21"))) {
                lastBlockAt = pabx::clock().now();
                receivedAtLastBlock = received;
            }
            dispatcher.ComDataHandling(line);
        });
    }
    ExtDirectory directory;
    ExtensionParameters table;
    int received = 0;
    int receivedAtLastBlock = 0;
    double lastBlockAt = 0;
};

Run summarise(const QStringList& sentLines, int items, double seconds, int received) {
    Run run;
    run.seconds = seconds;
    run.items = items;
    const QStringList reads = sentLines.filter(QRegularExpression(QStringLiteral("^CC20")));
    run.readsSent = int(reads.size());
    run.distinctReads = int(QSet<QString>(reads.begin(), reads.end()).size());
    run.linesSent = int(sentLines.size());
    run.linesReceived = received;
    return run;
}

// The link's three ticks on a fake clock, the simulator answering in between.
int simulatedTime(bool onDisk) {
    Installation installation(onDisk);
    if (!installation.ok())
        return 1;
    test::LinkFixture link(LinkKind::Serial, installation.path());
    sim::SimOptions options;
    options.seed = 7;
    sim::SwitchSimulator simulator(options);
    sim::installReplyTables(simulator);
    test::SimLinkEndpoint endpoint(link.transport);
    simulator.attach(&endpoint);
    Console console;
    console.wire(link.link, link.handlers, link.dispatcher);

    qsizetype delivered = 0;
    double nextLinkTick = link.clock->now();
    const auto tick = [&] {
        link.clock->advance(TickSeconds);
        simulator.tick();
        if (link.clock->now() >= nextLinkTick) {
            link.link.linkTick();
            nextLinkTick = link.clock->now() + link.link.linkIntervalMs() / 1000.0;
        }
        link.link.sendTick();
        const QStringList written = link.transport.writtenLines();
        for (; delivered < written.size(); ++delivered)
            simulator.receive(&endpoint, written[delivered].toLatin1() + '\r');
        link.link.receiveTick();
    };
    for (int i = 0; i < 40 && !link.link.LinkUp(); ++i)
        tick(); // the keep-alive is answered and the link comes up

    PacedSender paced(link.link);
    test::FakeProgress progress;
    paced.setProgressDisplay(&progress);
    paced.setEventPump([&](double) { tick(); });
    PacedBatchLink batchLink(link.link, paced);
    const ExtBatchRequest request = readEverything();

    QElapsedTimer machine;
    machine.start();
    const double start = link.clock->now();
    const int sentBefore = int(simulator.receivedLines().size());
    const int receivedBefore = console.received;
    RunExtBatch(request, batchLink, {}, switchDb());
    for (double quietSince = link.clock->now(); link.clock->now() - quietSince < 3;) {
        const int before = console.received;
        tick();
        if (console.received != before)
            quietSince = link.clock->now();
    }
    const Run run = summarise(simulator.receivedLines().mid(sentBefore), int(request.colContent.size()),
                              console.lastBlockAt - start, console.receivedAtLastBlock - receivedBefore);
    report("The link's ticks on its own clock (simulated time):", run, machine.elapsed() / 1000.0);
    return 0;
}

// The link's real timers over TCP to the simulator on this machine.
int realTime(bool onDisk) {
    Installation installation(onDisk);
    if (!installation.ok())
        return 1;
    sim::SimOptions options;
    options.seed = 7;
    options.port = 0;
    sim::SwitchSimulator simulator(options);
    sim::installReplyTables(simulator);
    sim::SimTcpServer server(simulator);
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    QTimer simulatorTicks;
    QObject::connect(&simulatorTicks, &QTimer::timeout, &simulator, &sim::SwitchSimulator::tick);
    simulatorTicks.start(100);

    SwitchLink link(LinkKind::Network,
                    std::make_unique<TcpTransport>(QStringLiteral("127.0.0.1"), int(server.port())));
    MessageHandlers handlers;
    MessageDispatcher dispatcher(link, handlers, SaveClass(installation.path()));
    dispatcher.registerOwnTypes(handlers);
    Console console;
    console.wire(link, handlers, dispatcher);
    link.startTimers();
    link.open();
    const auto runFor = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    for (int i = 0; i < 50 && !link.LinkUp(); ++i)
        runFor(100);
    if (!link.LinkUp()) {
        std::fprintf(stderr, "The link did not come up.\n");
        return 1;
    }

    PacedSender paced(link);
    test::FakeProgress progress;
    paced.setProgressDisplay(&progress);
    PacedBatchLink batchLink(link, paced);
    const ExtBatchRequest request = readEverything();

    QElapsedTimer machine;
    machine.start();
    const double start = pabx::clock().now();
    const int sentBefore = int(simulator.receivedLines().size());
    const int receivedBefore = console.received;
    RunExtBatch(request, batchLink, {}, switchDb());
    while (pabx::clock().now() - std::max(console.lastBlockAt, start) < 3)
        runFor(100);
    const Run run = summarise(simulator.receivedLines().mid(sentBefore), int(request.colContent.size()),
                              console.lastBlockAt - start, console.receivedAtLastBlock - receivedBefore);
    report("The link's real timers over TCP (real time):", run, machine.elapsed() / 1000.0);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool onDisk = arguments.contains(QStringLiteral("--disk"));
    return arguments.contains(QStringLiteral("--real-time")) ? realTime(onDisk) : simulatedTime(onDisk);
}
