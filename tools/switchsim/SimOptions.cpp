/*
 * Declares the simulator's command-line options and turns the parsed values into a SimOptions.
 * addSimOptions must run on the parser before it parses, and readSimOptions after that.
 * readSimOptions starts from the SimOptions defaults and overrides only the options that were
 * given. It stops at the first unusable value and leaves that value's message in error.
 */
#include "SimOptions.h"

#include <QCommandLineParser>

namespace pabx::sim {

namespace {
// Each option name is spelt once here and used both to declare the option and to read it.
struct Names {
    static inline const QString Listen = QStringLiteral("listen");
    static inline const QString Port = QStringLiteral("port");
    static inline const QString Pty = QStringLiteral("pty");
    static inline const QString PtyLink = QStringLiteral("pty-link");
    static inline const QString TicketInterval = QStringLiteral("ticket-interval");
    static inline const QString EventInterval = QStringLiteral("event-interval");
    static inline const QString ResendInterval = QStringLiteral("resend-interval");
    static inline const QString SilentAfter = QStringLiteral("silent-after");
    static inline const QString Extensions = QStringLiteral("extensions");
    static inline const QString Trunks = QStringLiteral("trunks");
    static inline const QString Seed = QStringLiteral("seed");
    static inline const QString FirstSerial = QStringLiteral("first-serial");
    static inline const QString Verbose = QStringLiteral("verbose");
    static inline const QString StdinControl = QStringLiteral("stdin-control");
    static inline const QString NoModule = QStringLiteral("no-module");
    static inline const QString ModulePort = QStringLiteral("module-port");
    static inline const QString ForwardPeer = QStringLiteral("forward-peer");
};

// When the option is absent, value is left untouched and the call succeeds, so the caller's
// default stays. Otherwise the text must parse as a double inside minimum..maximum, with both ends
// allowed. For example, --trunks 33 fails with "takes a number from 1 to 32". error is written to
// on failure, so it must point to a string.
bool readNumber(const QCommandLineParser& parser, const QString& name, double minimum, double maximum,
                double& value, QString* error) {
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const double read = parser.value(name).toDouble(&ok);
    if (!ok || read < minimum || read > maximum) {
        *error = QStringLiteral("--%1 takes a number from %2 to %3").arg(name).arg(minimum).arg(maximum);
        return false;
    }
    value = read;
    return true;
}
} // namespace

void addSimOptions(QCommandLineParser& parser) {
    // The description and the help option are what --help prints.
    parser.setApplicationDescription(QStringLiteral(
        "Plays a ZR-612C switch on its line protocol: answers keep-alives, echoes settings, sends call "
        "tickets until they are acknowledged and reports line-state events.\n"
        "It also answers the network module's configuration datagrams on UDP, and can play the peer "
        "that tickets are forwarded to.\n"
        "With --stdin-control it reads commands from standard input: silent, talk, ticket [N], "
        "event, peer LINE, quit."));
    parser.addHelpOption();
    parser.addOptions({
        {Names::Listen, QStringLiteral("TCP address to listen on (default 127.0.0.1)."),
         QStringLiteral("ADDRESS")},
        {Names::Port, QStringLiteral("TCP port (default 9100; 0 picks a free one)."), QStringLiteral("PORT")},
        {Names::Pty, QStringLiteral("Also serve a pseudo-terminal for the serial path; prints its device.")},
        {Names::PtyLink, QStringLiteral("Make PATH a symbolic link to the pseudo-terminal (implies --pty)."),
         QStringLiteral("PATH")},
        {Names::TicketInterval, QStringLiteral("Seconds between generated call tickets (0 = none, default)."),
         QStringLiteral("SECONDS")},
        {Names::EventInterval, QStringLiteral("Seconds between line-state events (0 = none, default)."),
         QStringLiteral("SECONDS")},
        {Names::ResendInterval,
         QStringLiteral("Seconds before an unacknowledged ticket is sent again (default 5)."),
         QStringLiteral("SECONDS")},
        {Names::SilentAfter,
         QStringLiteral("Fall silent this many seconds after start (0 = never, default)."),
         QStringLiteral("SECONDS")},
        {Names::Extensions, QStringLiteral("Extension ports in use, numbered from 8001 (default 32)."),
         QStringLiteral("N")},
        {Names::Trunks, QStringLiteral("Trunk ports in use (default 8)."), QStringLiteral("N")},
        {Names::Seed, QStringLiteral("Seed of the generated traffic (default: from the clock)."),
         QStringLiteral("N")},
        {Names::FirstSerial, QStringLiteral("Serial of the first ticket, two hexadecimal digits."),
         QStringLiteral("XX")},
        {Names::Verbose, QStringLiteral("Print every line received (<-) and sent (->).")},
        {Names::StdinControl, QStringLiteral("Read control commands from standard input.")},
        {Names::NoModule, QStringLiteral("Do not answer the network module's configuration datagrams.")},
        {Names::ModulePort,
         QStringLiteral(
             "UDP port of the network module's configuration (default 50000; 0 picks a free one)."),
         QStringLiteral("PORT")},
        {Names::ForwardPeer,
         QStringLiteral("Also listen as the ticket forwarding peer on this TCP port (0 picks a free one); "
                        "prints every line received."),
         QStringLiteral("PORT")},
    });
}

std::optional<SimOptions> readSimOptions(const QCommandLineParser& parser, QString* error) {
    SimOptions options;
    if (parser.isSet(Names::Listen))
        options.listenAddress = parser.value(Names::Listen);
    // Integer options are read through doubles that start at the current defaults, so an absent
    // option keeps its default. seed starts at 0, which SimOptions takes as "a seed from the
    // clock". forwardPeerPort starts at -1 so that "not given" differs from port 0.
    double port = options.port, extensions = options.extensions, trunks = options.trunks, seed = 0;
    double modulePort = options.modulePort, forwardPeerPort = -1;
    // The && chain stops at the first failure, so error holds exactly one message and no later
    // option is read.
    const bool numbersOk =
        readNumber(parser, Names::Port, 0, 65535, port, error) &&
        readNumber(parser, Names::ModulePort, 0, 65535, modulePort, error) &&
        readNumber(parser, Names::ForwardPeer, 0, 65535, forwardPeerPort, error) &&
        readNumber(parser, Names::TicketInterval, 0, 86400, options.ticketInterval, error) &&
        readNumber(parser, Names::EventInterval, 0, 86400, options.eventInterval, error) &&
        readNumber(parser, Names::ResendInterval, 0.1, 86400, options.resendInterval, error) &&
        readNumber(parser, Names::SilentAfter, 0, 86400 * 365, options.silentAfter, error) &&
        readNumber(parser, Names::Extensions, 1, 512, extensions, error) &&
        readNumber(parser, Names::Trunks, 1, 32, trunks, error) &&
        readNumber(parser, Names::Seed, 0, 4294967295.0, seed, error);
    if (!numbersOk)
        return std::nullopt;
    // int() truncates, so a value such as --port 9100.7 passes the range check and becomes 9100.
    options.port = int(port);
    options.modulePort = int(modulePort);
    if (forwardPeerPort >= 0)
        options.forwardPeerPort = int(forwardPeerPort);
    options.networkModule = !parser.isSet(Names::NoModule);
    options.extensions = int(extensions);
    options.trunks = int(trunks);
    // The seed's upper bound is the largest quint32, so this conversion stays in range.
    options.seed = quint32(seed);
    if (parser.isSet(Names::FirstSerial)) {
        bool ok = false;
        // The value is read in base 16, so "1F" gives 31. The 0..255 check rejects longer values
        // such as "100".
        const int serial = parser.value(Names::FirstSerial).toInt(&ok, 16);
        if (!ok || serial < 0 || serial > 255) {
            *error = QStringLiteral("--first-serial takes two hexadecimal digits");
            return std::nullopt;
        }
        options.firstSerial = serial;
    }
    // value() is empty when --pty-link is absent; a link path on its own turns the pseudo-terminal
    // on.
    options.ptyLink = parser.value(Names::PtyLink);
    options.pty = parser.isSet(Names::Pty) || !options.ptyLink.isEmpty();
    options.verbose = parser.isSet(Names::Verbose);
    options.stdinControl = parser.isSet(Names::StdinControl);
    return options;
}

} // namespace pabx::sim
