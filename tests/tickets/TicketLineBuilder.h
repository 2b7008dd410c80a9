#pragma once

#include "link/Codecs.h"

#include <QString>

namespace pabx::test {

// The fields of a call ticket line as the switch writes them; the defaults make a valid ticket.
struct TicketFields {
    QString serial = QStringLiteral("01");
    QString date = QStringLiteral("240301"); // YYMMDD
    QString time = QStringLiteral("083005"); // hhmmss
    QString caller = QStringLiteral("8001"); // filled with F to 8
    QString account = QStringLiteral("FFFF");
    QString called = QStringLiteral("01065529988"); // filled with F to 24
    QString duration = QStringLiteral("00011E");    // hh mm ss in hexadecimal: 1 min 30 s
    QString charge = QStringLiteral("0C05");
    QString rate = QStringLiteral("0032");
};

// The 88-character line "CC65" + serial + date + time + … as the ticket layout places the fields.
inline QString ticketLine(const TicketFields& f) {
    const QLatin1Char fill('F');
    return QStringLiteral("CC65") + f.serial + f.date + f.time + QStringLiteral("000000") +
           PadRight(f.caller, 8, fill) + QStringLiteral("00") + f.account + PadRight(f.called, 24, fill) +
           f.duration + f.charge + QStringLiteral("0000") + f.rate + QStringLiteral("00000000");
}

} // namespace pabx::test
