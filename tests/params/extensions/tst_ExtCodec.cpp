/*
 * Checks the pure conversions of extension values, with no database involved.
 * cnvInsideExtColumnFormat turns a stored column value into the hex text sent to the switch, and
 * the display functions turn a stored value into the grid's text. The line builders assemble whole
 * command lines. Each data slot pairs one input with one expected result, so a new case is a
 * single row. The last test holds the item table to its invariants: lookup by item and by column
 * return the same entry, and no two items share a column.
 */
#include "params/extensions/ExtCodec.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtDisplay.h"
#include "params/extensions/ExtItems.h"

#include <QtTest>

using namespace pabx;

// The extension values' wire forms and display texts, apart from the database.
class ExtCodecTest : public QObject {
    Q_OBJECT
private slots:
    // Widths come from the item. Number items fill with F, so 8001 becomes 8001FFFF and an empty
    // or blank number becomes all F. One-byte items go from decimal to two hex digits, such as 12
    // to 0C, 99 to 63 and 60 to 3C.
    void columnFormat_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("wire");
        QTest::newRow("00 number") << 0 << "8001"
                                   << "8001FFFF";
        QTest::newRow("00 empty") << 0 << ""
                                  << "FFFFFFFF";
        QTest::newRow("00 blank as stored from all fill") << 0 << " "
                                                          << "FFFFFFFF";
        QTest::newRow("06 group") << 6 << "12"
                                  << "0C";
        QTest::newRow("34 trunk group") << 34 << "99"
                                        << "63";
        QTest::newRow("41 rent") << 41 << "0"
                                 << "00";
        // A value that is not a number sends 00 instead of failing.
        QTest::newRow("42 fee, not a number") << 42 << "abc"
                                              << "00";
        QTest::newRow("53 flash") << 53 << "60"
                                  << "3C";
        QTest::newRow("57 hotline delay") << 57 << "4"
                                          << "04";
        // The night grade keeps only the 2 of 2.5 in its wire byte.
        QTest::newRow("58 night grade") << 58 << "2.5"
                                        << "02";
        // Item 14 already holds its eight class bytes and passes through unchanged.
        QTest::newRow("14 as it is") << 14 << "0000001E00000000"
                                     << "0000001E00000000";
        // The password is padded with F to four characters; an already cleared FFFF stays as it
        // is.
        QTest::newRow("17 password") << 17 << "12"
                                     << "12FF";
        QTest::newRow("17 cleared") << 17 << "FFFF"
                                    << "FFFF";
        // Item 32 has no wire form and yields an empty string.
        QTest::newRow("32 nothing") << 32 << "01"
                                    << "";
        // The balance takes four bytes, as these rows show: a sign byte, 00 or 01, then the whole
        // part in two bytes and the cents in one. So 1234.56 is 00, 04D2, 38, and -0.5 is 01,
        // 0000, 32.
        QTest::newRow("45 balance") << 45 << "1234.56"
                                    << "0004D238";
        QTest::newRow("45 negative") << 45 << "-0.5"
                                     << "01000032";
        QTest::newRow("54 blank") << 54 << " "
                                  << "FFFFFFFFFFFFFFFF";
        // Surrounding spaces are dropped before padding, so 8888 fills out to 16 characters.
        QTest::newRow("55 number") << 55 << " 8888 "
                                   << "8888FFFFFFFFFFFF";
        QTest::newRow("56 one-key") << 56 << "78009"
                                    << "78009FFF";
        QTest::newRow("flag") << 7 << "1"
                              << "01";
        // A flag already stored with two digits passes through unchanged, and an empty flag sends
        // 00.
        QTest::newRow("stored two-digit flag") << 7 << "01"
                                               << "01";
        QTest::newRow("grade") << 3 << "5"
                               << "05";
        QTest::newRow("hotline passes") << 22 << "A00F"
                                        << "A00F";
        QTest::newRow("wake-up passes") << 18 << "071E01"
                                        << "071E01";
        QTest::newRow("empty flag") << 20 << ""
                                    << "00";
    }
    void columnFormat() {
        QFETCH(int, item);
        QFETCH(QString, value);
        QFETCH(QString, wire);
        QCOMPARE(cnvInsideExtColumnFormat(item, value), wire);
    }

    // Each row names the display function, the stored value, a second value where the function
    // needs one (the wake-up time for wakeCount), and the text expected.
    void displayTexts_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("text");
        QTest::newRow("flag on") << "flag"
                                 << "01"
                                 << ""
                                 << "√";
        QTest::newRow("flag off") << "flag"
                                  << "0"
                                  << ""
                                  << "-";
        QTest::newRow("flag empty") << "flag"
                                    << ""
                                    << ""
                                    << "-";
        // A password of FFFF or an empty value shows -, and any other stored value shows the tick.
        QTest::newRow("password set") << "password"
                                      << "12FF"
                                      << ""
                                      << "√";
        QTest::newRow("password none") << "password"
                                       << "FFFF"
                                       << ""
                                       << "-";
        QTest::newRow("password empty") << "password"
                                        << ""
                                        << ""
                                        << "-";
        QTest::newRow("deposit") << "deposit"
                                 << "00"
                                 << ""
                                 << "押金";
        QTest::newRow("no deposit") << "deposit"
                                    << "FF"
                                    << ""
                                    << "非押金";
        // Types are read as numbers, so 4 and 04 match alike. 5 lies outside the known types and
        // gives empty text, while an empty type reads like 00.
        QTest::newRow("type 0") << "type"
                                << "00"
                                << ""
                                << "特权分机";
        QTest::newRow("type 4") << "type"
                                << "4"
                                << ""
                                << "关闭";
        QTest::newRow("type 5") << "type"
                                << "05"
                                << ""
                                << "";
        QTest::newRow("type empty") << "type"
                                    << ""
                                    << ""
                                    << "特权分机";
        // Do-not-disturb values outside the three known ones, and an empty value, give empty text.
        QTest::newRow("no disturb all") << "noDisturb"
                                        << "00"
                                        << ""
                                        << "全部";
        QTest::newRow("no disturb outside") << "noDisturb"
                                            << "2"
                                            << ""
                                            << "外线";
        QTest::newRow("no disturb off") << "noDisturb"
                                        << "03"
                                        << ""
                                        << "-";
        QTest::newRow("no disturb other") << "noDisturb"
                                          << "04"
                                          << ""
                                          << "";
        QTest::newRow("no disturb empty") << "noDisturb"
                                          << ""
                                          << ""
                                          << "";
        // Hotline values start with A for a port or B for an outside line, and FFFF means none.
        // A002 is looked up in the directory, where only port 2 has a number. A1FF therefore gives
        // empty text, while a non-hex port or an empty value gives the unknown text.
        QTest::newRow("hotline port") << "hotline"
                                      << "A002"
                                      << ""
                                      << "8002";
        QTest::newRow("hotline port without number") << "hotline"
                                                     << "A1FF"
                                                     << ""
                                                     << "";
        QTest::newRow("hotline malformed port") << "hotline"
                                                << "AXYZ"
                                                << ""
                                                << "未知";
        QTest::newRow("hotline outside") << "hotline"
                                         << "B000"
                                         << ""
                                         << "出局";
        QTest::newRow("hotline none") << "hotline"
                                      << "FFFF"
                                      << ""
                                      << "-";
        QTest::newRow("hotline empty") << "hotline"
                                       << ""
                                       << ""
                                       << "未知";
        QTest::newRow("three-party") << "transfer"
                                     << "01"
                                     << ""
                                     << "三方通话";
        QTest::newRow("two-party") << "transfer"
                                   << "00"
                                   << ""
                                   << "两方通话";
        // The count is read with the wake-up time in extra. FF means unlimited only while a time
        // is set, and with FFFF as the time it shows -. Any other count shows in decimal, 1E as
        // 30, and a non-hex count gives empty text.
        QTest::newRow("no count") << "wakeCount"
                                  << "00"
                                  << "071E"
                                  << "-";
        QTest::newRow("no count, one digit") << "wakeCount"
                                             << "0"
                                             << "071E"
                                             << "-";
        QTest::newRow("unlimited") << "wakeCount"
                                   << "FF"
                                   << "071E"
                                   << "不限";
        QTest::newRow("unlimited without time") << "wakeCount"
                                                << "FF"
                                                << "FFFF"
                                                << "-";
        QTest::newRow("count") << "wakeCount"
                               << "1E"
                               << "071E"
                               << "30";
        QTest::newRow("count malformed") << "wakeCount"
                                         << "ZZ"
                                         << "071E"
                                         << "";
        // Any nonzero class in the 16-character limit string shows the tick; all zeros or a blank
        // shows -.
        QTest::newRow("limits none") << "callLimit"
                                     << "0000000000000000"
                                     << ""
                                     << "-";
        QTest::newRow("limits one") << "callLimit"
                                    << "0000000000000100"
                                    << ""
                                    << "√";
        QTest::newRow("limits blank") << "callLimit"
                                      << " "
                                      << ""
                                      << "-";
    }
    // Builds a directory where only port 2 has a code, then maps each function name to a lambda
    // over the fetched row, so one slot covers every display function.
    void displayTexts() {
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, extra);
        QFETCH(QString, text);
        ExtDirectory directory;
        directory.setCode(2, QStringLiteral("8002"));
        const QHash<QString, std::function<QString()>> functions = {
            {"flag",
             [&] {
                 return FlagText(value);
             }},
            {"password",
             [&] {
                 return PasswordText(value);
             }},
            {"deposit",
             [&] {
                 return DepositModeText(value);
             }},
            {"type",
             [&] {
                 return ExtTypeText(value);
             }},
            {"noDisturb",
             [&] {
                 return NoDisturbText(value);
             }},
            {"hotline",
             [&] {
                 return HotTypeText(value, directory);
             }},
            {"transfer",
             [&] {
                 return TransferModeText(value);
             }},
            {"wakeCount",
             [&] {
                 return WakeCountText(value, extra);
             }},
            {"callLimit",
             [&] {
                 return CallLimitText(value);
             }},
        };
        QCOMPARE(functions.value(function)(), text);
    }

    // Command lines put the item in decimal and the port in four hex digits, so port 300 becomes
    // 012C. talkLimitLine takes the port first and the class second: (5, 3) puts class 03 before
    // port 0005. A read line carries the first and last port, 0000 and 01FF.
    void lines() {
        QCOMPARE(extItemLine(3, 300, QStringLiteral("02")), QStringLiteral("CC2203012C02"));
        QCOMPARE(talkLimitLine(5, 3, QStringLiteral("1E")), QStringLiteral("CC22140300051E"));
        QCOMPARE(extReadLine(14, 0, 511), QStringLiteral("CC2014000001FF"));
        // A is followed by three hex digits of the port: 15 gives 00F and 300 gives 12C.
        QCOMPARE(hotlineToPort(15), QStringLiteral("A00F"));
        QCOMPARE(hotlineToPort(300), QStringLiteral("A12C"));
        // callLimitsOf pads a short string with zeros to 16 characters and cuts a longer one to
        // its first 16.
        QCOMPARE(callLimitsOf(QStringLiteral("01")), QStringLiteral("0100000000000000"));
        QCOMPARE(callLimitsOf(QString(20, QLatin1Char('1'))), QString(16, QLatin1Char('1')));
    }

    // Every item with a column shows in a different one, and the table knows its items back.
    void itemTableIsConsistent() {
        // Collects columns already seen, so a second item on the same column fails the check and
        // names its number.
        QSet<int> columns;
        for (const ExtItemDef& def : extItems()) {
            QCOMPARE(extItem(def.item), &def);
            // A negative column marks an item with no grid column; such items are still found by
            // item but skip the column checks.
            if (def.column < 0)
                continue;
            QVERIFY2(!columns.contains(def.column), qPrintable(def.number()));
            columns.insert(def.column);
            QCOMPARE(extItemOfColumn(def.column), &def);
        }
        // The table holds 54 items, and the item numbers 29, 35, 39, 40 and 51 have no entry.
        QCOMPARE(extItems().size(), 54);
        for (int unused : {29, 35, 39, 40, 51})
            QVERIFY(!extItem(unused));
    }
};

QTEST_MAIN(ExtCodecTest)
#include "tst_ExtCodec.moc"
