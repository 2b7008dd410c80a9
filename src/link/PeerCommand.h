#pragma once

#include <QString>

namespace pabx {

// What becomes of one line from the forwarding peer: the command for the switch (empty: nothing
// is sent), and why nothing is sent when the operator should know (empty when the line is simply
// not one the console takes from the peer).
struct PeerCommand {
    QString command;
    QString problem;
};

} // namespace pabx
