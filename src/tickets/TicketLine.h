#pragma once

#include "link/Codecs.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace pabx {

// Length of a call ticket line (type "65") as the switch sends it, without its CR.
inline constexpr int TicketLineLength = 88;

// One call ticket as the switch reported it, every field decoded.
struct DecodedTicket {
    QString caller;  // extension number
    QString account; // account index + 1 in decimal; empty when the ticket carries no account
    QString called;  // dialled number without its fill, star and hash still as B and C
    QString recver;  // the dialled number as stored: B and C removed
    QDateTime startTime;
    int timeLen = 0; // seconds
    Money rate;
    Money charge;

    friend bool operator==(const DecodedTicket&, const DecodedTicket&) = default;
};

// Decodes a ticket line; nothing when the line is shorter than a ticket, its date and time do not
// form a valid moment, or one of its hexadecimal fields is not hexadecimal.
std::optional<DecodedTicket> decodeTicketLine(const QString& line);

// The text with every upper-case B and C removed (the star and hash keys); nothing left gives
// one blank.
QString RemoteRecverBCStr(const QString& text);

} // namespace pabx
