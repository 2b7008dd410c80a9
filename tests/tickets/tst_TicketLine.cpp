/*
 * Tests decodeTicketLine on lines made by test::ticketLine. That builder gives a plain ticket from
 * default fields, and designated initialisers replace one field at a time. The data rows pin each
 * decoded field, covering fill and key digits, the account, duration, date and money encodings,
 * and which malformed fields make the decoder return no value. Two smaller tests cover
 * RemoteRecverBCStr and TicketClassName on their own.
 */
#include "TicketLineBuilder.h"
#include "core/ClassNames.h"
#include "tickets/TicketLine.h"

#include <QtTest>

using namespace pabx;
using test::TicketFields;
using test::ticketLine;

class TicketLineTest : public QObject {
    Q_OBJECT
private slots:
    // With no fields changed, the builder's line must be exactly TicketLineLength characters; the
    // short-line row below depends on that length.
    void builderMakesFullLengthLines() { QCOMPARE(ticketLine({}).size(), TicketLineLength); }

    void decodesEveryField_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("called");
        QTest::addColumn<QString>("recver");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("timeLen");
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("rate");

        // Every row except the leap-day one keeps the builder's default date and time, which
        // decode to this start.
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 30, 5));
        QTest::newRow("plain ticket") << ticketLine({}) << "8001"
                                      << ""
                                      << "01065529988"
                                      << "01065529988" << start << 90 << "12.05"
                                      << "0.50";
        // F digits after the caller are filler and are stripped from the decoded caller.
        QTest::newRow("caller fill stripped") << ticketLine({.caller = "8001FFFF"}) << "8001"
                                              << ""
                                              << "01065529988"
                                              << "01065529988" << start << 90 << "12.05"
                                              << "0.50";
        // The account is hexadecimal plus one: 0000 decodes to 1, and 0x63 = 99 decodes to 100.
        QTest::newRow("account 0000 is 1") << ticketLine({.account = "0000"}) << "8001"
                                           << "1"
                                           << "01065529988"
                                           << "01065529988" << start << 90 << "12.05"
                                           << "0.50";
        QTest::newRow("account 0063 is 100") << ticketLine({.account = "0063"}) << "8001"
                                             << "100"
                                             << "01065529988"
                                             << "01065529988" << start << 90 << "12.05"
                                             << "0.50";
        // The decoded called number keeps B and C, while recver drops them and leaves 12.
        QTest::newRow("star and hash keys") << ticketLine({.called = "B12C"}) << "8001"
                                            << ""
                                            << "B12C"
                                            << "12" << start << 90 << "12.05"
                                            << "0.50";
        // An all-filler called field decodes to a single space rather than an empty string, in
        // both called and recver.
        QTest::newRow("all-F called number") << ticketLine({.called = ""}) << "8001"
                                             << ""
                                             << " "
                                             << " " << start << 90 << "12.05"
                                             << "0.50";
        // Duration is three hex bytes of hours, minutes and seconds. 01 02 03 gives 3600 + 120 + 3
        // = 3723 seconds, and FFFFFF is not capped at 59, giving 255*3600 + 255*60 + 255 = 933555.
        QTest::newRow("duration 010203") << ticketLine({.duration = "010203"}) << "8001"
                                         << ""
                                         << "01065529988"
                                         << "01065529988" << start << 3723 << "12.05"
                                         << "0.50";
        QTest::newRow("duration FFFFFF") << ticketLine({.duration = "FFFFFF"}) << "8001"
                                         << ""
                                         << "01065529988"
                                         << "01065529988" << start << 255 * 3600 + 255 * 60 + 255 << "12.05"
                                         << "0.50";
        // The two-digit year 96 decodes as 2096, which has a 29 February, and 23:59:59 is accepted
        // as the last second of the day.
        QTest::newRow("leap day, end of century")
            << ticketLine({.date = "960229", .time = "235959"}) << "8001"
            << ""
            << "01065529988"
            << "01065529988" << QDateTime(QDate(2096, 2, 29), QTime(23, 59, 59)) << 90 << "12.05"
            << "0.50";
        // Characters after TicketLineLength are ignored.
        QTest::newRow("longer line keeps its fields") << ticketLine({}) + "00"
                                                      << "8001"
                                                      << ""
                                                      << "01065529988"
                                                      << "01065529988" << start << 90 << "12.05"
                                                      << "0.50";
    }
    void decodesEveryField() {
        QFETCH(QString, line);
        const std::optional<DecodedTicket> ticket = decodeTicketLine(line);
        QVERIFY(ticket);
        QTEST(ticket->caller, "caller");
        QTEST(ticket->account, "account");
        QTEST(ticket->called, "called");
        QTEST(ticket->recver, "recver");
        QTEST(ticket->startTime, "start");
        QTEST(ticket->timeLen, "timeLen");
        // Charge and rate are compared through FormatMoney, so the test does not depend on how
        // they are held.
        QTEST(FormatMoney(ticket->charge), "charge");
        QTEST(FormatMoney(ticket->rate), "rate");
    }

    void rejectsUndecodableLines_data() {
        QTest::addColumn<QString>("line");
        // Being one character short is enough to fail, as is an empty line.
        QTest::newRow("short line") << ticketLine({}).left(TicketLineLength - 1);
        QTest::newRow("empty line") << QString();
        // Date and time digits must be decimal and must form a real calendar value; account,
        // duration, charge and rate must be hexadecimal.
        QTest::newRow("month 13") << ticketLine({.date = "241301"});
        QTest::newRow("30 February") << ticketLine({.date = "240230"});
        QTest::newRow("hour 24") << ticketLine({.time = "240000"});
        QTest::newRow("second 60") << ticketLine({.time = "000060"});
        QTest::newRow("hexadecimal date digit") << ticketLine({.date = "24030A"});
        QTest::newRow("blank in the time") << ticketLine({.time = "08 005"});
        QTest::newRow("account not hexadecimal") << ticketLine({.account = "00G1"});
        QTest::newRow("duration not hexadecimal") << ticketLine({.duration = "0001X0"});
        QTest::newRow("charge not hexadecimal") << ticketLine({.charge = "0C-5"});
        QTest::newRow("rate not hexadecimal") << ticketLine({.rate = "zz32"});
    }
    void rejectsUndecodableLines() {
        QFETCH(QString, line);
        QVERIFY(!decodeTicketLine(line));
    }

    void removesStarAndHashKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both keys") << "B12C"
                                   << "12";
        // Removing both keys from BC leaves nothing, which comes back as one space. Only
        // upper-case B and C are removed.
        QTest::newRow("only keys") << "BC"
                                   << " ";
        QTest::newRow("lower case kept") << "b1c"
                                         << "b1c";
        QTest::newRow("digits unchanged") << "0105"
                                          << "0105";
    }
    void removesStarAndHashKeys() {
        QFETCH(QString, text);
        QTEST(RemoteRecverBCStr(text), "expected");
    }

    void namesTicketClasses() {
        // 0 and 9 are the names checked; 10 and -1 both give the error text.
        QCOMPARE(TicketClassName(0), QStringLiteral("国际长途"));
        QCOMPARE(TicketClassName(9), QStringLiteral("本局电话"));
        QCOMPARE(TicketClassName(10), QStringLiteral("错误！"));
        QCOMPARE(TicketClassName(-1), QStringLiteral("错误！"));
    }
};

QTEST_GUILESS_MAIN(TicketLineTest)
#include "tst_TicketLine.moc"
