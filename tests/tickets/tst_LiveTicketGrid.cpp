/*
 * Tests the live ticket model: its eleven headers, the cell text and alignment of a decoded
 * ticket, its limit of Capacity rows kept newest first, and that clearing leaves it ready for new
 * tickets. Test tickets are decoded from the builder's default line with a few fields overridden.
 */
#include "TicketLineBuilder.h"
#include "tickets/LiveTicketGrid.h"
#include "tickets/LiveTicketModel.h"

#include <QtTest>

using namespace pabx;

namespace {

StoredTicket ticket(qint64 id) {
    StoredTicket stored;
    stored.id = id;
    // The result of decodeTicketLine is dereferenced without a check, so this relies on the built
    // line decoding.
    stored.ticket =
        *decodeTicketLine(test::ticketLine({.account = "0000", .called = "B010C", .charge = "0C05"}));
    stored.destination = {QStringLiteral("北京"), 1};
    return stored;
}

// Collects each column's display text for one row.
QStringList rowTexts(const LiveTicketModel& model, int row) {
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells.append(model.index(row, c).data().toString());
    return cells;
}

} // namespace

class LiveTicketGridTest : public QObject {
    Q_OBJECT
private slots:
    void showsElevenColumns() {
        LiveTicketModel model;
        QStringList headers;
        for (int c = 0; c < model.columnCount(); ++c)
            headers.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        QCOMPARE(headers, (QStringList{"流水号", "主叫", "帐号", "被叫", "被叫地址", "始话", "时长", "通话费",
                                       "服务费", "合计", "费率"}));
        model.addTicket(ticket(7));
        // Worked values: date 240301 and time 083005 show as 2024-03-01 08:30:05. Duration 00011E
        // is hexadecimal hh mm ss (00, 01, 1E = 30), so it shows as 00:01:30. Charge 0C05 shows as
        // 12.05, rate 0032 (0x32 = 50) shows as 0.50, and called "B010C" shows as 010.
        QCOMPARE(rowTexts(model, 0), (QStringList{"7", "8001", "1", "010", "北京", "2024-03-01 08:30:05",
                                                  "00:01:30", "12.05", "0.00", "12.05", "0.50"}));
        QCOMPARE(model.index(0, 3).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    void keepsTheHundredNewestNewestFirst() {
        LiveTicketModel model;
        // Adds Capacity + 1 tickets. Row 0 is expected to hold "101" and the last row "2", so
        // Capacity is 100 and ticket 1 has been dropped.
        for (int id = 1; id <= LiveTicketModel::Capacity + 1; ++id)
            model.addTicket(ticket(id));
        QCOMPARE(model.rowCount(), LiveTicketModel::Capacity);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("101"));
        QCOMPARE(model.index(LiveTicketModel::Capacity - 1, 0).data().toString(), QStringLiteral("2"));
    }

    void clearingLeavesTheHeaderUntilTheNextTicket() {
        LiveTicketModel model;
        LiveTicketGrid grid(&model);
        QCOMPARE(grid.toolTip(), QStringLiteral("最新接收话单"));
        model.addTicket(ticket(1));
        model.addTicket(ticket(2));
        // After clear(), the next ticket becomes the only row.
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        model.addTicket(ticket(3));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("3"));
    }
};

QTEST_MAIN(LiveTicketGridTest)
#include "tst_LiveTicketGrid.moc"
