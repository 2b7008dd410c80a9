/*
 * Checks the extension directory and the number-to-port lookups built on the switch database of a
 * temporary installation. A helper rewrites an extension's code and info by port before the
 * directory is loaded. The lookup tests vary the number of ports in use through app state and
 * record prompts with a scripted prompter. The grade-by-number test captures sent lines with a
 * lambda. The peer-command test checks that translation reports its problem in the result and
 * never prompts.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtLookup.h"
#include "params/extensions/ExtTexts.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QSqlQuery>
#include <QtTest>

using namespace pabx;

namespace {
// Updates code and info for one port using bound values; a null `QVariant` stores NULL.
void setExtension(int port, const QVariant& code, const QVariant& info) {
    QSqlQuery query(switchDb());
    query.prepare(QStringLiteral("UPDATE InsideExt SET CsCode = ?, CsInfo = ? WHERE CsIndex = ?"));
    query.addBindValue(code);
    query.addBindValue(info);
    query.addBindValue(port);
    QVERIFY(query.exec());
}
} // namespace

class ExtLookupTest : public QObject {
    Q_OBJECT
private slots:
    // Default port count for each test; the lookup tests lower it after their installation exists.
    void init() { appState().ExtPortCount = 512; }

    void directoryHoldsEveryPort() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        // Stored code and info carry surrounding blanks and must come back trimmed. NULL info
        // reads as an empty string.
        setExtension(3, QStringLiteral(" 8123 "), QStringLiteral(" 前台 "));
        setExtension(4, QStringLiteral("8004"), QVariant());
        ExtDirectory directory;
        LoadExtDirectory(directory, switchDb());
        QCOMPARE(directory.size(), 512);
        QCOMPARE(directory.code(0), QStringLiteral("8000"));
        QCOMPARE(directory.code(3), QStringLiteral("8123"));
        QCOMPARE(directory.info(3), QStringLiteral("前台"));
        QCOMPARE(directory.info(4), QString());
        // Ports outside 0 to 511 read as empty, yet a code set at port 600 can be read back.
        QCOMPARE(directory.code(512), QString());
        QCOMPARE(directory.code(-1), QString());
        directory.setCode(600, QStringLiteral("9600"));
        QCOMPARE(directory.code(600), QStringLiteral("9600"));
    }

    void lookup_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("blank");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("message");
        // The result is the port of the number after trimming. A blank number gives 255 for
        // dialogs and 65535 for the wire, and -1 with a message means refused.
        QTest::newRow("found") << "8005" << BlankPort::Dialog << 5 << "";
        QTest::newRow("blanks around") << " 8005 " << BlankPort::Dialog << 5 << "";
        QTest::newRow("blank, dialogs") << "  " << BlankPort::Dialog << 255 << "";
        QTest::newRow("blank, wire") << "" << BlankPort::Wire << 65535 << "";
        QTest::newRow("unknown") << "9999" << BlankPort::Dialog << -1 << ExtText::NumberUnknown;
        // `%` and `_` match literally, not as SQL wildcards, so "80%" and "800_" are unknown.
        QTest::newRow("not a pattern") << "80%" << BlankPort::Dialog << -1 << ExtText::NumberUnknown;
        QTest::newRow("single wildcard") << "800_" << BlankPort::Wire << -1 << ExtText::NumberUnknown;
        // 8010 exists but lies beyond the 10 ports in use; the message ends with that count.
        QTest::newRow("beyond the ports in use")
            << "8010" << BlankPort::Dialog << -1 << ExtText::NumberBeyondPorts + "10";
    }
    void lookup() {
        QFETCH(QString, number);
        QFETCH(int, blank);
        QFETCH(int, port);
        QFETCH(QString, message);
        test::TempInstallation installation;
        // Only ports 0 to 9 count as in use for these rows.
        appState().ExtPortCount = 10;
        test::ScriptedPrompter prompter;
        QCOMPARE(LookupExtPort(number, blank), port);
        // Success shows no prompt, and a refusal shows exactly one, with the information icon.
        QCOMPARE(prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(prompter.messages.first().icon, MsgIcon::Information);
    }

    void gradeByNumber() {
        test::TempInstallation installation;
        test::ScriptedPrompter prompter;
        QStringList sent;
        // Records each line and reports it as confirmed, so only the lookup can make the call
        // fail.
        const ConfirmedSend send = [&](const QString& line) {
            sent << line;
            return true;
        };
        // 8300 resolves to port 300, sent as `012C` followed by grade 03.
        QVERIFY(SetGradeByNumber(QStringLiteral("8300"), QStringLiteral("3"), send));
        QCOMPARE(sent, QStringList{"CC2203012C03"});
        QVERIFY(!SetGradeByNumber(QStringLiteral("7777"), QStringLiteral("3"), send));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(prompter.texts(), QStringList{ExtText::NumberUnknown});
    }

    void numberToPort_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("problem");
        // The peer's four-byte number field (e.g. `8005FFFF`) is replaced by the two-byte port
        // (`0005`); wake-up keeps its trailing bytes `071E01`.
        QTest::newRow("grade") << "CC22038005FFFF03"
                               << "CC2203000503"
                               << "";
        QTest::newRow("wake-up") << "CC22188005FFFF071E01"
                                 << "CC22180005071E01"
                                 << "";
        QTest::newRow("do not disturb") << "CC22288300FFFF01"
                                        << "CC2228012C01"
                                        << "";
        // A seven-digit number does not resolve and is reported as unknown.
        QTest::newRow("seven digits") << "CC22039000001F02"
                                      << "" << ExtText::NumberUnknown;
        // An all-FF number is passed through as port `FFFF`.
        QTest::newRow("blank number") << "CC2203FFFFFFFF03"
                                      << "CC2203FFFF03"
                                      << "";
        QTest::newRow("unknown number") << "CC22037777FFFF03"
                                        << "" << ExtText::NumberUnknown;
        // A different item, a different type or a short line yields no command and no problem.
        QTest::newRow("other item") << "CC22078005FFFF01"
                                    << ""
                                    << "";
        QTest::newRow("other type") << "CC12038005FFFF03"
                                    << ""
                                    << "";
        QTest::newRow("short") << "CC22038005"
                               << ""
                               << "";
    }
    // The forwarding peer's commands are translated inside the receive tick: nothing is shown,
    // the problem comes back for the caller to report.
    void numberToPort() {
        QFETCH(QString, line);
        QFETCH(QString, result);
        QFETCH(QString, problem);
        test::TempInstallation installation;
        test::ScriptedPrompter prompter;
        // The problem comes back in the result and no prompt is recorded.
        const PeerCommand command = NumberToPortCommand(line);
        QCOMPARE(command.command, result);
        QCOMPARE(command.problem, problem);
        QVERIFY(prompter.messages.isEmpty());
    }
};

QTEST_MAIN(ExtLookupTest)
#include "tst_ExtLookup.moc"
