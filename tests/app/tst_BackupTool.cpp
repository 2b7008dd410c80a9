/*
 * Tests for finding and launching the backup tool named in corp.ini. Each test writes a
 * GBK-encoded corp.ini into a temporary program directory, and sometimes a file under the tool's
 * name there or in the console's folder. It then calls RunBackupTool with a starter callback that
 * records or refuses the launch and an end callback that counts how often the console would close.
 * A ScriptedPrompter captures the question and any message so the outcome can be read afterwards.
 * The resolve rows pin the rule that a name must stay inside the program directory. The last test
 * starts a real shell script through startDetachedProgram to check how arguments and environment
 * arrive.
 */
#include "app/AppTexts.h"
#include "app/BackupTool.h"
#include "core/CorpIni.h"
#include "core/Gbk.h"
#include "core/LaunchToken.h"
#include "support/ScriptedPrompter.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

namespace {
// Writes a one-section, one-key corp.ini with CRLF line endings, encoded by toGbk, so the tool
// name is read back through the same decoding path the console uses.
void writeCorpIni(const QString& dir, const QString& tool) {
    test::writeFile(dir + "/corp.ini", toGbk(QStringLiteral("[配置]\r\n数据修复工具=%1\r\n").arg(tool)));
}

// One recorded call of the starter callback, holding its four arguments so they can be compared
// after RunBackupTool returns.
struct Launch {
    QString program;
    QStringList arguments;
    QString workingDirectory;
    QStringList environment;
};

// The console's own folder in these tests: no tool lies there unless a test puts one.
const QString NoConsoleFolder = QStringLiteral("/nonexistent/console");
} // namespace

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(pabx::MsgAnswer)

class BackupToolTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the token's form: exactly 18 characters, each a digit.
    void launchTokenIs18Digits() {
        QCOMPARE(BackupToolLaunchToken.size(), 18);
        for (QChar c : BackupToolLaunchToken)
            QVERIFY(c.isDigit());
    }

    // The path column is relative to the directory, and an empty optional means resolveBackupTool
    // must refuse the name. "tools/../dbsafe" normalises back inside and is accepted.
    // "tools/../../x" only leaves after normalisation, which shows the check runs on the cleaned
    // path. "." and "" resolve to the directory itself and are refused.
    void resolve_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("path"); // relative to the directory
        QTest::newRow("plain") << "dbsafe" << std::optional<QString>("dbsafe");
        QTest::newRow("subfolder") << "tools/dbsafe" << std::optional<QString>("tools/dbsafe");
        QTest::newRow("back in again") << "tools/../dbsafe" << std::optional<QString>("dbsafe");
        QTest::newRow("parent") << "../dbsafe" << std::optional<QString>();
        QTest::newRow("out through a subfolder") << "tools/../../x" << std::optional<QString>();
        QTest::newRow("absolute") << "/bin/sh" << std::optional<QString>();
        QTest::newRow("the directory itself") << "." << std::optional<QString>();
        QTest::newRow("empty") << "" << std::optional<QString>();
    }
    // No file is created under /opt/pabx, so these rows test the name rules alone.
    void resolve() {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, path);
        const QString dir = QStringLiteral("/opt/pabx");
        const std::optional<QString> resolved = resolveBackupTool(dir, name);
        // An accepted row expects the directory joined with the relative path, e.g. "tools/dbsafe"
        // gives "/opt/pabx/tools/dbsafe".
        QCOMPARE(resolved, path ? std::optional<QString>(dir + "/" + *path) : std::nullopt);
    }

    // No answer is queued, and the test still expects a launch, so the prompter's reply with an
    // empty queue lets the tool start.
    void startsTheToolWithTheTokenThenEnds() {
        QTemporaryDir dir;
        writeCorpIni(dir.path(), "dbsafe");
        test::writeFile(dir.filePath("dbsafe"), "tool");
        test::ScriptedPrompter prompter;
        QList<Launch> launches;
        int ended = 0;
        // The starter returns true to report a successful start. The end callback stands for
        // closing the console.
        RunBackupTool(
            dir.path(), NoConsoleFolder,
            [&](const QString& program, const QStringList& arguments, const QString& workingDirectory,
                const QStringList& environment) {
                launches.append({program, arguments, workingDirectory, environment});
                return true;
            },
            [&] { ++ended; });
        // Only the question is shown, with the backup title and Yes/No buttons; a successful start
        // adds no further message.
        QCOMPARE(prompter.texts(), QStringList{AppText::BackupQuestion});
        QCOMPARE(prompter.messages.first().title, AppText::BackupTitle);
        QCOMPARE(prompter.messages.first().buttons, MsgButtons::YesNo);
        QCOMPARE(launches.size(), 1);
        QCOMPARE(launches.first().program, dir.filePath("dbsafe"));
        QCOMPARE(launches.first().arguments, QStringList{BackupToolLaunchToken});
        QCOMPARE(launches.first().workingDirectory, dir.path());
        // The tool takes only the token: the program directory goes to it through the environment.
        QCOMPARE(launches.first().environment, QStringList{"PABX_HOME=" + dir.path()});
        // The end callback runs once, and only after the starter reported success.
        QCOMPARE(ended, 1);
    }

    // A console started on another program directory (--home, PABX_HOME) finds the tool beside
    // its own program; one in the program directory comes first.
    void findsTheToolBesideTheConsole_data() {
        // inDirectory and besideConsole say where a tool file exists; started names the folder
        // whose path the starter must receive.
        QTest::addColumn<bool>("inDirectory");
        QTest::addColumn<bool>("besideConsole");
        QTest::addColumn<QString>("started"); // "home" or "console"
        QTest::newRow("only beside the console") << false << true << "console";
        QTest::newRow("in both") << true << true << "home";
        // When neither folder holds the file, the program directory's path is still handed to the
        // starter; whether the file exists is left to the start itself.
        QTest::newRow("in neither: the directory's name") << false << false << "home";
    }
    void findsTheToolBesideTheConsole() {
        QFETCH(bool, inDirectory);
        QFETCH(bool, besideConsole);
        QFETCH(QString, started);
        // Only home receives corp.ini, so the name is always read from the program directory even
        // when the file is found beside the console.
        QTemporaryDir home;
        QTemporaryDir console;
        writeCorpIni(home.path(), "dbsafe");
        if (inDirectory)
            test::writeFile(home.filePath("dbsafe"), "tool");
        if (besideConsole)
            test::writeFile(console.filePath("dbsafe"), "tool");
        test::ScriptedPrompter prompter;
        QStringList programs;
        RunBackupTool(
            home.path(), console.path(),
            [&](const QString& program, const QStringList&, const QString&, const QStringList&) {
                programs << program;
                return true;
            },
            [] {});
        // Exactly one launch is expected, from the folder chosen by the started column.
        QCOMPARE(programs, QStringList{(started == "home" ? home : console).filePath("dbsafe")});
    }

    // The message column is a code: empty means no message after the question, "not started"
    // stands for the not-started text built from the resolved path, and anything else is the
    // literal last text expected.
    void refusals_data() {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("message");
        QTest::newRow("answered No") << MsgAnswer::No << "dbsafe" << true << "";
        // "../../bin/rm" leaves the directory, so it is refused before any start, and the message
        // quotes the name as written in corp.ini.
        QTest::newRow("leaves the directory")
            << MsgAnswer::Yes << "../../bin/rm" << true << AppText::backupToolOutside("../../bin/rm");
        // Here the starter itself returns false, so the refusal comes after the launch attempt.
        QTest::newRow("does not start") << MsgAnswer::Yes << "dbsafe" << false << "not started";
    }
    void refusals() {
        QFETCH(MsgAnswer, answer);
        QFETCH(QString, tool);
        QFETCH(bool, starts);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeCorpIni(dir.path(), tool);
        test::ScriptedPrompter prompter;
        prompter.answers.enqueue(answer);
        int started = 0;
        int ended = 0;
        RunBackupTool(
            dir.path(), NoConsoleFolder,
            [&](const QString&, const QStringList&, const QString&, const QStringList&) {
                ++started;
                return starts;
            },
            [&] { ++ended; });
        // The console is never ended in any refusal: it only ends after a successful start.
        QCOMPARE(ended, 0);
        if (message.isEmpty()) {
            // Answered No: only the question was shown, and the starter was never called.
            QCOMPARE(prompter.messages.size(), 1);
            QCOMPARE(started, 0);
        } else if (message == "not started") {
            // The not-started message names the full resolved path, not the name from corp.ini.
            QCOMPARE(prompter.lastText(), AppText::backupToolNotStarted(dir.filePath("dbsafe")));
        } else {
            QCOMPARE(prompter.lastText(), message);
            // A name that leaves the directory never reaches the starter.
            QCOMPARE(started, 0);
        }
    }

    // The script writes its argument count, each argument and PABX_HOME, each followed by "|",
    // into a file named args beside itself, so one token argument gives "1|<token>|/srv/pabx|".
    void realToolReceivesTheTokenAsItsOnlyArgument() {
        QTemporaryDir dir;
        const QString tool = dir.filePath("dbsafe");
        // Arguments are handed over without a shell: a token with blanks or quotes would stay one.
        test::writeFile(
            tool, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" \"$PABX_HOME\" > \"$(dirname \"$0\")/args\"\n");
        // Owner execute permission is needed, or the start would fail before the script runs.
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(startDetachedProgram(tool, {BackupToolLaunchToken}, dir.path(), {"PABX_HOME=/srv/pabx"}));
        // QTRY_COMPARE polls because the detached process writes its file at some point after the
        // call returns.
        QTRY_COMPARE(test::readFile(dir.filePath("args")),
                     ("1|" + BackupToolLaunchToken + "|/srv/pabx|").toUtf8());
        // A program that does not exist makes startDetachedProgram return false rather than report
        // a start.
        QVERIFY(!startDetachedProgram(dir.filePath("missing"), {BackupToolLaunchToken}, dir.path(), {}));
    }
};

QTEST_MAIN(BackupToolTest)
#include "tst_BackupTool.moc"
