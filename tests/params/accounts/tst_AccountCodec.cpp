/*
 * Checks the account codec's pure functions without a database. They decode single (CC32) and
 * block (CC31) replies into account changes, turn values into display texts and wire fields, build
 * send and read lines, and parse amounts into integer units. Data-driven slots pair each case with
 * its expected result. A one-port extension directory lets roaming values resolve to a number.
 */
#include "link/Codecs.h"
#include "params/accounts/AccountCodec.h"
#include "params/accounts/AccountMoney.h"
#include "params/common/ExtDirectory.h"

#include <QtTest>

using namespace pabx;

namespace {

// Port 3 is extension 8003; the other ports have no number.
ExtDirectory directory() {
    ExtDirectory d;
    // Only port 3 has a number, so roaming value 0003 shows 8003 and 0009 shows nothing.
    d.setCode(3, QStringLiteral("8003"));
    return d;
}

} // namespace

// The account values' wire forms and display texts and the exact amounts, apart from the database.
class AccountCodecTest : public QObject {
    Q_OBJECT
private slots:
    void unreadableSingleReplyChangesNothing_data() {
        QTest::addColumn<QString>("line");
        // Each row breaks one part of a CC32 reply: the item, the account, or a value that is
        // short, absent or not hexadecimal.
        QTest::newRow("unknown item 03") << "CC3203000501";
        QTest::newRow("item not decimal") << "CC32A1000501";
        QTest::newRow("short value") << "CC32100005000064";
        QTest::newRow("no value") << "CC3201000";
        QTest::newRow("account not hexadecimal") << "CC320100G501";
        QTest::newRow("hold time not hexadecimal") << "CC32050005XY";
        QTest::newRow("roam not hexadecimal") << "CC32040005FFXZ";
        QTest::newRow("balance not hexadecimal") << "CC3210000500006Z0A";
    }
    void unreadableSingleReplyChangesNothing() {
        QFETCH(QString, line);
        QVERIFY(!decodeAccountItemReply(line, directory()));
    }

    void blockReply_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<AccountChange>>("changes");
        // A block reply is CC31, a two-digit item, a four-digit hexadecimal start account and one
        // value per consecutive account. Here 01, 02, 07 and 0A give accounts 8 to 11 the grades
        // 1, 2, 7 and 10.
        QTest::newRow("02 grades from account 8") << "CC310200080102070A"
                                                  << QList<AccountChange>{{8, "CsLevelA", "1", 3, "1"},
                                                                          {9, "CsLevelA", "2", 3, "2"},
                                                                          {10, "CsLevelA", "7", 3, "7"},
                                                                          {11, "CsLevelA", "10", 3, "10"}};
        QTest::newRow("01 switches") << "CC3101000000010211"
                                     << QList<AccountChange>{{0, "CsOnOff", "0", 1, "-"},
                                                             {1, "CsOnOff", "1", 1, "√"},
                                                             {2, "CsOnOff", "2", 1, "-"},
                                                             {3, "CsOnOff", "1", 1, "-"}};
        // Roaming values are four digits wide: FFFF and FF03 get fixed texts, and 0003 shows port
        // 3's number.
        QTest::newRow("04 roaming, four wide") << "CC31040002FFFFFF030003"
                                               << QList<AccountChange>{{2, "CsRoam", "FFFF", 4, "全局漫游"},
                                                                       {3, "CsRoam", "FF03", 4, "组内漫游"},
                                                                       {4, "CsRoam", "0003", 4, "8003"}};
        // Hold times are stored in decimal: 0A becomes 10 and 1E becomes 30.
        QTest::newRow("05 hold times")
            << "CC310500100A1E"
            << QList<AccountChange>{{16, "CsKeep", "10", 5, "10"}, {17, "CsKeep", "30", 5, "30"}};
        QTest::newRow("06 passwords")
            << "CC3106000012FFFFFF"
            << QList<AccountChange>{{0, "CsPass", "12FF", 6, "√"}, {1, "CsPass", "FFFF", 6, "-"}};
        QTest::newRow("07 modes") << "CC3107000000FF"
                                  << QList<AccountChange>{{0, "CsForeMode", "00", 7, "押金"},
                                                          {1, "CsForeMode", "FF", 7, "非押金"}};
        // Balances take eight digits: 0000640A is 100.10, 01000032 is -0.50, and the trailing 00
        // is too short to count.
        QTest::newRow("10 balances, eight wide, the rest ignored")
            << "CC311000000000640A0100003200"
            << QList<AccountChange>{{0, "CsFore", "100.10", 9, "100.10"}, {1, "CsFore", "-0.50", 9, "-0.50"}};
        // A bad value skips only its own account. The next value still belongs to account 2, since
        // accounts are counted by position.
        QTest::newRow("a malformed value skips its account")
            << "CC3105000001ZZ03"
            << QList<AccountChange>{{0, "CsKeep", "1", 5, "1"}, {2, "CsKeep", "3", 5, "3"}};
        // An unknown item still yields a block, just with no changes.
        QTest::newRow("unknown item") << "CC3103000001020304" << QList<AccountChange>{};
    }
    void blockReply() {
        QFETCH(QString, line);
        QFETCH(QList<AccountChange>, changes);
        const std::optional<AccountBlock> block = decodeAccountBlockReply(line, directory());
        QVERIFY(block);
        QCOMPARE(block->changes, changes);
    }

    void unreadableBlockReplyIsIgnored() {
        // Unlike an unknown item, a non-hexadecimal start account, a non-decimal item or a missing
        // start account gives no block at all.
        QVERIFY(!decodeAccountBlockReply(QStringLiteral("CC3102XY0001"), directory()));
        QVERIFY(!decodeAccountBlockReply(QStringLiteral("CC31AB000001"), directory()));
        QVERIFY(!decodeAccountBlockReply(QStringLiteral("CC3102"), directory()));
    }

    void valueText_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("01 one") << 1 << "01"
                                << "√";
        QTest::newRow("01 two") << 1 << "02"
                                << "-";
        QTest::newRow("02 hexadecimal") << 2 << "0A"
                                        << "10";
        QTest::newRow("05 hexadecimal") << 5 << "63"
                                        << "99";
        QTest::newRow("04 extension without number") << 4 << "0009"
                                                     << "";
        // 1203 shows port 3's number too, so the leading byte does not pick the port.
        QTest::newRow("04 anything not FF is an extension") << 4 << "1203"
                                                            << "8003";
        QTest::newRow("06 partly set") << 6 << "1FFF"
                                       << "√";
        QTest::newRow("07 anything but FF") << 7 << "01"
                                            << "押金";
        // Five cents in the last byte reads as 0.05, while four digits are too few to read at all.
        QTest::newRow("10 five cents") << 10 << "00000005"
                                       << "0.05";
        QTest::newRow("10 unreadable") << 10 << "0000"
                                       << "";
        QTest::newRow("unknown item") << 3 << "01"
                                      << "";
    }
    void valueText() {
        QFETCH(int, item);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(AccountValueText(item, value, directory()), text);
    }

    void columnFormat_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("wire"); // "<none>": refused
        QTest::newRow("01 stored flag") << 1 << "1"
                                        << "01";
        QTest::newRow("02 stored grade") << 2 << "7"
                                         << "07";
        QTest::newRow("04 first four") << 4 << "FF03"
                                       << "FF03";
        QTest::newRow("05 already Hex2") << 5 << "1E"
                                         << "1E";
        QTest::newRow("06 first four") << 6 << "12FFxx"
                                       << "12FF";
        QTest::newRow("07 mode") << 7 << "FF"
                                 << "FF";
        // Amounts go out as four bytes: a sign byte, two bytes of whole units and one of cents.
        // For example, 100.10 becomes 00 0064 0A.
        QTest::newRow("10 amount") << 10 << "100.10"
                                   << "0000640A";
        QTest::newRow("10 seventy") << 10 << "70"
                                    << "00004600";
        // A negative amount sets the sign byte to 01, so -0.5 gives 01 0000 32.
        QTest::newRow("10 negative") << 10 << "-0.5"
                                     << "01000032";
        QTest::newRow("10 largest") << 10 << "65535.99"
                                    << "00FFFF63";
        // The whole part has only two bytes, so 65535.99 is the largest amount and 65536 is
        // refused.
        QTest::newRow("10 beyond the field") << 10 << "65536"
                                             << "<none>";
        QTest::newRow("10 not a number") << 10 << "abc"
                                         << "<none>";
        QTest::newRow("10 three decimals") << 10 << "1.005"
                                           << "<none>";
    }
    void columnFormat() {
        QFETCH(int, item);
        QFETCH(QString, value);
        QFETCH(QString, wire);
        QCOMPARE(cnvAccountColumnFormat(item, value).value_or(QStringLiteral("<none>")), wire);
    }

    void lines() {
        // An item line is CC32, the item in two decimal digits, the account in four hexadecimal
        // digits, then the value. A read line puts the first and last accounts in place of the
        // value, with 14 becoming 000E.
        QCOMPARE(accountItemLine(1, 0, QStringLiteral("01")), QStringLiteral("CC3201000001"));
        QCOMPARE(accountItemLine(10, 2, QStringLiteral("00000000")), QStringLiteral("CC3210000200000000"));
        QCOMPARE(accountReadLine(4, 0, 14), QStringLiteral("CC30040000000E"));
    }

    void amounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units"); // -1: not an amount
        // Units are ten-thousandths: 20 gives 200000 and 0.1 gives 1000.
        QTest::newRow("whole") << "20" << qint64(200000);
        QTest::newRow("one decimal") << "0.1" << qint64(1000);
        QTest::newRow("two decimals, blanks") << " 1.05 " << qint64(10500);
        QTest::newRow("negative") << "-3.5" << qint64(-35000);
        QTest::newRow("plus sign") << "+2" << qint64(20000);
        QTest::newRow("point first") << ".5" << qint64(5000);
        QTest::newRow("point last") << "7." << qint64(70000);
        // More than two decimals, trailing letters, an empty text, a bare point and an exponent
        // each give no amount.
        QTest::newRow("three decimals") << "1.005" << qint64(-1);
        QTest::newRow("letters") << "abc" << qint64(-1);
        QTest::newRow("number then letters") << "12abc" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("point only") << "." << qint64(-1);
        QTest::newRow("exponent") << "1e3" << qint64(-1);
    }
    void amounts() {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        const std::optional<Money> amount = accountAmount(text);
        QCOMPARE(amount ? amount->units : qint64(-1), units);
    }

    void amountsSumExactly() {
        // Integer units make 0.1 plus 0.2 equal 0.3 exactly, with no floating-point remainder.
        const Money sum{accountAmount("0.1")->units + accountAmount("0.2")->units};
        QCOMPARE(sum, *accountAmount("0.3"));
        QCOMPARE(FormatMoney(Money{accountAmount("20.00")->units + accountAmount("50.00")->units}),
                 QStringLiteral("70.00"));
        // The field bound holds for negatives too: -65535.99 fits and -65536 does not.
        QVERIFY(fitsMoneyField(*accountAmount("-65535.99")));
        QVERIFY(!fitsMoneyField(*accountAmount("-65536")));
    }
};

QTEST_MAIN(AccountCodecTest)
#include "tst_AccountCodec.moc"
