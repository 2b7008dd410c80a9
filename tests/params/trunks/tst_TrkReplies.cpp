/*
 * Feeds reply lines straight into the handlers the trunk table registers, with no switch. It
 * checks what the fixture's database then holds for a trunk and which cells the table reports
 * through its cell listener. A line is routed by the two characters after its first two: 42 for a
 * reply about one trunk, 41 for a block of consecutive trunks starting at a given first trunk.
 * Data-driven cases cover each item's storage and display, malformed lines that must leave the
 * defaults alone, gating by the current view, a trunk with no row, and the group call listener.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/MessageHandlers.h"
#include "params/trunks/TrkFixture.h"
#include "params/trunks/TrunkParameters.h"

#include <QtTest>

using namespace pabx;

// The switch's type-42 and type-41 replies: what they store in TrkPara and what the trunk view's
// cells show, for every kind of item, the group call dialog's refresh, and the lines that must
// change nothing.
class TrkRepliesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TrkFixture> fixture;
    std::unique_ptr<TrunkParameters> table;
    MessageHandlers handlers;
    // Every cell update the table reports, keyed by trunk and column, so a test can tell exactly
    // which cells changed and to what text.
    QMap<QPair<int, int>, QString> cells; // (trunk, column) -> text

    // Dispatches as the link does, by the two characters after the first two. The find result is
    // dereferenced as is, so every line given here must carry a type that has a handler.
    void receive(const QString& line) { (*handlers.find(line.mid(2, 2)))(line); }

private slots:
    void init() {
        fixture = std::make_unique<test::TrkFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        // Extension port 10 gets the code 8010, so items naming a port can show that code.
        fixture->directory.setCode(10, QStringLiteral("8010"));
        table = std::make_unique<TrunkParameters>(fixture->directory, switchDb());
        table->registerHandlers(handlers);
        cells.clear();
        // The map is cleared on each init, so no update from an earlier case is counted.
        table->setCellListener([this](int trunk, int column, const QString& text) {
            cells.insert({trunk, column}, text);
        });
    }
    void cleanup() {
        table.reset();
        fixture.reset();
    }

    // A single reply reads as CC, the type 42, the two-digit item, the four-character trunk and
    // the value. Each row gives the field the value lands in, the text stored, the view column and
    // the text shown.
    void singleReply_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        // Trunk 5 throughout: its number is read from the last two digits of the trunk field.
        QTest::newRow("01 ring-back") << "CC4201000501"
                                      << "CsTrkInCall"
                                      << "1" << 20 << "回铃音";
        QTest::newRow("01 music") << "CC4201000500"
                                  << "CsTrkInCall"
                                  << "0" << 20 << "听音乐";
        QTest::newRow("02 wireless") << "CC4202000501"
                                     << "CsTrkType"
                                     << "1" << 6 << "无线中继";
        QTest::newRow("03 on") << "CC4203000501"
                               << "CsOnOff"
                               << "1" << 2 << "√";
        QTest::newRow("04 mixed") << "CC4204000503"
                                  << "CsTrkFee"
                                  << "3" << 7 << "混合";
        QTest::newRow("04 unknown") << "CC4204000507"
                                    << "CsTrkFee"
                                    << "7" << 7 << "错误";
        QTest::newRow("05 tone") << "CC4205000501"
                                 << "CsSendType"
                                 << "1" << 8 << "音频";
        // Item 08 stores the first value digit and drops the F fill; an all-F value is stored and
        // shown as a single space.
        QTest::newRow("08 exchange") << "CC420800059F"
                                     << "CsOutNumber"
                                     << "9" << 4 << "9";
        QTest::newRow("08 none") << "CC42080005FF"
                                 << "CsOutNumber"
                                 << " " << 4 << " ";
        // The group value is hexadecimal: 0C is stored as decimal 12.
        QTest::newRow("09 group") << "CC420900050C"
                                  << "CsTrkGroup"
                                  << "12" << 1 << "12";
        // Item 10 stores the raw two characters. The cell names the prefix digit after 间局, while
        // FF means direct.
        QTest::newRow("10 via exchange") << "CC421000055F"
                                         << "CsTrkOutType"
                                         << "5F" << 5 << "间局-5";
        QTest::newRow("10 direct") << "CC42100005FF"
                                   << "CsTrkOutType"
                                   << "FF" << 5 << "直局";
        // Ports arrive as four hex digits, 000A being port 10, and the cell shows that port's code
        // from the directory.
        QTest::newRow("11 day extension") << "CC42110005000A"
                                          << "CsTrkInside1"
                                          << "10" << 15 << "8010";
        QTest::newRow("12 night extension") << "CC42120005000A"
                                            << "CsTrkInside2"
                                            << "10" << 16 << "8010";
        // The group call value is 32 characters wide. The cell shows √ once any slot is filled and
        // - when all are F.
        QTest::newRow("13 one slot") << "CC42130005000AFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                                     << "CsTrkGroupCall"
                                     << "000AFFFFFFFFFFFFFFFFFFFFFFFFFFFF" << 10 << "√";
        QTest::newRow("13 empty") << "CC42130005FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                                  << "CsTrkGroupCall"
                                  << "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF" << 10 << "-";
        QTest::newRow("14 return") << "CC4214000501"
                                   << "CsTrkConnectBusyCall"
                                   << "1" << 12 << "返回";
        QTest::newRow("15 redial") << "CC4215000502"
                                   << "CsTrkBusyCall"
                                   << "2" << 11 << "允许重拨";
        // A value past the known choices is still stored but shown as an empty cell.
        QTest::newRow("15 beyond the list") << "CC4215000505"
                                            << "CsTrkBusyCall"
                                            << "5" << 11 << "";
        QTest::newRow("18 direct after snatch") << "CC4218000500"
                                                << "CsTrkDayConnect"
                                                << "0" << 13 << "直拨";
        QTest::newRow("19 snatch") << "CC4219000504"
                                   << "CsTrkNightConnect"
                                   << "4" << 14 << "抢答";
        QTest::newRow("20 on") << "CC4220000501"
                               << "CsTrkShowCall"
                               << "1" << 17 << "√";
        // Only value 1 counts as on; 2 is stored as is yet shown as -.
        QTest::newRow("20 only 1 is on") << "CC4220000502"
                                         << "CsTrkShowCall"
                                         << "2" << 17 << "-";
        // The IP prefix and the hunting number drop their trailing F fill; they are 8 and 16
        // characters wide.
        QTest::newRow("21 IP prefix") << "CC422100051793FFFF"
                                      << "CsAddIP"
                                      << "1793" << 21 << "1793";
        QTest::newRow("22 long distance") << "CC4222000501"
                                          << "CsAddType"
                                          << "1" << 22 << "长途加发";
        QTest::newRow("23 equal digits") << "CC4223000501"
                                         << "CsEqptCall"
                                         << "1" << 23 << "等位";
        QTest::newRow("24 charging off") << "CC4224000500"
                                         << "CsFeeSwitch"
                                         << "0" << 9 << "-";
        QTest::newRow("26 route") << "CC4226000503"
                                  << "CsTrkAutoWay"
                                  << "3" << 24 << "3";
        QTest::newRow("27 hunting number") << "CC4227000588881234FFFFFFFF"
                                           << "CsTrkOutLinkNumber"
                                           << "88881234" << 25 << "88881234";
        QTest::newRow("28 FSK") << "CC4228000501"
                                << "CsShowType"
                                << "1" << 18 << "FSK";
        QTest::newRow("28 DTMF") << "CC4228000500"
                                 << "CsShowType"
                                 << "0" << 18 << "DTMF";
        QTest::newRow("30 hunting") << "CC4230000501"
                                    << "CsLxCheck"
                                    << "1" << 26 << "√";
        // C8 is 200 and 32 is 50, both stored in decimal.
        QTest::newRow("33 ring maximum") << "CC42330005C8"
                                         << "CsTrkRingDetecMax"
                                         << "200" << 30 << "200";
        QTest::newRow("34 ring minimum") << "CC4234000532"
                                         << "CsTrkRingDetecMin"
                                         << "50" << 29 << "50";
        QTest::newRow("40 to the operator") << "CC4240000501"
                                            << "CsTrkInNoDialToSwitchBoard"
                                            << "1" << 28 << "√";
        QTest::newRow("41 send exchange number") << "CC4241000500"
                                                 << "CsSendOutNo"
                                                 << "0" << 31 << "-";
    }
    // The cell map must equal one entry exactly, so each reply updates a single cell of trunk 5
    // and nothing else.
    void singleReply() {
        QFETCH(QString, line);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(int, column);
        QFETCH(QString, shown);
        receive(line);
        QCOMPARE(test::TrkFixture::field(5, field), stored);
        QCOMPARE(cells, (QMap<QPair<int, int>, QString>{{{5, column}, shown}}));
    }

    // Each of these lines is rejected whole: an item with no handling, a value shorter than its
    // item's width, a value that is not hexadecimal, or no trunk at all.
    void singleReplyChangesNothing_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown item") << "CC4207000501";
        QTest::newRow("short value") << "CC42110005000";
        QTest::newRow("group call cut short") << "CC42130005000AFFFF";
        QTest::newRow("number not hexadecimal") << "CC42090005G1";
        QTest::newRow("group call not hexadecimal") << "CC42130005000XFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
        QTest::newRow("no trunk") << "CC4203";
    }
    void singleReplyChangesNothing() {
        QFETCH(QString, line);
        receive(line);
        QVERIFY(cells.isEmpty());
        // These are the fixture's defaults for trunk 5, so unchanged values show that nothing was
        // written.
        QCOMPARE(test::TrkFixture::field(5, "CsOnOff"), QStringLiteral("01"));
        QCOMPARE(test::TrkFixture::field(5, "CsTrkInside1"), QStringLiteral("0"));
        QCOMPARE(test::TrkFixture::field(5, "CsTrkGroup"), QStringLiteral("0"));
    }

    void singleReplyOutsideTheTrunkViewChangesNothing() {
        // With another view current, a single reply is neither stored nor shown.
        appState().CurrentView = View::Extensions;
        receive(QStringLiteral("CC4203000500"));
        QVERIFY(cells.isEmpty());
        QCOMPARE(test::TrkFixture::field(5, "CsOnOff"), QStringLiteral("01"));
    }

    void singleReplyForATrunkWithoutRowStoresNothing() {
        // With no database row the reply creates none; the fixture reports the missing row as <no
        // row>.
        test::TrkFixture::removeRow(7);
        receive(QStringLiteral("CC4203000700"));
        QCOMPARE(test::TrkFixture::field(7, "CsOnOff"), QStringLiteral("<no row>"));
    }

    void groupCallReplyReachesTheOpenDialog() {
        QList<QPair<int, QString>> heard;
        // No listener is set at first. Once set, it hears only group call replies (item 13), with
        // the trunk number and the 32-character value; the item 03 reply for the same trunk is not
        // passed on.
        QVERIFY(!table->groupCallListening());
        table->setGroupCallListener([&](int trunk, const QString& data) { heard.append({trunk, data}); });
        receive(QStringLiteral("CC4213000100010003FFFFFFFFFFFFFFFFFFFFFFFF"));
        receive(QStringLiteral("CC4203000100"));
        QCOMPARE(heard, (QList<QPair<int, QString>>{{1, "00010003FFFFFFFFFFFFFFFFFFFFFFFF"}}));
    }

    // A block line gives the first trunk once, then one value per trunk at the item's width. The
    // stored and shown lists follow trunks 8, 9 and onward in that order.
    void blockReply_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("stored"); // trunks 8, 9, ...
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("column");
        // Item 03 values are stored as the two characters received, while the cell still shows √
        // only for 01.
        QTest::newRow("03 flags as received")
            << "CC41030008010000"
            << "CsOnOff" << QStringList{"01", "00", "00"} << QStringList{"√", "-", "-"} << 2;
        QTest::newRow("26 route in decimal") << "CC4126000803"
                                             << "CsTrkAutoWay" << QStringList{"3"} << QStringList{"3"} << 24;
        // Items 30 and 23 keep only the last character of each two-character value, so 02 stores 2
        // and shows -, just like 00.
        QTest::newRow("30 last character")
            << "CC41300008010002"
            << "CsLxCheck" << QStringList{"1", "0", "2"} << QStringList{"√", "-", "-"} << 26;
        QTest::newRow("23 last character") << "CC4123000801"
                                           << "CsEqptCall" << QStringList{"1"} << QStringList{"等位"} << 23;
        // Item 11 values take four hex digits each and are stored in decimal. Port 0 shows as 8000
        // and port 10 as 8010 from the directory.
        QTest::newRow("11 ports in decimal")
            << "CC411100080000000A"
            << "CsTrkInside1" << QStringList{"0", "10"} << QStringList{"8000", "8010"} << 15;
        // Item 21 values take eight characters each: an all-F value stores a space, and 17951FFF
        // loses its fill.
        QTest::newRow("21 without fill")
            << "CC41210008FFFFFFFF17951FFF"
            << "CsAddIP" << QStringList{" ", "17951"} << QStringList{" ", "17951"} << 21;
        QTest::newRow("13 group call")
            << "CC41130008FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0001FFFFFFFFFFFFFFFFFFFFFFFFFFFF"
            << "CsTrkGroupCall" << QStringList{QString(32, 'F'), "0001FFFFFFFFFFFFFFFFFFFFFFFFFFFF"}
            << QStringList{"-", "√"} << 10;
        // A trailing piece shorter than one value is dropped, here the single 0 after 03. Unlike
        // the single reply, the block keeps both characters of 03.
        QTest::newRow("04 malformed tail ignored")
            << "CC41040008030"
            << "CsTrkFee" << QStringList{"03"} << QStringList{"混合"} << 7;
        QTest::newRow("09 bad value skipped")
            << "CC41090008ZZ63"
            << "CsTrkGroup" << QStringList{"0", "99"} << QStringList{"<none>", "99"} << 1;
    }
    void blockReply() {
        QFETCH(QString, line);
        QFETCH(QString, field);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        QFETCH(int, column);
        receive(line);
        for (int k = 0; k < stored.size(); ++k) {
            QCOMPARE(test::TrkFixture::field(8 + k, field), stored[k]);
            QCOMPARE(cells.value({8 + k, column}, QStringLiteral("<none>")), shown[k]);
        }
    }

    // Unlike a single reply, a block is stored even when another view is current. Here trunks 0 to
    // 2 get 01, 02 and 63, stored as 1, 2 and 99.
    void blockReplyIsStoredWhateverViewIsShown() {
        appState().CurrentView = View::Extensions;
        receive(QStringLiteral("CC41090000010263"));
        QCOMPARE(test::TrkFixture::field(0, "CsTrkGroup"), QStringLiteral("1"));
        QCOMPARE(test::TrkFixture::field(2, "CsTrkGroup"), QStringLiteral("99"));
    }

    void blockReplyChangesNothing_data() {
        QTest::addColumn<QString>("line");
        // The whole block is rejected if the item is unknown, if the first trunk is not
        // hexadecimal, or if the line ends before the trunk is complete.
        QTest::newRow("unknown item") << "CC41070000010101";
        QTest::newRow("first trunk not hexadecimal") << "CC410300X0010101";
        QTest::newRow("cut before the first trunk") << "CC4103000";
    }
    void blockReplyChangesNothing() {
        QFETCH(QString, line);
        receive(line);
        QVERIFY(cells.isEmpty());
        QCOMPARE(test::TrkFixture::field(0, "CsOnOff"), QStringLiteral("01"));
    }
};

QTEST_MAIN(TrkRepliesTest)
#include "tst_TrkReplies.moc"
