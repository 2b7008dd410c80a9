#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

namespace pabx::sim {

// How the simulated switch is reached and how busy it is.
struct SimOptions {
    QString listenAddress = QStringLiteral("127.0.0.1");
    int port = 9100;                // 0: any free port (printed at start)
    bool pty = false;               // also serve a pseudo-terminal (the serial path)
    QString ptyLink;                // a symbolic link to the pseudo-terminal's device, when given
    double ticketInterval = 0;      // seconds between generated call tickets; 0: none
    double eventInterval = 0;       // seconds between line-state events; 0: none
    double resendInterval = 5;      // an unacknowledged ticket is sent again after this long
    double silentAfter = 0;         // fall silent this many seconds after start; 0: never
    int extensions = 32;            // extension ports 0..n-1, numbers 8001 upwards
    int trunks = 8;                 // trunk ports 0..n-1
    quint32 seed = 0;               // 0: a seed from the clock
    std::optional<int> firstSerial; // serial of the first ticket, 0-255 (two hexadecimal digits)
    bool verbose = false;           // print every line in both directions
    bool stdinControl = false;      // read control commands from standard input
    bool networkModule = true;      // answer the network module's configuration datagrams
    int modulePort = 50000;         // UDP port of the module's configuration (0: any free port)

    // Also play the ticket forwarding peer on this TCP port (0: any free port).
    std::optional<int> forwardPeerPort;
};

// Declares the options on the parser (with --help).
void addSimOptions(QCommandLineParser& parser);
// Reads the parsed options; nothing and an error text when a value is not usable.
std::optional<SimOptions> readSimOptions(const QCommandLineParser& parser, QString* error);

} // namespace pabx::sim
