/*
 * Starts a complete Console on a temporary installation and grants the current operator the
 * firmware-upgrade and voice-download rights. It then runs the two transfer commands through the
 * main window, while ModalCloser records and closes each window that opens. The titles, the lines
 * queued for the switch and the absence of prompts are checked.
 */
#include "app/CommandIds.h"
#include "app/Console.h"
#include "app/ModalCloser.h"
#include "app/frmMain.h"
#include "core/Databases.h"
#include "link/MessageHandlers.h"
#include "link/SwitchLink.h"
#include "operators/CurrentOperator.h"
#include "operators/Rights.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"
#include "transfer/TransferTexts.h"

#include <QtTest>

using namespace pabx;

// Commands 5020 and 5019 of the running console open the two transfer windows.
class TransferCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void commandsOpenTheTransferWindows() {
        test::TempInstallation installation;
        QVERIFY2(installation.ok(), qPrintable(installation.error()));
        closeDatabases(); // the console opens them itself
        test::ScriptedPrompter prompter;
        Console console(installation.path());
        QVERIFY(console.start());
        // The rights are granted after start, on the operator the running console reads.
        currentOperator().rights.insert(Right::FirmwareUpgrade, true);
        currentOperator().rights.insert(Right::VoiceDownload, true);
        QVERIFY(console.handlers().find(QStringLiteral("03")));
        test::ModalCloser closer;

        console.window().ExecuteCommand(Command::FirmwareUpgrade);
        // Emptying the queue between the two commands leaves only the lines queued by the voice
        // window for the check below.
        console.link().ClearSendQueue();
        console.window().ExecuteCommand(Command::VoiceDownload);

        QCOMPARE(closer.titles, (QStringList{TransferText::UpgradeCaption, TransferText::VoiceCaption}));
        // "CC0907" before every command, then the stored prompt choice as a click sends it
        QCOMPARE(console.link().queuedLines(), (QStringList{"CC0907", "CC124400"}));
        QVERIFY(prompter.messages.isEmpty());
        // currentOperator is shared state, so it is reset to keep the granted rights out of other
        // tests.
        currentOperator() = {};
    }
};

QTEST_MAIN(TransferCommandsTest)
#include "tst_TransferCommands.moc"
