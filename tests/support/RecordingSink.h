#pragma once

#include "link/CommandSink.h"

#include <QStringList>

namespace pabx::test {

// Records every command line a subsystem queues for the switch.
class RecordingSink final : public CommandSink {
public:
    void SendCommand(const QString& line) override { lines.append(line); }
    QStringList lines;
};

} // namespace pabx::test
