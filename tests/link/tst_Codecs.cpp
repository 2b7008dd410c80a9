/*
 * Checks the link codecs and input validators against fixed expectations. `codecs_data` builds one
 * table row per call, each pairing a codec's formatted result with the text it must give. Failed
 * parses show as "<error>", and `codecs` compares each pair. `checks_data` and `checks` drive
 * `CheckRange` and `CheckLength` with a `ScriptedPrompter` that records any message box, so each
 * row also fixes the exact prompt text. A separate test pins `TimeStamp` to a fake clock.
 */
#include "link/Codecs.h"
#include "link/Validation.h"
#include "support/FakeClock.h"
#include "support/ScriptedPrompter.h"

#include <QtTest>

using namespace pabx;

namespace {
Money money(const char* text) {
    return *Money::fromText(QString::fromLatin1(text));
}
// Maps a failed decode (`nullopt`) to the same "<error>" marker the hex and decimal lambdas use,
// so all failures compare as one string.
QString orError(const std::optional<QString>& text) {
    return text.value_or(QStringLiteral("<error>"));
}
} // namespace

class CodecsTest : public QObject {
    Q_OBJECT
private slots:
    // Every codec as one table: the codec, its input and the text it must give.
    void codecs_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Each row computes its codec result while the table is built, so a failing codec shows up
        // under that row's name.
        const auto row = [](const char* name, const QString& actual, const char* expected) {
            QTest::newRow(name) << actual << QString::fromUtf8(expected);
        };
        const auto hex = [](const char* text) {
            const std::optional<qint32> v = HexValue(QString::fromLatin1(text));
            return v ? QString::number(*v) : QStringLiteral("<error>");
        };
        row("HexValue 1A", hex("1A"), "26");
        row("HexValue lower case", hex("ff"), "255");
        row("HexValue FFFF", hex("FFFF"), "65535");
        // Eight hex digits fill 32 bits, so FFFFFFFF comes back as the signed value -1.
        row("HexValue eight digits", hex("FFFFFFFF"), "-1");
        row("HexValue empty", hex(""), "<error>");
        row("HexValue not hex", hex("1G"), "<error>");
        row("HexValue sign", hex("-1"), "<error>");
        row("HexValue prefix", hex("0x1"), "<error>");
        const auto decimal = [](const char* text) {
            const std::optional<int> v = DecimalValue(QString::fromLatin1(text));
            return v ? QString::number(*v) : QStringLiteral("<error>");
        };
        row("DecimalValue", decimal("0042"), "42");
        row("DecimalValue empty", decimal(""), "<error>");
        row("DecimalValue blank inside", decimal("4 2"), "<error>");
        row("DecimalValue sign", decimal("-1"), "<error>");
        row("DecimalValue hex letter", decimal("1A"), "<error>");
        // Eleven digits are more than an int can hold, and the parse must report failure instead
        // of wrapping.
        row("DecimalValue too wide", decimal("99999999999"), "<error>");
        row("Hex2 0", Hex2(0), "00");
        row("Hex2 5", Hex2(5), "05");
        row("Hex2 16", Hex2(16), "10");
        row("Hex2 255", Hex2(255), "FF");
        // `Hex2` gives at least two digits but never cuts a wider value: 300 is 0x12C. A negative
        // value prints as its 32-bit two's complement.
        row("Hex2 wide kept whole", Hex2(300), "12C");
        row("Hex2 negative", Hex2(-1), "FFFFFFFF");
        row("Hex2 negative 2", Hex2(-2), "FFFFFFFE");
        row("Hex4 26", Hex4(26), "001A");
        row("Hex4 wide kept whole", Hex4(70000), "11170");
        row("PadLeft", PadLeft("7", 3, '0'), "007");
        row("PadLeft longer unchanged", PadLeft("12345", 3, '0'), "12345");
        row("PadRight", PadRight("123", 8, 'F'), "123FFFFF");
        row("StripFill", StripFill("123FFFFF"), "123");
        // An all-fill input gives a single blank, not an empty string. Only upper-case F counts as
        // fill.
        row("StripFill all fill", StripFill("FFFF"), " ");
        row("StripFill lower f stays", StripFill("12fF"), "12f");
        // The dial signs map to wire digits and back: * as B and # as C. Lower-case b and c are
        // not translated back.
        row("DialToWire", DialToWire("*12#"), "B12C");
        row("WireToDial", WireToDial("B12C"), "*12#");
        row("WireToDial lower case stays", WireToDial("b12c"), "b12c");
        // Layout shown by these rows: a sign byte (01 when negative), four hex digits of whole
        // units, then two hex digits of cents. 1234.56 becomes 04D2 and 38, that is 1234 and 56.
        // For 1.239 the cents are cut to 23 (0x17), not rounded.
        row("MoneyToHex", MoneyToHex(money("1234.56")), "0004D238");
        row("MoneyToHex negative", MoneyToHex(money("-0.5")), "01000032");
        row("MoneyToHex zero", MoneyToHex(money("0")), "00000000");
        row("MoneyToHex cents truncated", MoneyToHex(money("1.239")), "00000117");
        row("MoneyToHex 255.99", MoneyToHex(money("255.99")), "0000FF63");
        row("MoneyToHex 256", MoneyToHex(money("256")), "00010000");
        row("HexToMoney", orError(HexToMoney("0004D238")), "1234.56");
        row("HexToMoney negative", orError(HexToMoney("01000032")), "-0.50");
        row("HexToMoney one cent digit", orError(HexToMoney("00000005")), "0.05");
        row("HexToMoney malformed", orError(HexToMoney("00G0")), "<error>");
        // A fee is two hex digits of units and two of cents: 12.05 is 0C and 05, and 0132 decodes
        // as 1 and 0x32 = 50, giving 1.50.
        row("FeeToHex", FeeToHex(money("0.10")), "000A");
        row("FeeToHex 12.05", FeeToHex(money("12.05")), "0C05");
        row("FeeFromHex", FormatMoney(*FeeFromHex("0C05")), "12.05");
        row("FeeFromHex 0132", FormatMoney(*FeeFromHex("0132")), "1.50");
        // The hours and minutes bytes are hex: 07 and 1E give 7:30. FFFF marks an unset time and
        // shows as "-".
        row("cnvPABXWakeTime", cnvPABXWakeTime("071E"), "7:30");
        row("cnvPABXWakeTime midnight", cnvPABXWakeTime("0000"), "0:00");
        row("cnvPABXWakeTime unset", cnvPABXWakeTime("FFFF"), "-");
        row("SecondsToHms", SecondsToHms(3725), "01:02:05");
        row("SecondsToHms zero", SecondsToHms(0), "00:00:00");
        // The hours field grows past two digits instead of wrapping: 360000 s is 100 hours.
        row("SecondsToHms 100 hours", SecondsToHms(360000), "100:00:00");
        row("FormatMoney", FormatMoney(3.5), "3.50");
        row("FormatMoney negative", FormatMoney(money("-1.005")), "-1.01");
    }
    void codecs() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void timeStampShowsTimeOfDayAndTickDigits() {
        test::FakeClock clock;
        // The tick digits come from the fractional part of the clock's seconds (12.042 gives 042).
        // The time of day comes separately from the clock's date-time.
        clock.setNow(12.042);
        clock.setDateTime(QDateTime(QDate(2026, 1, 2), QTime(13, 5, 42)));
        QCOMPARE(TimeStamp(clock), QStringLiteral("13:05:42 042"));
    }

    void checks_data() {
        QTest::addColumn<bool>("isRange");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // Each message is the exact prompt text the check must raise.
        QTest::addColumn<QString>("message"); // empty: passes
        // Range checks read the leading number and stop at the first non-digit, so "12abc" is 12.
        QTest::newRow("range leading number") << true << "12abc" << 0 << 20 << "";
        QTest::newRow("range empty is 0") << true << "" << 1 << 9 << "参数只能在1到9之间";
        QTest::newRow("range above") << true << "21" << 0 << 20 << "参数只能在0到20之间";
        // Blanks are skipped, so " 1 5" reads as 15.
        QTest::newRow("range blanks skipped") << true << " 1 5" << 0 << 20 << "";
        // Halves round to even: 20.5 becomes 20 and passes, but 21.5 becomes 22 and fails a
        // maximum of 21.
        QTest::newRow("range half to even down") << true << "20.5" << 0 << 20 << "";
        QTest::newRow("range half to even up") << true << "21.5" << 0 << 21 << "参数只能在0到21之间";
        QTest::newRow("range negative") << true << "-1" << 0 << 9 << "参数只能在0到9之间";
        QTest::newRow("length inside") << false << "12345678" << 1 << 8 << "";
        QTest::newRow("length nine of eight") << false << "123456789" << 1 << 8 << "该字符个数只能在1到8之间";
        // Length is counted in characters, so the two CJK characters count as 2 even though they
        // take more bytes in UTF-8.
        QTest::newRow("length counts characters") << false << "话单" << 0 << 2 << "";
    }
    void checks() {
        QFETCH(bool, isRange);
        QFETCH(QString, text);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, message);
        // The prompter must exist before the check runs so that it captures the prompt. It records
        // every box, so the comparison below also proves no extra prompt appeared.
        test::ScriptedPrompter prompter;
        const bool passed =
            isRange ? CheckRange(text, minimum, maximum) : CheckLength(text, minimum, maximum);
        // A check passes exactly when the row expects no message.
        QCOMPARE(passed, message.isEmpty());
        QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(prompter.messages.first().icon, MsgIcon::Information);
    }
};

QTEST_MAIN(CodecsTest)
#include "tst_Codecs.moc"
