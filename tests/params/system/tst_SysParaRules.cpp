/*
 * Tests the rules the system parameter view applies before anything is sent: SysParaCommitLine
 * turns typed text for a grid row into a command line or a message, SysParaClickLine turns a
 * double-click on a shown value into the line for the next value, and SysParaUploadLine turns a
 * stored value into its download line. A scripted prompter records the messages shown during each
 * call. The last test checks the shape of the parameter table all three draw on.
 */
#include "params/FakeExtensionPorts.h"
#include "params/grid/ParamTexts.h"
#include "params/system/SysParaCodec.h"
#include "support/ScriptedPrompter.h"

#include <QtTest>

using namespace pabx;

namespace {
// Text compared when no line comes back; the <nothing> rows in the data use the same text.
const QString None = QStringLiteral("<nothing>");
QString orNone(const std::optional<QString>& line) {
    return line.value_or(None);
}
} // namespace

// What the system parameter view sends for typed text, a click, and a stored value.
class SysParaRulesTest : public QObject {
    Q_OBJECT
private slots:
    // (grid row, typed text) -> the line sent, or nothing and the message shown.
    void commit_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // Rows default to no message; a message means the line was refused with exactly that one
        // prompt.
        const auto row = [](const char* name, int gridRow, const char* typed, const char* line,
                            const QString& message = {}) {
            QTest::newRow(name) << gridRow << QString::fromUtf8(typed) << QString::fromUtf8(line) << message;
        };
        const QString noMessage;
        const auto range = [](int low, int high) {
            return QStringLiteral("参数只能在%1到%2之间").arg(low).arg(high);
        };
        const auto length = [](int low, int high) {
            return QStringLiteral("该字符个数只能在%1到%2之间").arg(low).arg(high);
        };
        // Grid row 2 is index 1, code 03; 12 fails the multiple-of-8 rule, while 0 passes it and
        // then fails the 8 to 512 range.
        row("ports not a multiple of 8", 2, "12", "<nothing>", ParamText::ExtCountNotMultiple);
        row("ports 0 is a multiple but out of range", 2, "0", "<nothing>", range(8, 512));
        row("ports 520 out of range", 2, "520", "<nothing>", range(8, 512));
        row("ports 512", 2, "512", "CC12030200");
        row("ports 8", 2, "8", "CC12030008");
        row("accounts not a multiple of 16", 3, "24", "<nothing>", ParamText::AccountCountNotMultiple);
        row("accounts 256", 3, "256", "CC12040100");
        row("accounts 272 out of range", 3, "272", "<nothing>", range(16, 256));
        row("trunks 32", 4, "32", "CC12050020");
        row("trunks 1 out of range", 4, "1", "<nothing>", range(2, 32));
        row("row 5 in range", 5, "4", "CC120604");
        row("row 5 out of range", 5, "5", "<nothing>", range(1, 4));
        row("number length 7", 6, "7", "CC120707");
        // An empty D2 entry goes out as FF, and a single digit is padded with F, as F1.
        row("row 8 empty", 8, "", "CC1209FF");
        row("row 8 one digit", 8, "1", "CC1209F1");
        row("row 8 two digits", 8, "12", "CC120912");
        row("row 8 too long", 8, "123", "<nothing>", length(0, 2));
        row("N2 upper bound", 12, "50", "CC121332");
        row("N2 above", 16, "51", "<nothing>", range(1, 50));
        // Only the leading number counts and 12.5 rounds to 12, both sent as 0C; an empty entry
        // counts as 0 and fails the 1 to 50 range.
        row("N2 leading number", 12, "12abc", "CC12130C");
        row("N2 half rounds to even", 12, "12.5", "CC12130C");
        row("N2 empty counts as 0", 12, "", "<nothing>", range(1, 50));
        row("row 19", 19, "7", "CC122007");
        row("row 20 255", 20, "255", "CC1221FF");
        row("row 20 256", 20, "256", "<nothing>", range(0, 255));
        row("row 29", 29, "1", "CC123001");
        row("row 47", 47, "2", "CC124802");
        row("row 50 below", 50, "29", "<nothing>", range(30, 99));
        row("row 73", 73, "0", "CC127400");
        row("row 87", 87, "7", "CC128807");
        row("row 87 above", 87, "8", "<nothing>", range(0, 7));
        // Dial strings are six digits padded on the left with F, so *12# becomes FFB12C; more than
        // six characters are refused.
        row("dial string", 70, "*12#", "CC1271FFB12C");
        row("dial string empty", 71, "", "CC1272FFFFFF");
        row("dial string six", 72, "123456", "CC1273123456");
        row("dial string seven refused", 72, "1234567", "<nothing>", length(0, 6));
        // Extensions go through the fake directory: 8001 is port 0001, a blank is FFFF, and an
        // unknown number shows that directory's message.
        row("extension", 32, "8001", "CC12330001");
        row("extension blank", 32, "", "CC1233FFFF");
        row("extension unknown", 32, "9999", "<nothing>", test::UnknownNumberMessage);
        row("extension beyond a byte", 82, "8300", "CC1283012C");
        row("row 79 extension", 79, "8001", "CC12800001");
        // Row 79 refuses a blank and number 8300 without any message, although row 82 sends 8300
        // as port 012C.
        row("row 79 blank refused silently", 79, "", "<nothing>");
        row("row 79 port beyond a byte refused silently", 79, "8300", "<nothing>");
        row("row 79 unknown", 79, "9999", "<nothing>", test::UnknownNumberMessage);
        // Read-only rows, a toggle row given text, and row 91 past the 90 parameter rows send
        // nothing and show nothing.
        row("version read-only", 1, "1", "<nothing>");
        row("special number read-only", 7, "1", "<nothing>");
        row("row 10 read-only", 10, "1", "<nothing>");
        row("row 28 read-only", 28, "1", "<nothing>");
        row("row 30 read-only", 30, "8001", "<nothing>");
        row("row 83 read-only", 83, "1", "<nothing>");
        row("toggle takes no text", 17, "1", "<nothing>");
        row("outside the table", 91, "1", "<nothing>");
    }
    void commit() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, message);
        test::ScriptedPrompter prompter;
        // The prompter built just above is expected to record every message the call shows.
        QCOMPARE(orNone(SysParaCommitLine(row, typed, test::fakeExtensionPorts())), line);
        QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(prompter.messages.first().icon, MsgIcon::Information);
    }

    // (grid row, shown text) -> the line a double-click sends at once.
    void click_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        // A toggle sends the opposite of what it shows; a pending toggle is sent as on.
        QTest::newRow("toggle on") << 17 << QStringLiteral("√") << QStringLiteral("CC121800");
        QTest::newRow("toggle off") << 17 << QStringLiteral("-") << QStringLiteral("CC121801");
        QTest::newRow("toggle pending") << 54 << ParamText::Pending << QStringLiteral("CC125501");
        QTest::newRow("last toggle") << 90 << QStringLiteral("√") << QStringLiteral("CC129100");
        // The mode cycles through its three values, and from pending it starts again at the first.
        QTest::newRow("mode auto to day") << 9 << QStringLiteral("智能") << QStringLiteral("CC121001");
        QTest::newRow("mode day to night") << 9 << QStringLiteral("日服") << QStringLiteral("CC121002");
        QTest::newRow("mode night to auto") << 9 << QStringLiteral("夜服") << QStringLiteral("CC121000");
        QTest::newRow("mode pending to auto") << 9 << ParamText::Pending << QStringLiteral("CC121000");
        QTest::newRow("text row") << 2 << QStringLiteral("512") << None;
        QTest::newRow("read-only") << 1 << QStringLiteral("V1.0") << None;
    }
    void click() {
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        QCOMPARE(orNone(SysParaClickLine(row, shown)), line);
    }

    // (CsIndex, stored value) -> the line of the bulk download.
    void upload_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("line");
        const auto row = [](const char* name, int index, const char* stored, const char* line) {
            QTest::newRow(name) << index << QString::fromUtf8(stored) << QString::fromUtf8(line);
        };
        row("N4", 1, "512", "CC12030200");
        row("N4 trunks", 3, "32", "CC12050020");
        row("N2", 4, "4", "CC120604");
        // Stored text is trimmed, so a blank N2 goes out as 00 and " 5 " as F5.
        row("N2 blank", 11, " ", "CC121300");
        row("D2 blank", 7, " ", "CC1209FF");
        row("D2 digit", 7, " 5 ", "CC1209F5");
        row("mode auto", 8, "智能", "CC121000");
        row("mode day", 8, "日服", "CC121001");
        row("mode other", 8, "夜服", "CC121002");
        row("flag on", 16, "√", "CC121801");
        row("flag off", 16, "-", "CC121800");
        row("dial string", 69, " *12# ", "CC1271FFB12C");
        row("extension", 31, "8001", "CC12330001");
        row("extension blank", 31, " ", "CC1233FFFF");
        // Index 78, shown in grid row 79, keeps port 012C in the download although typing 8300
        // there is refused.
        row("row 79 keeps its port beyond a byte", 78, "8300", "CC1280012C");
        row("extension unknown", 31, "9999", "<nothing>");
    }
    void upload() {
        QFETCH(int, index);
        QFETCH(QString, stored);
        QFETCH(QString, line);
        test::ScriptedPrompter prompter;
        QCOMPARE(orNone(SysParaUploadLine(sysParaDefs()[index], stored, test::fakeExtensionPorts())), line);
        // An unresolved value shows exactly one message and yields no line.
        QCOMPARE(prompter.messages.size(), line == None ? 1 : 0);
    }

    // The table's shape: 74 parameters go down in the bulk download and 79 are awaited by a read-all.
    void tableShape() {
        QList<int> bulk;
        int pending = 0;
        for (const SysParaDef& def : sysParaDefs()) {
            if (def.bulk)
                bulk.append(def.csIndex);
            pending += def.pending ? 1 : 0;
        }
        QList<int> expected = {1, 2, 3, 4, 5, 7, 8};
        const auto span = [&](int first, int last) {
            for (int i = first; i <= last; ++i)
                expected.append(i);
        };
        // 7 + 16 + 1 + 12 + 36 + 2 gives the 74 download indices.
        span(11, 26);
        expected.append(28);
        span(31, 42);
        span(46, 81);
        expected << 86 << 87;
        QCOMPARE(bulk, expected);
        QCOMPARE(pending, 79);
        QCOMPARE(sysParaDefs().size(), SysParaCount);
        // Code 91 is the last, in grid row 90; code 92 and header row 0 resolve to nothing.
        QCOMPARE(sysParaByCode(91)->gridRow(), 90);
        QVERIFY(!sysParaByCode(92));
        QVERIFY(!sysParaByGridRow(0));
    }
};

QTEST_GUILESS_MAIN(SysParaRulesTest)
#include "tst_SysParaRules.moc"
