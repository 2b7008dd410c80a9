/*
 * Checks the rate line codec both ways, using records built by test::rate and compared as
 * test::describe texts. A write line is "CC7200" and a 40-character payload: the prefix padded
 * with F to 16 characters, then class, percent, first seconds, first price, next seconds, next
 * price, hand fee and add fee. Each amount is written as a whole-unit byte and a cents byte. A
 * delete line differs only in starting "CC74", and rateSyncLine chooses between the two by the
 * record's state. Decoding reads class 10 and 11 in decimal or hexadecimal, and refuses short
 * lines, bad hexadecimal and classes above 11.
 */
#include "core/ClassNames.h"
#include "params/rates/RateCodec.h"
#include "params/rates/RateRecords.h"

#include <QtTest>

// Lets RateRecord be a QTest data column.
Q_DECLARE_METATYPE(pabx::RateRecord)

using namespace pabx;
using test::describe;
using test::rate;

// The 46-character rate line both ways: what the console writes and deletes, and what it reads
// from the switch's type-72 and type-74 lines.
class RateCodecTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data() {
        QTest::addColumn<RateRecord>("record");
        QTest::addColumn<QString>("write");
        // In the tail: class 03, percent 0A (10), first seconds 3C (60), first price 000A (0.10),
        // next seconds 3C, next price 000A, hand fee 0000 and add fee 0100 (1.00).
        QTest::newRow("city prefix") << rate("0571", 3, 60, 10, 60, 10, 0, 100, 10)
                                     << "CC7200"
                                        "0571FFFFFFFFFFFF"
                                        "030A3C000A3C000A00000100";
        // Every byte field at 255 becomes FF, and 25599 cents is 255 units and 99 cents, written
        // FF63.
        QTest::newRow("largest values")
            << rate("1234567890123456", 9, 255, 25599, 255, 25599, 25599, 25599, 255)
            << "CC7200"
               "1234567890123456"
               "09FFFFFF63FFFF63FF63FF63";
        // Classes 10 and 11 are written as the decimal digits "10" and "11", not as 0A and 0B.
        QTest::newRow("class 10 in decimal") << rate("0", 10, 6, 7, 6, 7, 0, 0, 0)
                                             << "CC7200"
                                                "0FFFFFFFFFFFFFFF"
                                                "1000060007060007"
                                                "00000000";
        // 1205 cents is 12.05, written 0C05; 150 cents is 1.50, written 0132; a 5-cent hand fee is
        // 0005.
        QTest::newRow("class 11 in decimal") << rate("13", 11, 60, 1205, 30, 150, 5, 0, 0)
                                             << "CC7200"
                                                "13FFFFFFFFFFFFFF"
                                                "11003C0C051E0132"
                                                "00050000";
    }
    void lines() {
        QFETCH(RateRecord, record);
        QFETCH(QString, write);
        QCOMPARE(rateWriteLine(record), write);
        // The six-character start plus the 40-character payload make 46 characters.
        QCOMPARE(write.size(), RateLineLength);
        QCOMPARE(ratePayload(record).size(), 40);
        // The delete line keeps everything after the first four characters, including the 00
        // sub-field.
        QCOMPARE(rateDeleteLine(record), QStringLiteral("CC74") + write.mid(4));
        // The name is the operator's own and never travels.
        record.name = QStringLiteral("杭州");
        QCOMPARE(rateWriteLine(record), write);
        // What the switch sends back is the record it was given, in step.
        const std::optional<RateRecord> read = decodeRateEntry(write);
        QVERIFY(read);
        // The name is cleared before comparing because the decoded record carries none.
        record.name.clear();
        QCOMPARE(describe(*read), describe(record));
    }

    void downloadLineFollowsTheState_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("start");
        QTest::newRow("in step") << int(RateState::InStep) << QString();
        QTest::newRow("to write") << int(RateState::ToWrite) << "CC7200";
        QTest::newRow("to delete") << int(RateState::ToDelete) << "CC7400";
    }
    void downloadLineFollowsTheState() {
        QFETCH(int, state);
        QFETCH(QString, start);
        const RateRecord record = rate("0571", 3, 60, 10, 60, 10, 0, 0, 0, state);
        // InStep gives no line; ToWrite and ToDelete give the write or delete start followed by
        // the same payload.
        const std::optional<QString> line = rateSyncLine(record);
        QCOMPARE(line.has_value(), !start.isEmpty());
        if (line)
            QCOMPARE(*line, start + ratePayload(record));
    }

    void classField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("rateClass"); // -1: names no class
        QTest::newRow("00") << "00" << 0;
        QTest::newRow("09") << "09" << 9;
        QTest::newRow("10 as sent") << "10" << 10;
        QTest::newRow("11 as sent") << "11" << 11;
        // Besides "10" and "11", the hexadecimal forms 0A and 0B are read in either case. A
        // one-digit field, a class above 11 or a non-number gives none.
        QTest::newRow("0A in hexadecimal") << "0A" << 10;
        QTest::newRow("0b lower case") << "0b" << 11;
        QTest::newRow("12") << "12" << -1;
        QTest::newRow("0C") << "0C" << -1;
        QTest::newRow("FF") << "FF" << -1;
        QTest::newRow("one digit") << "5" << -1;
        QTest::newRow("not a number") << "G1" << -1;
    }
    void classField() {
        QFETCH(QString, field);
        QFETCH(int, rateClass);
        const std::optional<int> read = rateClassOf(field);
        QCOMPARE(read.value_or(-1), rateClass);
    }

    void entries_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("record"); // empty: the line is refused
        const QString tail = QStringLiteral("030A3C000A3C000A00000100");
        QTest::newRow("entry") << "CC7200"
                                  "0571FFFFFFFFFFFF" +
                                      tail
                               << "0571||3|60|0.10|60|0.10|0.00|1.00|10|0";
        // The two characters after CC72 are not checked, so 99 there still decodes.
        QTest::newRow("sub-field is not read") << "CC7299"
                                                  "0571FFFFFFFFFFFF" +
                                                      tail
                                               << "0571||3|60|0.10|60|0.10|0.00|1.00|10|0";
        // A prefix field of sixteen F decodes to a single blank rather than to an empty prefix.
        QTest::newRow("sixteen F is one blank") << "CC7200"
                                                   "FFFFFFFFFFFFFFFF" +
                                                       tail
                                                << " ||3|60|0.10|60|0.10|0.00|1.00|10|0";
        QTest::newRow("class 0A") << "CC7200"
                                     "0571FFFFFFFFFFFF"
                                     "0A0A3C000A3C000A00000100"
                                  << "0571||10|60|0.10|60|0.10|0.00|1.00|10|0";
        // FF63 reads back as 255.99, the largest amount a field holds.
        QTest::newRow("fee FF63") << "CC7200"
                                     "0571FFFFFFFFFFFF"
                                     "030A3CFF633C000A00000100"
                                  << "0571||3|60|255.99|60|0.10|0.00|1.00|10|0";
        // Class 12 rejects the whole line, as do a tail two characters short and a non-hexadecimal
        // amount.
        QTest::newRow("class without name") << "CC7200"
                                               "0571FFFFFFFFFFFF"
                                               "120A3C000A3C000A00000100"
                                            << QString();
        QTest::newRow("short") << "CC7200"
                                  "0571FFFFFFFFFFFF"
                                  "030A3C000A3C000A000001"
                               << QString();
        QTest::newRow("fee not hexadecimal") << "CC7200"
                                                "0571FFFFFFFFFFFF"
                                                "030A3C0X0A3C000A00000100"
                                             << QString();
    }
    void entries() {
        QFETCH(QString, line);
        QFETCH(QString, record);
        const std::optional<RateRecord> read = decodeRateEntry(line);
        // A refused line compares as an empty text.
        QCOMPARE(read ? describe(*read) : QString(), record);
    }

    void removals() {
        // A removal needs only the prefix field, so the rate tail may follow or be missing. A
        // prefix field shorter than 16 characters gives none.
        QCOMPARE(decodeRateRemoval(QStringLiteral("CC74000571FFFFFFFFFFFF030A3C000A3C000A00000100")),
                 std::optional(QStringLiteral("0571")));
        QCOMPARE(decodeRateRemoval(QStringLiteral("CC74000571FFFFFFFFFFFF")),
                 std::optional(QStringLiteral("0571")));
        QCOMPARE(decodeRateRemoval(QStringLiteral("CC74000571FFFF")), std::nullopt);
    }
};

QTEST_MAIN(RateCodecTest)
#include "tst_RateCodec.moc"
