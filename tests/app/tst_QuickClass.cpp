/*
 * Tests the quick class entry. parseQuickClass splits a typed answer into extension numbers of a
 * given length followed by a single class digit, or returns an empty optional when the answer
 * doesn't fit. RunQuickClass asks for that answer through the prompter and hands one line per
 * accepted extension to the callback it is given. The answers test runs inside a temporary
 * installation, with a ScriptedPrompter that supplies the typed answer and records every message
 * shown. The last test checks the layout of the prompt text.
 */
#include "app/AppTexts.h"
#include "app/QuickClass.h"
#include "params/extensions/ExtTexts.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QtTest>

using namespace pabx;

// QTest columns and QFETCH can only hold types known to the meta-type system, so both optionals
// are declared here.
Q_DECLARE_METATYPE(std::optional<QuickClassOrder>)
Q_DECLARE_METATYPE(std::optional<QString>)

class QuickClassTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("length");
        QTest::addColumn<std::optional<QuickClassOrder>>("order");
        // An empty optional is the expected result of every rejected answer below.
        const std::optional<QuickClassOrder> error;
        // With length 4, "80083" gives the number 8008 and leaves exactly one digit, 3, as the
        // class.
        QTest::newRow("one extension") << "80083" << 4 << std::optional(QuickClassOrder{{"8008"}, "3"});
        QTest::newRow("four extensions")
            << "80018002800380041" << 4
            << std::optional(QuickClassOrder{{"8001", "8002", "8003", "8004"}, "1"});
        // "8008" divides evenly into numbers and leaves no class digit; "800831" leaves two digits
        // after 8008; both are refused.
        QTest::newRow("no class (remainder 0)") << "8008" << 4 << error;
        QTest::newRow("remainder 2") << "800831" << 4 << error;
        // A lone digit gives a class but no number, and that is refused too.
        QTest::newRow("class only") << "3" << 4 << error;
        QTest::newRow("number length 0") << "80083" << 0 << error;
        // With length 1 every digit but the last is a number: "123" gives 1 and 2, with class 3.
        QTest::newRow("number length 1") << "123" << 1 << std::optional(QuickClassOrder{{"1", "2"}, "3"});
        // The rows accept classes 1 and 3 and refuse 0 and 9.
        QTest::newRow("class 9") << "80089" << 4 << error;
        QTest::newRow("class 0") << "80080" << 4 << error;
        QTest::newRow("class not a digit") << "8008x" << 4 << error;
    }
    void parse() {
        QFETCH(QString, answer);
        QFETCH(int, length);
        QFETCH(std::optional<QuickClassOrder>, order);
        // The whole optional is compared, so a wrong number list or a wrong class fails the row,
        // not just a wrong accept/reject decision.
        QCOMPARE(parseQuickClass(answer, length), order);
    }

    void answers_data() {
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("messages");
        // Surrounding spaces are ignored. Each sent line is CC2203, then the four-digit code of
        // the number (0008 for 8008 here), then the class as two digits (03).
        QTest::newRow("one") << std::optional<QString>(" 80083 ") << QStringList{"CC2203000803"}
                             << QStringList();
        QTest::newRow("four") << std::optional<QString>("80018002800380041")
                              << QStringList{"CC2203000101", "CC2203000201", "CC2203000301", "CC2203000401"}
                              << QStringList();
        QTest::newRow("malformed") << std::optional<QString>("8008") << QStringList()
                                   << QStringList{AppText::QuickClassInputError};
        // The 12 digits split into 8008, 7777 and 8009, with class 2. Only 7777 is unknown, so the
        // other two are still sent and one NumberUnknown message is shown.
        QTest::newRow("unknown number among known")
            << std::optional<QString>("800877778009"
                                      "2")
            << QStringList{"CC2203000802", "CC2203000902"} << QStringList{ExtText::NumberUnknown};
        // An empty answer sends nothing and shows nothing, just as a cancelled input does.
        QTest::newRow("empty") << std::optional<QString>("") << QStringList() << QStringList();
        QTest::newRow("cancelled") << std::optional<QString>() << QStringList() << QStringList();
    }
    void answers() {
        QFETCH(std::optional<QString>, typed);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, messages);
        // The installation and the prompter must outlive RunQuickClass, which reads the queued
        // answer from the prompter.
        test::TempInstallation installation;
        test::ScriptedPrompter prompter;
        prompter.typed.enqueue(typed);
        QStringList lines;
        // The number length is 4. The callback collects each line instead of sending it and
        // returns true for every line.
        RunQuickClass(4, [&](const QString& line) {
            lines << line;
            return true;
        });
        QCOMPARE(prompter.inputs.first().title, AppText::QuickClassTitle);
        QCOMPARE(lines, sent);
        QCOMPARE(prompter.texts(), messages);
        // A malformed answer is reported with no icon at all.
        if (messages.value(0) == AppText::QuickClassInputError)
            QCOMPARE(prompter.messages.first().icon, MsgIcon::None);
    }

    void promptHasItsEmptyLines() {
        // The prompt must keep nine lines, with blank lines at positions 1 and 4. Its last line
        // shows the same four-extension answer as the "four extensions" parse row.
        const QStringList lines = AppText::QuickClassPrompt.split('\n');
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[8], QStringLiteral("     则输入80018002800380041"));
    }
};

QTEST_MAIN(QuickClassTest)
#include "tst_QuickClass.moc"
