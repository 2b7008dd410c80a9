/*
 * Table tests for the trunk value conversions. cnvTrkColumnFormatToSend turns a stored or dialog
 * value of an item into its wire text. trunkCellText turns a stored text of a view column into
 * what the cell shows, using the extension directory for port numbers. groupCallData and
 * groupCallPorts convert between a port list and the 32-character group call field. Item codes and
 * column numbers are separate numberings, so the same number means different things in the first
 * two tables.
 */
#include "params/common/ExtDirectory.h"
#include "params/common/TrunkWire.h"
#include "params/trunks/TrkCodec.h"
#include "params/trunks/TrkDisplay.h"

#include <QtTest>

using namespace pabx;

// Trunk values both ways: what a stored or dialog value becomes on the wire, how the view shows
// stored texts when it is built, and the group call slots.
class TrkCodecTest : public QObject {
    Q_OBJECT

private slots:
    void columnFormatToSend_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("wire");
        // Item 08 is filled with F to two characters, so a stored blank becomes FF.
        QTest::newRow("08 padded") << 8 << "5"
                                   << "5F";
        QTest::newRow("08 stored blank goes back as fill") << 8 << " "
                                                           << "FF";
        // Items 09, 26, 33 and 34 hold decimal numbers and go out as two hex digits: 12 becomes
        // 0C, 200 becomes C8 and 3 becomes 03.
        QTest::newRow("09 decimal to hex") << 9 << "12"
                                           << "0C";
        QTest::newRow("33 decimal to hex") << 33 << "200"
                                           << "C8";
        QTest::newRow("34 fifty") << 34 << "50"
                                  << "32";
        QTest::newRow("26 stored decimal to hex") << 26 << "12"
                                                  << "0C";
        QTest::newRow("26 small route") << 26 << "3"
                                        << "03";
        // Ports of items 11 and 12 are decimal and go out as four hex digits. So 300, which no
        // longer fits a byte, becomes 012C, and the blank port 255 becomes 00FF.
        QTest::newRow("11 port from dialog") << 11 << "0010"
                                             << "000A";
        QTest::newRow("12 blank port 255") << 12 << "0255"
                                           << "00FF";
        QTest::newRow("11 port beyond a byte") << 11 << "300"
                                               << "012C";
        // Item 13 is always 32 characters: shorter values are filled with F and longer ones are
        // cut.
        QTest::newRow("13 cut and filled") << 13 << "0001"
                                           << "0001FFFFFFFFFFFFFFFFFFFFFFFFFFFF";
        QTest::newRow("13 long cut") << 13 << QString(40, '0') << QString(32, '0');
        // Item 21 is trimmed, then filled with F to 8 characters. Item 27 is filled to 16, so a
        // blank gives all F.
        QTest::newRow("21 trimmed and filled") << 21 << " 17951 "
                                               << "17951FFF";
        QTest::newRow("27 stored blank") << 27 << " " << QString(16, 'F');
        // Item 03 gives 01 whether the reply carried one character or two.
        QTest::newRow("03 flag from a single reply") << 3 << "1"
                                                     << "01";
        QTest::newRow("03 flag from a block") << 3 << "01"
                                              << "01";
        QTest::newRow("10 via exchange as stored") << 10 << "5F"
                                                   << "5F";
    }
    void columnFormatToSend() {
        QFETCH(int, item);
        QFETCH(QString, value);
        QFETCH(QString, wire);
        QCOMPARE(cnvTrkColumnFormatToSend(item, value), wire);
    }

    void cellTextWhenBuilt_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("text");
        // Column 2 shows the tick for 01 as well as 1, and the dash for 0.
        QTest::newRow("2 flag from a block") << 2 << "01"
                                             << "√";
        QTest::newRow("2 flag off") << 2 << "0"
                                    << "-";
        // Column 5 shows the direct text for FF, and otherwise the via text followed by the
        // exchange digit, 5 for 5F.
        QTest::newRow("5 direct") << 5 << "FF"
                                  << "直局";
        QTest::newRow("5 via") << 5 << "5F"
                               << "间局-5";
        QTest::newRow("6 loop") << 6 << "00"
                                << "环路中继";
        QTest::newRow("6 anything else is wireless") << 6 << "7"
                                                     << "无线中继";
        // Column 7 is chosen by the stored value's last character. A value that matches no choice
        // shows the error text, as 2 does in column 18.
        QTest::newRow("7 by last character") << 7 << "02"
                                             << "智能";
        QTest::newRow("7 unknown") << 7 << "9"
                                   << "错误";
        QTest::newRow("8 anything else is tone") << 8 << "X"
                                                 << "音频";
        // Column 10 shows a dash when the group call field holds no port, the empty field
        // included, and a tick once any slot holds one.
        QTest::newRow("10 all fill") << 10 << QString(32, 'F') << "-";
        QTest::newRow("10 empty") << 10 << ""
                                  << "-";
        QTest::newRow("10 one slot") << 10 << "0003" + QString(28, 'F') << "√";
        QTest::newRow("13 snatch") << 13 << "4"
                                   << "抢答";
        // Column 15 shows the directory's code for the stored port, so 3 gives 8003. An empty port
        // shows nothing.
        QTest::newRow("15 port's number") << 15 << "3"
                                          << "8003";
        QTest::newRow("16 no port") << 16 << ""
                                    << "";
        QTest::newRow("18 unknown") << 18 << "2"
                                    << "错误";
        QTest::newRow("24 as stored") << 24 << "3"
                                      << "3";
        QTest::newRow("3 information as stored") << 3 << "前台"
                                                 << "前台";
    }
    void cellTextWhenBuilt() {
        QFETCH(int, column);
        QFETCH(QString, stored);
        QFETCH(QString, text);
        ExtDirectory directory;
        // Only port 3 has a code, which is the one column 15 looks up.
        directory.setCode(3, QStringLiteral("8003"));
        QCOMPARE(trunkCellText(column, stored, directory), text);
    }

    void groupCallSlots() {
        // Each port takes a four-digit hex slot, and the rest is filled with F to 32 characters.
        QCOMPARE(groupCallData({1, 3}), QStringLiteral("00010003") + QString(24, 'F'));
        QCOMPARE(groupCallData({}), QString(32, 'F'));
        // Reading skips FFFF slots and an incomplete trailing slot, so 00010 yields port 1 alone.
        QCOMPARE(groupCallPorts(QStringLiteral("FFFF0001FFFF0003") + QString(16, 'F')), (QList<int>{1, 3}));
        QCOMPARE(groupCallPorts(QString(32, 'F')), QList<int>());
        QCOMPARE(groupCallPorts(QStringLiteral("00010")), QList<int>{1});
    }
};

QTEST_MAIN(TrkCodecTest)
#include "tst_TrkCodec.moc"
