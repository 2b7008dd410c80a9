/*
 * Keeps up to Capacity received tickets in a list, with the newest at index 0, and presents them
 * as eleven text columns. The Columns table gives each column its header, its width in twips and
 * its alignment, and cellText turns one stored ticket into one column's text. addTicket drops the
 * oldest row before prepending, telling the views of each removal and insertion, and clear resets
 * the whole model at once.
 */
#include "tickets/LiveTicketModel.h"

#include "tickets/TicketFilter.h"

namespace pabx {

namespace {

struct LiveColumn {
    const char16_t* header;
    int twips;
    Qt::Alignment alignment;
};

// A default alignment: numbers to the right, as the grid always showed them.
constexpr Qt::Alignment Default = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;

const LiveColumn Columns[LiveTicketModel::ColumnCount] = {
    {u"流水号", 1200, Centre}, {u"主叫", 2000, Centre},    {u"帐号", 800, Centre},
    {u"被叫", 4000, Left},     {u"被叫地址", 4000, Left},  {u"始话", 4000, Centre},
    {u"时长", 2300, Centre},   {u"通话费", 2300, Default}, {u"服务费", 2300, Default},
    {u"合计", 2300, Default},  {u"费率", 2300, Default},
};

// The service-fee column shows this fixed zero, and the total column (case 9) repeats the call
// charge of case 7.
const QString NoServiceFee = QStringLiteral("0.00");

QString cellText(const StoredTicket& stored, int column) {
    const DecodedTicket& ticket = stored.ticket;
    switch (column) {
    case 0:
        return QString::number(stored.id);
    case 1:
        return ticket.caller;
    case 2:
        return ticket.account;
    case 3:
        return ticket.recver;
    case 4:
        return stored.destination.name;
    case 5:
        return ticketTimeText(ticket.startTime);
    case 6:
        return SecondsToHms(ticket.timeLen);
    case 7:
    case 9:
        return FormatMoney(ticket.charge);
    case 8:
        return NoServiceFee;
    case 10:
        return FormatMoney(ticket.rate);
    default:
        return {};
    }
}

} // namespace

LiveTicketModel::LiveTicketModel(QObject* parent) : QAbstractTableModel(parent) {}

int LiveTicketModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(tickets_.size());
}

int LiveTicketModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LiveTicketModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= tickets_.size())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(tickets_[index.row()], index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Columns[index.column()].alignment);
    // Only display text and alignment are supplied; every other role gets an empty value, so the
    // view's defaults apply.
    return {};
}

QVariant LiveTicketModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(Columns[section].header);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

int LiveTicketModel::columnTwips(int column) {
    return Columns[column].twips;
}

void LiveTicketModel::addTicket(const StoredTicket& ticket) {
    // When the list is full, the rows from Capacity - 1 to the end are removed first. With 100
    // rows, row 99 goes, leaving 99, and the new ticket at row 0 brings the count back to 100.
    if (tickets_.size() >= Capacity) {
        beginRemoveRows({}, Capacity - 1, int(tickets_.size()) - 1);
        tickets_.resize(Capacity - 1);
        endRemoveRows();
    }
    // Inserting at row 0 keeps the newest ticket first; the begin and end calls around the change
    // let attached views shift their rows.
    beginInsertRows({}, 0, 0);
    tickets_.prepend(ticket);
    endInsertRows();
}

void LiveTicketModel::clear() {
    // A reset rather than a row removal, so views drop all their rows and their selection in one
    // step.
    beginResetModel();
    tickets_.clear();
    endResetModel();
}

} // namespace pabx
