/*
 * Checks the reply decoders on their own against the fake extension directory: decodeSysSetting
 * turns one type-12 line into at most one stored value with its display text, and decodeSysGroup
 * turns one type-16 group line into its group number and the values it carries. Each data row
 * pairs a line with the expected values, so an empty list asserts that the line is ignored. Group
 * lines are built by groupLine over a field of zeros.
 */
#include "params/FakeExtensionPorts.h"
#include "params/grid/ParamTexts.h"
#include "params/system/SysParaCodec.h"

#include <QtTest>

using namespace pabx;

namespace {

using Values = QList<SysParaValue>;

// When no cell text is given, the cell is expected to show exactly the stored text.
SysParaValue value(int index, const char* stored, const char* cell = nullptr) {
    const QString text = QString::fromUtf8(stored);
    return {index, text, cell ? QString::fromUtf8(cell) : text};
}

// A type-16 line of a group with the given fields placed at their 1-based positions; every other
// character is "0", up to the given length.
QString groupLine(int group, int length, const QList<QPair<int, QString>>& fields) {
    // The prefix CC16F plus the group digit is padded with '0' to the full length, and each field
    // then overwrites characters in place, its 1-based position turned into a 0-based index.
    QString line = QStringLiteral("CC16F%1").arg(group).leftJustified(length, QLatin1Char('0'));
    for (const auto& [position, text] : fields)
        line.replace(position - 1, text.size(), text);
    return line;
}

} // namespace

Q_DECLARE_METATYPE(SysParaValue)

// Type-12 and type-16 replies: what is stored and what the value cell shows, for every kind,
// and what short or malformed lines do (nothing for the field concerned, never a crash).
class SysParaRepliesTest : public QObject {
    Q_OBJECT
private slots:
    void setting_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Values>("expected");
        const auto row = [](const char* name, const char* line, Values expected) {
            QTest::newRow(name) << QString::fromLatin1(line) << expected;
        };
        // The code is the index plus 2: code 03 fills index 1, and the N4 field 0200 is
        // hexadecimal 512.
        row("N4 ports", "CC12030200", {value(1, "512")});
        row("N4 accounts", "CC12040100", {value(2, "256")});
        row("N4 trunks", "CC12050020", {value(3, "32")});
        row("N2", "CC120604", {value(4, "4")});
        // Two-digit values are hex: 0C is 12, lower case is accepted, and characters after the
        // field are ignored.
        row("N2 hexadecimal", "CC12130C", {value(11, "12")});
        row("N2 lower case", "CC12130c", {value(11, "12")});
        row("N2 longer line", "CC12130AXYZ", {value(11, "10")});
        row("D2 blank", "CC1209FF", {value(7, " ")});
        row("D2 digit", "CC1209F5", {value(7, "5")});
        row("mode auto", "CC121000", {value(8, "智能")});
        row("mode day", "CC121001", {value(8, "日服")});
        row("mode night", "CC121002", {value(8, "夜服")});
        // Any mode value other than 00 and 01, such as 09, is expected to read the same as 02.
        row("mode other", "CC121009", {value(8, "夜服")});
        row("flag on", "CC121801", {value(16, "√")});
        row("flag on 9", "CC121809", {value(16, "√")});
        row("flag off", "CC121800", {value(16, "-")});
        // Flag rows: 01 and 09 read as on, while 00 and the letter value 0A read as off.
        row("flag letter", "CC12180A", {value(16, "-")});
        row("D6", "CC1271FFB12C", {value(69, "*12#")});
        row("D6 blank", "CC1271FFFFFF", {value(69, " ")});
        // Ports go through the fake directory: port 01 has number 8001, port 02 has no number and
        // stores an empty string, and FFFF in a four-digit port field stores a blank.
        row("P2", "CC123101", {value(29, "8001")});
        row("P2 port without number", "CC123102", {value(29, "")});
        row("P4", "CC12330001", {value(31, "8001")});
        row("P4 none", "CC1233FFFF", {value(31, " ")});
        row("P4 beyond a byte", "CC1280012C", {value(78, "8300")});
        // A port the directory does not know, here 012D, yields no value at all rather than a
        // blank.
        row("P4 port outside the directory", "CC1233012D", {});
        // Codes 01, 02, 08, 29, 11 and 99 give nothing in a type-12 line, whatever data follows
        // them.
        row("clock date echo", "CC120125010507", {});
        row("clock time echo", "CC1202080509", {});
        row("type-16 only version", "CC1208FC", {});
        row("type-16 only number", "CC122901", {});
        row("no data", "CC121101", {});
        row("unknown code", "CC129901", {});
        // The two code characters must be plain decimal digits; a sign or letters reject the line.
        row("code not decimal", "CC12XY01", {});
        row("code with sign", "CC12+301", {});
        row("malformed N2", "CC1213ZZ", {});
        row("malformed P4", "CC1233ZZZZ", {});
        // A value field shorter than its kind needs, or missing, rejects the line.
        row("short N4", "CC1203020", {});
        row("short N2", "CC12130", {});
        row("no value", "CC1213", {});
        row("no code", "CC12", {});
        row("cut code", "CC121", {});
        row("empty", "", {});
    }
    void setting() {
        QFETCH(QString, line);
        QFETCH(Values, expected);
        const std::optional<SysParaValue> decoded = decodeSysSetting(line, test::fakeExtensionPorts());
        QCOMPARE(decoded ? Values{*decoded} : Values{}, expected);
    }

    void group_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("group");
        QTest::addColumn<Values>("expected");
        // Version characters 7 to 12 read as V1A.2024; ports, accounts and trunks are N4 fields at
        // 27, 31 and 35, the last reading 0020 because 37 and 38 hold 20 after zeros; index 6
        // stores the raw digit C while its cell shows #.
        QTest::newRow("group 1") << groupLine(1, 46,
                                              {{7, "1A2024"},
                                               {27, "0200"},
                                               {31, "0100"},
                                               {37, "20"},
                                               {40, "4"},
                                               {42, "7"},
                                               {43, "FC"},
                                               {45, "F8"}})
                                 << 1 << Values{value(0, "V1A.2024"), value(1, "512"), value(2, "256"),
                                                value(3, "32"),       value(4, "4"),   value(5, "7"),
                                                value(6, "C", "#"),   value(7, "8")};
        // Group 2 carries indices 8 and 11 to 18; a one-character placement such as at 8 fills
        // only the low digit of a two-digit field, so 01 at 7 and 8 gives the day mode.
        QTest::newRow("group 2") << groupLine(2, 28,
                                              {{8, "1"},
                                               {13, "01"},
                                               {15, "0A"},
                                               {17, "32"},
                                               {19, "02"},
                                               {21, "03"},
                                               {24, "1"},
                                               {26, "0"},
                                               {27, "07"}})
                                 << 2 << Values{value(8, "日服"), value(11, "1"), value(12, "10"),
                                                value(13, "50"),  value(14, "2"), value(15, "3"),
                                                value(16, "√"),   value(17, "-"), value(18, "7")};
        // Group 3 carries indices 19 to 28; the first six are two-digit fields 00 to 05 at
        // positions 7 to 17.
        Values group3;
        for (int i = 0; i < 6; ++i)
            group3.append(value(19 + i, QByteArray::number(i).constData()));
        group3 << value(25, "20") << value(26, "1") << value(27, "255") << value(28, "9");
        QTest::newRow("group 3") << groupLine(3, 26,
                                              {{7, "00"},
                                               {9, "01"},
                                               {11, "02"},
                                               {13, "03"},
                                               {15, "04"},
                                               {17, "05"},
                                               {19, "14"},
                                               {21, "01"},
                                               {23, "FF"},
                                               {25, "09"}})
                                 << 3 << group3;
        // Positions 19 to 46 hold seven zero port fields, each expected as 8000; indices 43 and 45
        // do not come from this group.
        QTest::newRow("group 4 ports and bytes")
            << groupLine(
                   4, 70,
                   {{7, "0001"}, {11, "FFFF"}, {15, "012C"}, {48, "1"}, {53, "FF"}, {57, "1E"}, {70, "1"}})
                   .replace(18, 28, QStringLiteral("0000").repeated(7))
            << 4 << Values{value(31, "8001"), value(32, " "),    value(33, "8300"), value(34, "8000"),
                           value(35, "8000"), value(36, "8000"), value(37, "8000"), value(38, "8000"),
                           value(39, "8000"), value(40, "8000"), value(41, "√"),    value(42, "-"),
                           value(44, " "),    value(46, "30"),   value(47, "0"),    value(48, "0"),
                           value(49, "0"),    value(50, "0"),    value(51, "0"),    value(52, "√")};
        QTest::newRow("group 6 dial strings")
            << groupLine(6, 26, {{7, "FFB12C"}, {13, "FFFFFF"}, {19, "123456"}, {25, "FF"}}) << 6
            << Values{value(69, "*12#"), value(70, " "), value(71, "123456"), value(72, "255")};
        QTest::newRow("group 8") << groupLine(8, 22, {{15, "07"}, {18, "1"}, {20, "0"}, {22, "5"}}) << 8
                                 << Values{value(86, "7"), value(87, "√"), value(88, "-"), value(89, "√")};
        // Length 29 cuts the ports field at 27 to three characters, so only the version is decoded
        // and later fields are simply absent.
        QTest::newRow("short group 1 keeps the fields present")
            << groupLine(1, 29, {{7, "010002"}, {27, "020"}}) << 1 << Values{value(0, "V01.0002")};
        // A malformed field drops only its own value; index 89 reads as off because position 22
        // keeps its zero.
        QTest::newRow("malformed field skipped alone")
            << groupLine(8, 22, {{15, "ZZ"}, {18, "1"}}) << 8
            << Values{value(87, "√"), value(88, "-"), value(89, "-")};
        QTest::newRow("group 8 without fields") << QStringLiteral("CC16F8") << 8 << Values{};
        // Group digits 9 and 0, a missing digit and a type-12 line all report group 0 with no
        // values.
        QTest::newRow("group 9 ignored") << groupLine(9, 30, {}) << 0 << Values{};
        QTest::newRow("group 0 ignored") << groupLine(0, 30, {}) << 0 << Values{};
        QTest::newRow("no group digit") << QStringLiteral("CC16F") << 0 << Values{};
        QTest::newRow("not a group line") << QStringLiteral("CC12030200") << 0 << Values{};
    }
    void group() {
        QFETCH(QString, line);
        QFETCH(int, group);
        QFETCH(Values, expected);
        const SysParaGroup decoded = decodeSysGroup(line, test::fakeExtensionPorts());
        QCOMPARE(decoded.group, group);
        QCOMPARE(decoded.values, expected);
    }
};

QTEST_GUILESS_MAIN(SysParaRepliesTest)
#include "tst_SysParaReplies.moc"
