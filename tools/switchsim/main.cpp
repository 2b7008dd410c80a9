// pabx-switchsim: a ZR-612C switch on TCP (and on a pseudo-terminal) for the console to talk to.
#include "SimEndpoints.h"
#include "SimForwardPeer.h"
#include "SimNetworkModule.h"
#include "SimOptions.h"
#include "SwitchSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace pabx::sim;

namespace {
// Period in milliseconds of the timer that drives SwitchSimulator::tick.
constexpr int TickMs = 100;

void say(const QString& text) {
    // Flushed after every line so a process reading a pipe sees each message at once rather than
    // when the buffer fills.
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// One command from standard input: silent, talk, ticket [N], event, peer LINE, quit.
void runControl(SwitchSimulator& simulator, SimForwardPeer* peer, const QString& input) {
    // simplified() also strips the newline fgets leaves, and collapses runs of whitespace before
    // the split.
    const QStringList words = input.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString command = words.first().toLower();
    if (command == QLatin1String("silent")) {
        simulator.setSilent(true);
    } else if (command == QLatin1String("talk")) {
        simulator.setSilent(false);
    } else if (command == QLatin1String("ticket")) {
        // Clamped to 1..1000; a non-numeric count converts to 0 and so becomes 1, and "ticket
        // 5000" queues 1000.
        const int count = words.size() > 1 ? qBound(1, words.at(1).toInt(), 1000) : 1;
        for (int i = 0; i < count; ++i)
            simulator.queueTicket();
    } else if (command == QLatin1String("event")) {
        simulator.sendNextEvent();
    } else if (command == QLatin1String("peer") && peer && words.size() > 1) {
        peer->sendLine(words.at(1));
    } else if (command == QLatin1String("quit")) {
        QCoreApplication::quit();
        // Returns early so no "ok:" echo follows the quit.
        return;
    } else {
        say(QStringLiteral("Commands: silent, talk, ticket [N], event, peer LINE, quit"));
        return;
    }
    say(QStringLiteral("ok: ") + input.simplified());
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("pabx-switchsim"));
    QCommandLineParser parser;
    addSimOptions(parser);
    parser.process(application);
    QString error;
    const std::optional<SimOptions> options = readSimOptions(parser, &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        // Exit code 2 marks bad options; setup failures below return 1.
        return 2;
    }

    SwitchSimulator simulator(*options);
    installReplyTables(simulator);
    if (options->verbose) {
        QObject::connect(&simulator, &SwitchSimulator::lineReceived,
                         [](const QString& l) { say("<- " + l); });
        QObject::connect(&simulator, &SwitchSimulator::lineSent, [](const QString& l) { say("-> " + l); });
    }

    SimTcpServer server(simulator);
    if (!server.listen(QHostAddress(options->listenAddress), quint16(options->port))) {
        std::fprintf(stderr, "Cannot listen on %s:%d: %s\n", qPrintable(options->listenAddress),
                     options->port, qPrintable(server.errorString()));
        return 1;
    }
    // Reports the server's own port rather than the requested one.
    say(QStringLiteral("Listening on %1:%2").arg(options->listenAddress).arg(server.port()));

    std::unique_ptr<SimPty> pty;
    if (options->pty) {
        pty = std::make_unique<SimPty>(simulator);
        if (!pty->open()) {
            std::fprintf(stderr, "Cannot create a pseudo-terminal: %s\n", qPrintable(pty->errorString()));
            return 1;
        }
        if (!options->ptyLink.isEmpty()) {
            // Removes any existing file at the link path first so the new link can take its place.
            QFile::remove(options->ptyLink);
            if (!QFile::link(pty->devicePath(), options->ptyLink)) {
                std::fprintf(stderr, "Cannot create the link %s\n", qPrintable(options->ptyLink));
                return 1;
            }
        }
        say(QStringLiteral("Serial device: ") + pty->devicePath());
    }

    // Without its UDP port (another simulator may hold it) the switch runs on without the module.
    const std::unique_ptr<SimNetworkModule> module =
        options->networkModule ? startNetworkModule(*options, server, say) : nullptr;
    std::unique_ptr<SimForwardPeer> peer;
    // Unlike the network module, a forward peer that fails to start ends the program.
    if (options->forwardPeerPort && !(peer = startForwardPeer(*options, say)))
        return 1;

    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, &simulator, &SwitchSimulator::tick);
    ticker.start(TickMs);

    std::unique_ptr<QSocketNotifier> control;
    if (options->stdinControl) {
        control = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        // Captures main's locals by reference; they all outlive exec(), so the lambda never sees
        // them destroyed.
        QObject::connect(control.get(), &QSocketNotifier::activated, [&] {
            char line[256];
            // Reads at most 255 characters per activation; at end of input the notifier is
            // disabled so it stops firing on the closed descriptor.
            if (!std::fgets(line, sizeof line, stdin)) {
                control->setEnabled(false); // end of input: run on without control
                return;
            }
            runControl(simulator, peer.get(), QString::fromLocal8Bit(line));
        });
    }

    const int result = application.exec();
    // Removes the pseudo-terminal link at exit so no stale path is left behind.
    if (!options->ptyLink.isEmpty())
        QFile::remove(options->ptyLink);
    return result;
}
