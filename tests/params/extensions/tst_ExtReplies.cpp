/*
 * Feeds reply lines straight into the handlers that ExtensionParameters registers, with no link or
 * switch, and checks the fields written per port and the cell texts reported to the listener. A
 * type-22 line carries one item for one port: CC22, a two-digit item, the port as four hex digits,
 * then the value. The talk-limit item 14 puts a two-digit class before the port. A type-21 line
 * carries one item for consecutive ports, with one value per port following the item and the first
 * port. Each test gets a fresh fixture and table, and the recorded cells are compared in full, so
 * any unexpected extra cell fails.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/MessageHandlers.h"
#include "params/extensions/ExtFixture.h"
#include "params/extensions/ExtensionParameters.h"

#include <QtTest>

using namespace pabx;

namespace {
// "field=value|field=value" and "column=text|column=text" as the tables below write them.
QMap<QString, QString> pairs(const QString& text) {
    QMap<QString, QString> map;
    // Splits on '|' and drops empty pieces. The text before the first '=' becomes the key and
    // everything after it the value, so "" gives an empty map and "CsCode= " keeps the space as
    // its value.
    for (const QString& pair : text.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        map.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return map;
}
} // namespace

// The switch's type-22 and type-21 replies: what they store in InsideExt and what the extension
// view's cells show, for every kind of item and the malformed lines that must change nothing.
class ExtRepliesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ExtFixture> fixture;
    std::unique_ptr<ExtensionParameters> table;
    // Handlers keyed by the two characters after CC; registerHandlers fills this map in init.
    MessageHandlers handlers;
    QMap<QString, QString> cells; // "port:column" -> text
    QList<QList<int>> talkLimits; // port, class, minutes

    // Picks the handler from characters 2 and 3 of the line, 22 or 21, and passes it the whole
    // line.
    void receive(const QString& line) { (*handlers.find(line.mid(2, 2)))(line); }
    QString cell(int port, int column) const {
        return cells.value(QStringLiteral("%1:%2").arg(port).arg(column), QStringLiteral("<none>"));
    }
    void compareFields(int port, const QString& expected) {
        // Only the fields named in expected are checked, so an empty expected checks nothing.
        const QMap<QString, QString> wanted = pairs(expected);
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            QCOMPARE(test::ExtFixture::field(port, it.key()), it.value());
    }

private slots:
    void init() {
        fixture = std::make_unique<test::ExtFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        table = std::make_unique<ExtensionParameters>(fixture->directory, switchDb());
        table->registerHandlers(handlers);
        // The test object lives across test functions, so both records are emptied before each
        // one.
        cells.clear();
        talkLimits.clear();
        table->setCellListener([this](int port, int column, const QString& text) {
            cells.insert(QStringLiteral("%1:%2").arg(port).arg(column), text);
        });
        table->setTalkLimitListener([this](int port, int cls, int minutes) {
            talkLimits.append({port, cls, minutes});
        });
    }
    void cleanup() {
        table.reset();
        fixture.reset();
    }

    void singleReply_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Each row gives a reply line, its port, the fields it must leave stored and the cells it
        // must report as column=text. For item 00 the number is the digits before the F fill:
        // 8123FFFF gives 8123, and all F gives a single space.
        QTest::newRow("00 number") << "CC220000058123FFFF" << 5 << "CsCode=8123"
                                   << "1=8123";
        QTest::newRow("00 all fill") << "CC22000005FFFFFFFF" << 5 << "CsCode= "
                                     << "1= ";
        QTest::newRow("01 on") << "CC2201000A01" << 10 << "CsCallRob=1"
                               << "52=√";
        QTest::newRow("02 only 1 is on") << "CC2202000502" << 5 << "CsABGradeIn=2"
                                         << "3=-";
        QTest::newRow("03 grade A") << "CC2203000503" << 5 << "CsGradeA=3"
                                    << "4=3";
        QTest::newRow("04 grade B") << "CC2204000507" << 5 << "CsGradeB=7"
                                    << "5=7";
        QTest::newRow("16 password grade") << "CC2216000504" << 5 << "CsPassGrade=4"
                                           << "20=4";
        QTest::newRow("58 night grade") << "CC2258000506" << 5 << "CsNightGrade=6"
                                        << "6=6";
        // Attribute values pick a text from a list; 09 lies past the list and shows empty text.
        QTest::newRow("05 attribute") << "CC2205000502" << 5 << "CsType=2"
                                      << "7=跨组禁止";
        QTest::newRow("05 beyond the list") << "CC2205000509" << 5 << "CsType=9"
                                            << "7=";
        // Values are hex: 0C stores 12, and likewise 63 stores 99, 14 stores 20 and 78 stores 120.
        QTest::newRow("06 group") << "CC220600050C" << 5 << "CsDept=12"
                                  << "8=12";
        QTest::newRow("34 trunk group") << "CC2234000563" << 5 << "CsTrkGroup=99"
                                        << "18=99";
        QTest::newRow("41 rent") << "CC2241000514" << 5 << "CsRent=20"
                                 << "43=20";
        QTest::newRow("42 caller display fee") << "CC2242000505" << 5 << "CsShowIdFee=5"
                                               << "44=5";
        QTest::newRow("53 flash") << "CC2253000578" << 5 << "CsFlashTime=120"
                                  << "54=120";
        QTest::newRow("57 hotline delay") << "CC2257000504" << 5 << "CsHotTime=4"
                                          << "26=4";
        QTest::newRow("07 flag off") << "CC2207000500" << 5 << "CsShowCall=0"
                                     << "9=-";
        QTest::newRow("52 flag on") << "CC2252000501" << 5 << "CsHighWayExt=1"
                                    << "53=√";
        QTest::newRow("15 flag on") << "CC2215000501" << 5 << "CsCalln=1"
                                    << "17=√";
        // The password is stored as sent, and the cell shows a tick unless it is all F.
        QTest::newRow("17 password set") << "CC2217000512FF" << 5 << "CsPass=12FF"
                                         << "19=√";
        QTest::newRow("17 password cleared") << "CC22170005FFFF" << 5 << "CsPass=FFFF"
                                             << "19=-";
        // Hour and minute bytes, 07 and 1E, show as 7:30. An FF type has its own text, and FFFF as
        // the time shows -.
        QTest::newRow("18 wake-up") << "CC22180005071E01" << 5 << "CsWakeTime=071E|CsWakeType=01"
                                    << "21=7:30|22=1";
        QTest::newRow("18 unlimited") << "CC22180005071EFF" << 5 << "CsWakeTime=071E|CsWakeType=FF"
                                      << "21=7:30|22=不限";
        QTest::newRow("18 cleared") << "CC22180005FFFF00" << 5 << "CsWakeTime=FFFF|CsWakeType=00"
                                    << "21=-|22=-";
        QTest::newRow("19 three-party") << "CC2219000501" << 5 << "CsTransBack=1"
                                        << "34=三方通话";
        QTest::newRow("19 two-party") << "CC2219000500" << 5 << "CsTransBack=0"
                                      << "34=两方通话";
        // As these rows expect, A003 shows 8003 and A12C, which is past one byte, shows 8300. B000
        // is the outside line, FFFF means none, and other values show the unknown text.
        QTest::newRow("22 extension") << "CC22220005A003" << 5 << "CsHotType=A003"
                                      << "25=8003";
        QTest::newRow("22 beyond one byte") << "CC22220005A12C" << 5 << "CsHotType=A12C"
                                            << "25=8300";
        QTest::newRow("22 outside line") << "CC22220005B000" << 5 << "CsHotType=B000"
                                         << "25=出局";
        QTest::newRow("22 none") << "CC22220005FFFF" << 5 << "CsHotType=FFFF"
                                 << "25=-";
        QTest::newRow("22 unknown") << "CC222200050000" << 5 << "CsHotType=0000"
                                    << "25=未知";
        QTest::newRow("28 inside") << "CC2228000501" << 5 << "CsNoFaze=01"
                                   << "36=内线";
        QTest::newRow("28 off") << "CC2228000503" << 5 << "CsNoFaze=03"
                                << "36=-";
        QTest::newRow("43 deposit") << "CC2243000500" << 5 << "CsCreType=00"
                                    << "45=押金";
        QTest::newRow("43 no deposit") << "CC22430005FF" << 5 << "CsCreType=FF"
                                       << "45=非押金";
        // Money is a sign byte (00 plus, 01 minus), a two-byte hex whole part and a one-byte hex
        // hundredths part. So 0004D238 has whole part 0x04D2 = 1234 and hundredths 0x38 = 56,
        // giving 1234.56.
        QTest::newRow("45 balance") << "CC224500050004D238" << 5 << "CsFore=1234.56"
                                    << "47=1234.56";
        QTest::newRow("45 negative") << "CC2245000501000032" << 5 << "CsFore=-0.50"
                                     << "47=-0.50";
        // Starting from the fixture's values, both the added total and the balance become 10.00.
        QTest::newRow("46 deposit add") << "CC2246000500000A00" << 5 << "CsIniFore=10.00|CsFore=10.00"
                                        << "46=10.00|47=10.00";
        // Forwarding and one-key numbers keep the digits before the F fill; all F stores and shows
        // a single space.
        QTest::newRow("54 day forward") << "CC2254000512345FFFFFFFFFFF" << 5 << "CsTransNumber1=12345"
                                        << "30=12345";
        QTest::newRow("55 night forward") << "CC22550005FFFFFFFFFFFFFFFF" << 5 << "CsTransNumber2= "
                                          << "31= ";
        QTest::newRow("56 one-key") << "CC2256000578009FFF" << 5 << "CsSingleNumber=78009"
                                    << "32=78009";
        // Class 03, port 0005, 1E = 30 minutes. The stored limit has one hex byte per class from 0
        // to 7, so class 3 is the fourth byte: 0000001E00000000.
        QTest::newRow("14 talk limit") << "CC22140300051E" << 5 << "CsCallLimit=0000001E00000000"
                                       << "16=√";
        QTest::newRow("14 class 7") << "CC2214070005FF" << 5 << "CsCallLimit=00000000000000FF"
                                    << "16=√";
        // Lines that change nothing.
        QTest::newRow("32 discarded") << "CC2232000501" << 5 << ""
                                      << "";
        QTest::newRow("44 local only") << "CC2244000501" << 5 << "CsIniFore=0.00"
                                       << "";
        QTest::newRow("unused item") << "CC2229000501" << 5 << ""
                                     << "";
        QTest::newRow("item not decimal") << "CC22A3000501" << 5 << "CsGradeA=1"
                                          << "";
        // One value digit short of a full line.
        QTest::newRow("short line") << "CC220300050" << 5 << "CsGradeA=1"
                                    << "";
        QTest::newRow("no value") << "CC22000005" << 5 << "CsCode=8005"
                                  << "";
        QTest::newRow("port not hex") << "CC2203XY0503" << 5 << "CsGradeA=1"
                                      << "";
        QTest::newRow("value not hex") << "CC220600050G" << 5 << "CsDept=0"
                                       << "";
        QTest::newRow("money not hex") << "CC22450005ZZZZZZZZ" << 5 << "CsFore=0.00"
                                       << "";
        // Class 08 lies past the eight classes 0 to 7.
        QTest::newRow("class beyond 7") << "CC22140800051E" << 5 << "CsCallLimit=0000000000000000"
                                        << "";
        QTest::newRow("limit not hex") << "CC22140300051G" << 5 << "CsCallLimit=0000000000000000"
                                       << "";
    }
    void singleReply() {
        QFETCH(QString, line);
        QFETCH(int, port);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        receive(line);
        compareFields(port, stored);
        const QMap<QString, QString> wanted = pairs(shown);
        // Comparing the count first ensures that no other port or column got a cell.
        QCOMPARE(cells.size(), wanted.size());
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            QCOMPARE(cell(port, it.key().toInt()), it.value());
    }

    void numberReplyUpdatesTheDirectory() {
        receive(QStringLiteral("CC220000058123FFFF"));
        // A number reply also changes the port's code in the directory, not only its row.
        QCOMPARE(fixture->directory.code(5), QStringLiteral("8123"));
    }

    void talkLimitClearedAgainShowsNoLimit() {
        receive(QStringLiteral("CC22140300051E"));
        QCOMPARE(cell(5, 16), QStringLiteral("√"));
        // 00 for class 3 brings every byte back to zero, so the cell shows -.
        receive(QStringLiteral("CC221403000500"));
        QCOMPARE(test::ExtFixture::field(5, "CsCallLimit"), QStringLiteral("0000000000000000"));
        QCOMPARE(cell(5, 16), QStringLiteral("-"));
        // The listener hears both the set and the clear, each as port, class and minutes.
        QCOMPARE(talkLimits, (QList<QList<int>>{{5, 3, 30}, {5, 3, 0}}));
    }

    void shortStoredLimitsAreCompleted() {
        // An empty stored limit is padded to sixteen zeros before class 1's byte 0A is written
        // into it.
        test::ExtFixture::setField(5, "CsCallLimit", QString());
        receive(QStringLiteral("CC22140100050A"));
        QCOMPARE(test::ExtFixture::field(5, "CsCallLimit"), QStringLiteral("000A000000000000"));
    }

    void depositAddsUp() {
        test::ExtFixture::setField(5, "CsIniFore", "100.50");
        test::ExtFixture::setField(5, "CsFore", "20.25");
        // Adds 10.05 to both values: 100.50 + 10.05 = 110.55 and 20.25 + 10.05 = 30.30. The next
        // line's sign byte 01 then subtracts 1.00, giving 109.55 and 29.30.
        receive(QStringLiteral("CC2246000500000A05"));
        compareFields(5, "CsIniFore=110.55|CsFore=30.30");
        receive(QStringLiteral("CC2246000501000100"));
        compareFields(5, "CsIniFore=109.55|CsFore=29.30");
    }

    // A port without a row: nothing is stored; the cell still follows, except for the values that
    // are computed from the row.
    void portWithoutRow_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("grade") << "CC2203000703"
                               << "4=3";
        QTest::newRow("number") << "CC220000078123FFFF"
                                << "1=8123";
        QTest::newRow("talk limit") << "CC22140300071E"
                                    << "";
        QTest::newRow("deposit add") << "CC2246000700000A00"
                                     << "";
    }
    void portWithoutRow() {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        test::ExtFixture::removeRow(7);
        receive(line);
        // Answering a port without a row must not create one.
        QVERIFY(!extRowExists(switchDb(), 7));
        const QMap<QString, QString> wanted = pairs(shown);
        QCOMPARE(cells.size(), wanted.size());
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            QCOMPARE(cell(7, it.key().toInt()), it.value());
        // The talk-limit listener stays silent because no limit was stored.
        QVERIFY(talkLimits.isEmpty());
    }

    void wakeReplyTellsTheWakeUpWindow() {
        QList<int> ports;
        table->setWakeListener([&](int port) { ports.append(port); });
        receive(QStringLiteral("CC22180005071E01"));
        receive(QStringLiteral("CC2203000503"));
        // Only the wake-up item 18 notifies the wake listener; the grade reply for the same port
        // does not.
        QCOMPARE(ports, QList<int>{5});
    }

    void blockReply_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("stored"); // per port from the first: fields
        QTest::addColumn<QStringList>("shown");  // per port from the first: cells
        QTest::addColumn<int>("first");
        // Item 03 from port 8: values 01, 02, FF and 03 go to ports 8 to 11, and FF stores and
        // shows an empty grade.
        QTest::newRow("03 with a grade not set")
            << "CC210300080102FF03" << QStringList{"CsGradeA=1", "CsGradeA=2", "CsGradeA=", "CsGradeA=3"}
            << QStringList{"4=1", "4=2", "4=", "4=3"} << 8;
        QTest::newRow("18 two columns")
            << "CC21180000071E01FFFF00"
            << QStringList{"CsWakeTime=071E|CsWakeType=01", "CsWakeTime=FFFF|CsWakeType=00"}
            << QStringList{"21=7:30|22=1", "21=-|22=-"} << 0;
        // Class 03 from port 0x10 = 16. The value 00 leaves port 16 at all zeros (shown -), and FF
        // sets port 17's class-3 byte (shown as a tick).
        QTest::newRow("14 after the class")
            << "CC211403001000FF"
            << QStringList{"CsCallLimit=0000000000000000", "CsCallLimit=000000FF00000000"}
            << QStringList{"16=-", "16=√"} << 16;
        // Numbers take eight hex digits per port with the F fill dropped. Here an all-F number
        // stores empty text, unlike the single reply's space.
        QTest::newRow("00 numbers") << "CC210000008100FFFFFFFFFFFF" << QStringList{"CsCode=8100", "CsCode="}
                                    << QStringList{"1=8100", "1="} << 0;
        // Block flags are stored as their two received digits, and any nonzero flag shows a tick.
        QTest::newRow("flags as received")
            << "CC21070000000102" << QStringList{"CsShowCall=00", "CsShowCall=01", "CsShowCall=02"}
            << QStringList{"9=-", "9=√", "9=√"} << 0;
        QTest::newRow("16 decimal") << "CC2116000002" << QStringList{"CsPassGrade=2"} << QStringList{"20=2"}
                                    << 0;
        QTest::newRow("58 as a number")
            << "CC2158000003" << QStringList{"CsNightGrade=3"} << QStringList{"6=3"} << 0;
        QTest::newRow("05 attribute")
            << "CC2105000000" << QStringList{"CsType=00"} << QStringList{"7=特权分机"} << 0;
        QTest::newRow("17 password") << "CC211700001234FFFF" << QStringList{"CsPass=1234", "CsPass=FFFF"}
                                     << QStringList{"19=√", "19=-"} << 0;
        QTest::newRow("19 transfer mode") << "CC21190000"
                                             "01"
                                          << QStringList{"CsTransBack=01"} << QStringList{"34=三方通话"} << 0;
        QTest::newRow("22 hotline") << "CC21220000A001B000" << QStringList{"CsHotType=A001", "CsHotType=B000"}
                                    << QStringList{"25=8001", "25=出局"} << 0;
        QTest::newRow("28 do not disturb")
            << "CC2128000002" << QStringList{"CsNoFaze=02"} << QStringList{"36=外线"} << 0;
        QTest::newRow("43 deposit mode") << "CC214300000001" << QStringList{"CsCreType=00", "CsCreType=01"}
                                         << QStringList{"45=押金", "45=押金"} << 0;
        // Item 44 leaves the stored total at 0.00 and reports an empty cell for each port.
        QTest::newRow("44 has no value")
            << "CC214400000101" << QStringList{"CsIniFore=0.00", "CsIniFore=0.00"}
            << QStringList{"46=", "46="} << 0;
        QTest::newRow("45 balance") << "CC2145000000000105" << QStringList{"CsFore=1.05"}
                                    << QStringList{"47=1.05"} << 0;
        QTest::newRow("54 forwarding") << "CC215400008888FFFFFFFFFFFF" << QStringList{"CsTransNumber1=8888"}
                                       << QStringList{"30=8888"} << 0;
        QTest::newRow("56 one-key") << "CC2156000078009FFF" << QStringList{"CsSingleNumber=78009"}
                                    << QStringList{"32=78009"} << 0;
        QTest::newRow("32 dropped") << "CC2132000001" << QStringList{""} << QStringList{""} << 0;
        // ZZ is not hex, so port 1 keeps CsDept 0 and gets no cell. Port 2 still gets 0B = 11, so
        // a bad value does not shift the ports after it.
        QTest::newRow("a bad value skips its port")
            << "CC21060000"
               "0AZZ0B"
            << QStringList{"CsDept=10", "CsDept=0", "CsDept=11"} << QStringList{"8=10", "", "8=11"} << 0;
        // A single trailing digit is too short for a value and is dropped.
        QTest::newRow("a partial value at the end") << "CC21060000"
                                                       "0A0"
                                                    << QStringList{"CsDept=10"} << QStringList{"8=10"} << 0;
        QTest::newRow("unknown item") << "CC2199000001" << QStringList{""} << QStringList{""} << 0;
    }
    void blockReply() {
        QFETCH(QString, line);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        QFETCH(int, first);
        receive(line);
        // Sums the expected cells, so the final count proves that no port past the listed ones got
        // a cell.
        int total = 0;
        for (int k = 0; k < stored.size(); ++k) {
            compareFields(first + k, stored[k]);
            const QMap<QString, QString> wanted = pairs(shown[k]);
            total += int(wanted.size());
            for (auto it = wanted.begin(); it != wanted.end(); ++it)
                QCOMPARE(cell(first + k, it.key().toInt()), it.value());
        }
        QCOMPARE(cells.size(), total);
    }

    void malformedBlockHeadersAreIgnored_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("no port") << "CC2103";
        QTest::newRow("port not hex") << "CC2103ZZZZ01";
        QTest::newRow("item not decimal") << "CC21X30000";
        // Class 09 lies past the eight talk-limit classes.
        QTest::newRow("talk limit class beyond 7") << "CC211409000001";
    }
    void malformedBlockHeadersAreIgnored() {
        QFETCH(QString, line);
        receive(line);
        QVERIFY(cells.isEmpty());
        // Port 0's grade A keeps the fixture's 1.
        QCOMPARE(test::ExtFixture::field(0, "CsGradeA"), QStringLiteral("1"));
    }

    void lastBlockMarksTheReadsFinished_data() {
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("finished");
        // A block whose first port is eight before the port count finishes the read, and an
        // earlier block does not. With 512 ports, 0x1F0 = 496 does not finish it and 0x1F8 = 504
        // does. With 64 ports, 0x38 = 56 does, and with 8 ports, port 0 already does.
        QTest::newRow("not the last block") << 512 << "CC210301F001" << false;
        QTest::newRow("last block of 512") << 512 << "CC210301F801" << true;
        QTest::newRow("last block of 64, another item") << 64 << "CC2157003805" << true;
        QTest::newRow("talk limit, last block") << 64 << "CC2114070038FF" << true;
        QTest::newRow("first block is the last of 8") << 8 << "CC2100000000" << true;
    }
    void lastBlockMarksTheReadsFinished() {
        QFETCH(int, ports);
        QFETCH(QString, line);
        QFETCH(bool, finished);
        // The port count decides which first port counts as the last block.
        appState().ExtPortCount = ports;
        receive(line);
        // One last block sets each read mark, whatever its item or value count.
        for (int mark = 0; mark < ExtensionParameters::ReadMarkCount; ++mark)
            QCOMPARE(table->readFinished(mark), finished);
        // clearReadMarks resets the marks, so a finished state does not carry over into the next
        // run.
        table->clearReadMarks();
        QVERIFY(!table->readFinished(0));
    }
};

QTEST_MAIN(ExtRepliesTest)
#include "tst_ExtReplies.moc"
