#pragma once

#include <QStringList>

namespace pabx {

// Ticket and destination classes, index 0-9.
const QStringList& TicketClassNames();
// The name of a ticket class 0-9; "错误！" for any other value.
QString TicketClassName(int ticketClass);

// Rate classes of the switch rate table, index 0-11.
const QStringList& RateClassNames();

} // namespace pabx
