/*
 * Tests the backup tool's start check and its window. launchTokenAccepted must accept only a
 * single argument equal to BackupToolLaunchToken, with leading blanks allowed. The built program,
 * run as a child process on the offscreen platform, must exit with code 1 when started without the
 * token. The window tests build frmBackupRestore on a temporary installation with FakeFileChooser
 * and ScriptedPrompter. They check the captions and grouping of its buttons, then click buttons to
 * see each one disabled while its dialog is open and enabled again afterwards.
 */
#include "FakeFileChooser.h"
#include "core/Databases.h"
#include "core/LaunchToken.h"
#include "dbsafe/DbsafeTexts.h"
#include "dbsafe/LaunchCheck.h"
#include "dbsafe/frmBackupRestore.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"
#include "support/TestFiles.h"

#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace pabx;
using namespace pabx::test;

class BackupRestoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void launchToken_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("missing") << QStringList() << false;
        QTest::newRow("wrong") << QStringList{"612061206120612062"} << false;
        // Each of these rows differs from the right token by one character or by one extra
        // argument.
        QTest::newRow("one digit short") << QStringList{BackupToolLaunchToken.chopped(1)} << false;
        QTest::newRow("followed by more") << QStringList{BackupToolLaunchToken, "x"} << false;
        QTest::newRow("with a blank after it") << QStringList{BackupToolLaunchToken + " "} << false;
        QTest::newRow("right") << QStringList{BackupToolLaunchToken} << true;
        // Leading blanks are skipped, but a trailing blank is not.
        QTest::newRow("right, after leading blanks") << QStringList{"  " + BackupToolLaunchToken} << true;
    }
    void launchToken() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QCOMPARE(launchTokenAccepted(arguments), accepted);
    }

    // Started without the token the program ends at once; with it, it stays with its window.
    void theProgramRunsOnlyWithTheToken_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("runs");
        QTest::newRow("no argument") << QStringList() << false;
        QTest::newRow("wrong") << QStringList{"123"} << false;
        QTest::newRow("the token") << QStringList{BackupToolLaunchToken} << true;
    }
    void theProgramRunsOnlyWithTheToken() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, runs);
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window open without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        tool.setProcessEnvironment(environment);
        // DBSAFE_PROGRAM names the built tool, which gets the row's arguments unchanged.
        tool.start(DBSAFE_PROGRAM, arguments);
        QVERIFY(tool.waitForStarted());
        if (!runs) {
            // Without the token the program must end by itself within 5 seconds, with exit code 1.
            QVERIFY(tool.waitForFinished(5000));
            QCOMPARE(tool.exitCode(), 1);
            return;
        }
        // With the token it is still running after 500 ms, taken as waiting in its window, and it
        // is then killed.
        QVERIFY(!tool.waitForFinished(500));
        tool.kill();
        tool.waitForFinished();
    }

    void layout() {
        TempInstallation installation;
        FakeFileChooser files;
        frmBackupRestore window(installation.path(), &files);
        QCOMPARE(window.windowTitle(), DbsafeText::Caption);
        const QList<QGroupBox*> groups = window.findChildren<QGroupBox*>();
        // There are exactly two groups, backup first, and the ticket backup and parameter restore
        // buttons sit in the matching ones.
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0)->title(), DbsafeText::BackupGroup);
        QCOMPARE(groups.at(1)->title(), DbsafeText::RestoreGroup);
        QCOMPARE(window.cmdBackupBill()->parent(), groups.at(0));
        QCOMPARE(window.cmdRestoreSwitch()->parent(), groups.at(1));
        const QList<std::pair<QPushButton*, QString>> captions{
            {window.cmdBackupBill(), DbsafeText::TicketButton},
            {window.cmdBackupSwitch(), DbsafeText::ParameterButton},
            {window.cmdRestoreBill(), DbsafeText::TicketButton},
            {window.cmdRestoreSwitch(), DbsafeText::ParameterButton},
            {window.cmdRepair(), DbsafeText::RepairButton}};
        for (const auto& [button, caption] : captions)
            QCOMPARE(button->text(), caption);
        // The status label starts empty.
        QVERIFY(window.Label1()->text().isEmpty());
    }

    // Each button is disabled while its operation runs and enabled again after it, also when the
    // dialog was cancelled or the operation failed.
    void buttonsAreDisabledWhileTheirOperationRuns_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("chooses"); // a file is chosen (else the dialog is cancelled)
        QTest::newRow("backup, cancelled") << 0 << false;
        QTest::newRow("backup of the parameters") << 1 << true;
        QTest::newRow("restore, cancelled") << 2 << false;
        QTest::newRow("restore of a file that is no database") << 3 << true;
    }
    void buttonsAreDisabledWhileTheirOperationRuns() {
        QFETCH(int, index);
        QFETCH(bool, chooses);
        TempInstallation installation;
        closeDatabases();
        writeFile(installation.file("notes.mdb"), "no database");
        FakeFileChooser files;
        ScriptedPrompter prompter;
        frmBackupRestore window(installation.path(), &files);
        QPushButton* button = QList<QPushButton*>{window.cmdBackupBill(), window.cmdBackupSwitch(),
                                                  window.cmdRestoreBill(), window.cmdRestoreSwitch()}
                                  .at(index);
        bool enabledWhileOpen = true;
        // Runs while the dialog is open and records whether the clicked button was enabled at that
        // moment.
        files.whileOpen = [&] {
            enabledWhileOpen = button->isEnabled();
        };
        if (chooses)
            files.answers.enqueue(installation.file(index < 2 ? "copy.mdb" : "notes.mdb"));
        button->click();
        QVERIFY(!enabledWhileOpen);
        QVERIFY(button->isEnabled());
        // A cancelled dialog shows no message, and a chosen file gives exactly one.
        QCOMPARE(prompter.messages.size(), chooses ? 1 : 0);
        // The parameter backup succeeds and leaves the final status text in Label1.
        if (index == 1) {
            QCOMPARE(prompter.lastText(), DbsafeText::Parameter::BackupDone);
            QCOMPARE(window.Label1()->text(), DbsafeText::AllDone);
        }
    }

    void repairCompactsBothAndReportsOnce() {
        TempInstallation installation;
        closeDatabases();
        FakeFileChooser files;
        ScriptedPrompter prompter;
        frmBackupRestore window(installation.path(), &files);
        // Repair compacts both databases without opening a dialog, and only one message reports
        // the result.
        window.cmdRepair()->click();
        QVERIFY(window.cmdRepair()->isEnabled());
        QCOMPARE(prompter.texts(), QStringList{DbsafeText::CompactDone});
        QCOMPARE(window.Label1()->text(), DbsafeText::AllDone);
        QVERIFY(files.proposed.isEmpty() && files.folders.isEmpty()); // no dialog
    }
};

QTEST_MAIN(BackupRestoreWindowTest)
#include "tst_BackupRestoreWindow.moc"
