#pragma once

#include <QString>

namespace pabx {

// Where the subsystems put their command lines for the switch. The switch link queues them and
// sends one per send tick; tests record them.
class CommandSink {
public:
    virtual ~CommandSink() = default;
    // Queue one complete line, without its CR. Never blocks, never fails.
    virtual void SendCommand(const QString& line) = 0;
};

} // namespace pabx
