#pragma once

#include <QStringList>

namespace pabx {

// Ticket and destination classes, index 0-9.
const QStringList& TicketClassNames();
// Rate classes of the switch rate table, index 0-11.
const QStringList& RateClassNames();

} // namespace pabx
