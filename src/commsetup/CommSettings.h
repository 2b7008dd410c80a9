#pragma once

#include "link/LinkSettings.h"
#include "link/RetransConfig.h"
#include "link/SerialLine.h"

#include <QString>
#include <optional>

namespace pabx {

class SaveClass;

// Everything the communication settings dialog edits, as its controls hold it (typed fields as
// text). Stored in the settings store; it takes effect at the next start.
struct CommSettings {
    LinkKind linkKind = LinkKind::Serial;                          // Long 1: 0 serial, -1 network
    int serialPort = 1;                                            // Long 2: 1-16
    QString switchHost;                                            // String 1
    QString switchPort;                                            // Long 3
    bool verifyAtStart = false;                                    // Long 13: 1 / 0
    RetransTransport forwardTransport = RetransTransport::Off;     // Long 10
    int forwardSerialPort = DefaultRetransSerialPort;              // Long 9: 1-16
    SerialLine forwardLine = *parseSerialLine(DefaultRetransLine); // String 4
    QString peerHost;                                              // String 5
    QString peerPort;                                              // Long 11
    RetransContent forwardContent = RetransContent::TicketsOnly;   // Long 12
};

// The stored settings as the dialog shows them: the numbers as they are stored (an empty store
// shows empty addresses and port 0), the forwarding settings as the forwarding reads them, and a
// serial port or line setting the lists cannot show as their first entry / "2400,N,8,1".
CommSettings loadCommSettings(const SaveClass& settings);

// Why the settings cannot be stored: the address and port of the switch when the link runs over
// the network, and those of the peer when tickets are forwarded over the network, must be an IPv4
// address and a whole number 1-65535. Nothing when they can.
std::optional<QString> commSettingsProblem(const CommSettings& settings);

// Writes every setting. A port text of a connection that is not in use is stored as its leading
// number, as typed numbers always were.
void storeCommSettings(const SaveClass& store, const CommSettings& settings);

} // namespace pabx
