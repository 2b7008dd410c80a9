#pragma once

#include <QString>
#include <optional>

namespace pabx {

// How a serial port is driven: baud rate, parity letter (E, M, N, O or S), data bits and stop
// bits. The switch link always runs 115200,N,8,1; the forwarding port takes what the settings say.
struct SerialLine {
    int baud = 115200;
    QChar parity = QLatin1Char('N');
    int dataBits = 8;
    int stopBits = 1;
    friend bool operator==(const SerialLine&, const SerialLine&) = default;
};

// "9600,O,7,2" and back. Reading takes exactly four comma-separated fields: a positive baud rate,
// one parity letter of E, M, N, O, S (either case), 5-8 data bits and 1 or 2 stop bits; any
// other text gives nothing.
std::optional<SerialLine> parseSerialLine(const QString& text);
QString serialLineText(const SerialLine& line);

} // namespace pabx
