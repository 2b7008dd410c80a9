/*
 * Turns each ticket line from the switch into a row of Bill, or of BillRejected when the line
 * cannot be decoded, and reports the outcome. A decoded ticket is compared with the newest Bill
 * row and reported as AlreadyStored when every stored field matches. Otherwise its destination is
 * looked up in the switch database and the row is inserted, after which ticketStored carries the
 * new id. Any query that fails gives Failed, and nothing is emitted.
 */
#include "tickets/BillTicketStore.h"

#include "core/Clock.h"
#include "core/Databases.h"
#include "tickets/TicketFilter.h"

#include <QSqlQuery>
#include <QVariant>

namespace pabx {

namespace {

// The newest row of Bill, nothing when the table is empty; false when it cannot be read.
bool readNewestTicket(std::optional<DecodedTicket>* newest) {
    QSqlQuery query(billDb());
    query.setForwardOnly(true);
    // Ordering by ID descending and limiting to one takes the row with the highest ID as the
    // newest.
    if (!query.exec(QStringLiteral("SELECT Caller, Acc, Recver, StartTime, TimeLen, Feeratio, Total FROM "
                                   "Bill ORDER BY ID DESC LIMIT 1")))
        return false;
    // Cleared before the row is read, so an empty table leaves nothing behind and the caller
    // stores the ticket.
    newest->reset();
    if (query.next()) {
        DecodedTicket ticket;
        ticket.caller = query.value(0).toString();
        ticket.account = query.value(1).toString();
        ticket.recver = query.value(2).toString();
        ticket.startTime =
            QDateTime::fromString(query.value(3).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ticket.timeLen = query.value(4).toInt();
        // Stored as doubles and turned back into Money, so they compare with the decoded amounts
        // as Money values.
        ticket.rate = Money::fromDouble(query.value(5).toDouble());
        ticket.charge = Money::fromDouble(query.value(6).toDouble());
        *newest = ticket;
    }
    return true;
}

// What Bill keeps of a ticket (the dialled number only as Recver).
bool sameStoredFields(const DecodedTicket& a, const DecodedTicket& b) {
    return a.caller == b.caller && a.account == b.account && a.recver == b.recver &&
           a.startTime == b.startTime && a.timeLen == b.timeLen && a.rate == b.rate && a.charge == b.charge;
}

} // namespace

BillTicketStore::BillTicketStore(QObject* parent) : QObject(parent) {}

TicketStoreResult BillTicketStore::storeTicketLine(const QString& line) {
    const std::optional<DecodedTicket> ticket = decodeTicketLine(line);
    return ticket ? storeDecoded(*ticket) : keepRejected(line);
}

TicketStoreResult BillTicketStore::storeDecoded(const DecodedTicket& ticket) {
    std::optional<DecodedTicket> newest;
    if (!readNewestTicket(&newest))
        return TicketStoreResult::Failed;
    // The repeat test comes before the destination lookup, so a repeat is reported as
    // AlreadyStored even when its destination can no longer be found.
    if (newest && sameStoredFields(*newest, ticket))
        return TicketStoreResult::AlreadyStored;

    const std::optional<Destination> destination = LookupDest(switchDb(), ticket.called);
    // A number with no destination gives Failed and no row, so the ticket is left for the switch
    // to send again.
    if (!destination)
        return TicketStoreResult::Failed;

    QSqlQuery insert(billDb());
    insert.prepare(
        QStringLiteral("INSERT INTO Bill (Caller, Acc, Recver, Dest, TShCls, StartTime, TimeLen, Feeratio, "
                       "Total, Inf, Paid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
    insert.addBindValue(ticket.caller);
    insert.addBindValue(ticket.account);
    insert.addBindValue(ticket.recver);
    insert.addBindValue(destination->name);
    insert.addBindValue(destination->ticketClass);
    insert.addBindValue(ticketTimeText(ticket.startTime));
    insert.addBindValue(ticket.timeLen);
    insert.addBindValue(ticket.rate.toDouble());
    insert.addBindValue(ticket.charge.toDouble());
    // Inf takes the duration as SecondsToHms gives it, and Paid starts at 0.
    insert.addBindValue(SecondsToHms(ticket.timeLen));
    // Outside a transaction the insert is its own commit, on disk (synchronous=FULL) when exec returns.
    if (!insert.exec())
        return TicketStoreResult::Failed;

    // Emitted only after a successful insert, with the id of the new row.
    emit ticketStored(StoredTicket{insert.lastInsertId().toLongLong(), ticket, *destination});
    return TicketStoreResult::Stored;
}

TicketStoreResult BillTicketStore::keepRejected(const QString& line) {
    QSqlQuery newest(billDb());
    if (!newest.exec(QStringLiteral("SELECT RawLine FROM BillRejected ORDER BY ID DESC LIMIT 1")))
        return TicketStoreResult::Failed;
    // An empty BillRejected has no row to match, so the line is stored.
    if (newest.next() && newest.value(0).toString() == line)
        return TicketStoreResult::AlreadyStored;

    QSqlQuery insert(billDb());
    insert.prepare(QStringLiteral("INSERT INTO BillRejected (RawLine, ReceivedTime) VALUES (?, ?)"));
    insert.addBindValue(line);
    insert.addBindValue(ticketTimeText(clock().currentDateTime()));
    return insert.exec() ? TicketStoreResult::RejectedKept : TicketStoreResult::Failed;
}

} // namespace pabx
