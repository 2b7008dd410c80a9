/*
 * Turns the stored forwarding settings into a RetransConfig, replacing values the forwarding
 * cannot use with defaults. readRetransConfig only reads and repairs in memory.
 * loadRetransConfigAtStart calls it and then writes back only the line settings and the transport,
 * and only where the stored value differs from the repaired one.
 */
#include "link/RetransConfig.h"

#include "core/SaveClass.h"

namespace pabx {

namespace {
constexpr int FirstSerialPort = 1;
constexpr int LastSerialPort = 16;
// Only the comma count is checked here, so four fields of any content pass; parsing the fields
// themselves is left to whoever opens the port.
constexpr int LineSettingsCommas = 3;

bool isTransportValue(qint32 value) {
    return value >= int(RetransTransport::Off) && value <= int(RetransTransport::Network);
}
} // namespace

RetransConfig readRetransConfig(const SaveClass& settings) {
    RetransConfig config;
    const qint32 port = settings.readLong(LongSlot::ForwardSerialPort);
    // A stored 0 or 17 becomes port 2; 1 and 16 are kept.
    config.serialPort = port >= FirstSerialPort && port <= LastSerialPort ? port : DefaultRetransSerialPort;
    const QString line = settings.readString(StringSlot::ForwardLineSettings);
    config.lineSettings = line.count(QLatin1Char(',')) == LineSettingsCommas ? line : DefaultRetransLine;
    config.peerHost = settings.readString(StringSlot::ForwardPeerHost);
    config.peerPort = settings.readLong(LongSlot::ForwardPeerPort);
    const qint32 transport = settings.readLong(LongSlot::ForwardTransport);
    // A stored 3 or -1 falls back to Off.
    config.transport = isTransportValue(transport) ? RetransTransport(transport) : RetransTransport::Off;
    const qint32 content = settings.readLong(LongSlot::ForwardContent);
    // 0 gives TicketsOnly, 1 gives PassLines, and any other number, such as 5 or -1, gives
    // ByNumber.
    config.content = content == int(RetransContent::TicketsOnly) ? RetransContent::TicketsOnly
                     : content == int(RetransContent::PassLines) ? RetransContent::PassLines
                                                                 : RetransContent::ByNumber;
    return config;
}

RetransConfig loadRetransConfigAtStart(const SaveClass& settings) {
    const RetransConfig config = readRetransConfig(settings);
    // The stored text is compared with the repaired one, so settings that were already valid are
    // not rewritten on every start; port, host and content are never written here.
    if (settings.readString(StringSlot::ForwardLineSettings) != config.lineSettings)
        settings.writeString(StringSlot::ForwardLineSettings, config.lineSettings);
    if (!isTransportValue(settings.readLong(LongSlot::ForwardTransport)))
        settings.writeLong(LongSlot::ForwardTransport, int(RetransTransport::Off));
    return config;
}

} // namespace pabx
