/*
 * Checks how typed times and whole numbers are parsed for the period and rate tables, how a time
 * converts to and from its wire form of two hexadecimal pairs (hour, then minute), and the labels
 * of the twelve periods. A ScriptedPrompter records every message a refusal shows, so each row
 * also checks the text the operator would have seen.
 */
#include "params/common/PeriodTexts.h"
#include "params/common/PeriodTimes.h"
#include "params/common/TypedChecks.h"
#include "support/ScriptedPrompter.h"

#include <QtTest>

using namespace pabx;

// What the period tables and the rate table take as typed times and whole numbers, and how a
// time travels.
class PeriodTimesTest : public QObject {
    Q_OBJECT

private slots:
    void typedTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wire"); // empty: refused
        QTest::newRow("four digits") << "0700"
                                     << "0700";
        QTest::newRow("with a colon") << "07:00"
                                      << "0700";
        // The wire form writes the hour and the minute each as two hexadecimal digits, so 7:30
        // becomes 07 and 1E (30).
        QTest::newRow("one-digit hour") << "7:30"
                                        << "071E";
        // 23:59 traces to 17 (23) and 3B (59), the largest time that is accepted.
        QTest::newRow("last minute of the day") << "2359"
                                                << "173B";
        QTest::newRow("midnight") << "0000"
                                  << "0000";
        // Hours run from 0 to 23 and minutes from 0 to 59, so 24:00 and 12:60 are refused. Only
        // four digits are accepted, with or without a colon after a one- or two-digit hour.
        QTest::newRow("hour 24") << "2400" << QString();
        QTest::newRow("minute 60") << "12:60" << QString();
        QTest::newRow("three digits") << "730" << QString();
        QTest::newRow("five digits") << "07300" << QString();
        QTest::newRow("letters") << "ab:cd" << QString();
        QTest::newRow("one-digit minute") << "7:3" << QString();
        QTest::newRow("dot") << "07.30" << QString();
    }
    void typedTimes() {
        QFETCH(QString, text);
        QFETCH(QString, wire);
        test::ScriptedPrompter prompter;
        const std::optional<ClockTime> time = typedTime(text);
        // A refused time compares as an empty string, which is how the data rows mark a refusal.
        QCOMPARE(time ? timeToWire(*time) : QString(), wire);
        // Each refusal shows the time-format message exactly once, and an accepted time shows
        // nothing.
        QCOMPARE(prompter.texts(), wire.isEmpty() ? QStringList{PeriodText::TimeFormat} : QStringList());
    }

    void wireTimes_data() {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("shown"); // empty: not a time
        QTest::newRow("evening") << "161E"
                                 << "22:30";
        QTest::newRow("morning") << "0700"
                                 << "07:00";
        // Lower-case hexadecimal is read as well: 0a and 0b give 10:11.
        QTest::newRow("lower case") << "0a0b"
                                    << "10:11";
        QTest::newRow("not hexadecimal") << "1G00" << QString();
        QTest::newRow("short") << "161" << QString();
    }
    void wireTimes() {
        QFETCH(QString, pairs);
        QFETCH(QString, shown);
        // Anything other than four hexadecimal digits yields no time, which is compared here as an
        // empty string.
        QCOMPARE(timeFromWire(pairs).value_or(QString()), shown);
    }

    void periodLabels() {
        const QStringList labels = {"1",    "2",    "3",    "4",    "5",    "6",
                                    "周六", "周六", "周六", "周日", "周日", "周日"};
        for (int period = 0; period < PeriodCount; ++period)
            QCOMPARE(periodLabel(period), labels[period]);
        // The twelve labels are checked by index; index 12 lies past them and yields an empty
        // label.
        QCOMPARE(periodLabel(12), QString());
    }

    void wholeNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("percentSign");
        QTest::addColumn<int>("value"); // -1: refused
        QTest::newRow("in range") << "30" << false << 30;
        QTest::newRow("top") << "100" << false << 100;
        QTest::newRow("above") << "101" << false << -1;
        // The trailing percent sign is taken only when the caller allows it, so the same text 30%
        // is refused in the next row.
        QTest::newRow("percent sign") << "30%" << true << 30;
        QTest::newRow("percent sign not taken") << "30%" << false << -1;
        QTest::newRow("fraction") << "12.5" << false << -1;
        QTest::newRow("leading number only") << "12abc" << false << -1;
        QTest::newRow("negative") << "-1" << false << -1;
        QTest::newRow("empty") << "" << true << -1;
        // A number too large for an int is refused rather than wrapped.
        QTest::newRow("too long for a number") << "99999999999" << false << -1;
    }
    void wholeNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, percentSign);
        QFETCH(int, value);
        test::ScriptedPrompter prompter;
        // The range is 0 to 100 inclusive, and value_or(-1) maps a refusal to the -1 that the data
        // rows expect.
        QCOMPARE(typedWholeNumber(text, 0, 100, percentSign).value_or(-1), value);
        // Every refusal shows the same 0-to-100 range message, whatever its cause.
        QCOMPARE(prompter.texts(),
                 value < 0 ? QStringList{QStringLiteral("参数只能在0到100之间")} : QStringList());
    }
};

QTEST_MAIN(PeriodTimesTest)
#include "tst_PeriodTimes.moc"
