#pragma once

#include <QString>

namespace pabx {

class SaveClass;

// Where received call tickets are passed on: nowhere, a second serial port, or a TCP peer.
enum class RetransTransport { Off = 0, Serial = 1, Network = 2 };
// What the console takes back from the peer: nothing; every line as it is; or only the extension
// commands that name an extension by its number, which is turned into its port.
enum class RetransContent { TicketsOnly = 0, PassLines = 1, ByNumber = 2 };

inline const QString DefaultRetransLine = QStringLiteral("2400,N,8,1");
inline constexpr int DefaultRetransSerialPort = 2;

// The forwarding settings (Long slots 9-12, String slots 4 and 5) as the forwarding uses them.
struct RetransConfig {
    RetransTransport transport = RetransTransport::Off;
    RetransContent content = RetransContent::TicketsOnly;
    int serialPort = DefaultRetransSerialPort; // 1-16
    QString lineSettings = DefaultRetransLine; // "baud,parity letter,data bits,stop bits"
    QString peerHost;
    int peerPort = 0;
};

// Reads the settings with the repairs the forwarding applies: a serial port outside 1-16 is 2, a
// line-settings text without exactly three commas is "2400,N,8,1", a transport other than 0-2 is
// off, and a content other than 0 or 1 counts as 2. Nothing is written.
RetransConfig readRetransConfig(const SaveClass& settings);

// The start of the program: reads the settings as above and stores the repaired line settings
// (String slot 4) and transport (Long slot 10) when they needed repair.
RetransConfig loadRetransConfigAtStart(const SaveClass& settings);

} // namespace pabx
