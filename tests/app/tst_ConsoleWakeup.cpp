/*
 * Tests, through a full Console started on a temporary installation, the wake-up service and the
 * parameter verification at start. Each test gets a fresh installation in init; cleanup clears the
 * global operator and removes the installation. The tests drive the console from outside: they
 * call the message handler registered for type "81" directly, and they call the link's markAlive
 * and linkTick in place of real traffic. shownWindow finds the dialogs the console opens as
 * separate top-level windows, and the tests check that the main window is disabled while each one
 * is open.
 */
#include "app/CommandIds.h"
#include "app/Console.h"
#include "app/frmMain.h"
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "link/MessageHandlers.h"
#include "link/SwitchLink.h"
#include "operators/CurrentOperator.h"
#include "params/verification/frmCheckParameter.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"
#include "wakeup/WakeAlarmBar.h"
#include "wakeup/frmQuickWakeup.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace pabx;

namespace {
// Returns the first visible top-level widget of the given type, or null when none is shown.
template <typename Window> Window* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}
} // namespace

// The console wires the wake-up service (type 81, command 5015, the announcement of failures)
// and the verification at start (opened by the link supervision when the option is on).
class ConsoleWakeupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        // The installation reports its own error text if it could not be built, so the failure
        // says why.
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        closeDatabases(); // the console opens them itself
    }
    void cleanup() {
        currentOperator() = {};
        installation.reset();
    }

    // The wake-up result handler is called directly with a raw message. The failure is announced
    // in the alarm bar, whose text names the extension, and not with a message box.
    void failedWakeUpIsAnnouncedAndTheWindowHoldsTheMainWindow() {
        test::ScriptedPrompter prompter;
        Console console(installation->path());
        QVERIFY(console.start());
        auto* alarms = console.window().findChild<WakeAlarmBar*>();
        QVERIFY(alarms);
        QVERIFY(alarms->isHidden());
        // The console registers its handlers by message type on start, so the "81" handler must be
        // found once start has succeeded.
        const MessageHandler* wakeResults = console.handlers().find(QStringLiteral("81"));
        QVERIFY(wakeResults);
        (*wakeResults)(QStringLiteral("CC81020005071E00"));
        QVERIFY(!alarms->isHidden());
        QVERIFY(alarms->text().contains(QStringLiteral("分机8005")));
        QVERIFY(prompter.messages.isEmpty()); // no box inside the receive tick

        console.window().ExecuteCommand(Command::QuickWakeup); // the operator holds 快速叫醒
        auto* wakeup = shownWindow<frmQuickWakeup>();
        QVERIFY(wakeup);
        // While the quick wake-up dialog is open the main window is disabled, and closing the
        // dialog re-enables it.
        QVERIFY(!console.window().isEnabled());
        QCOMPARE(wakeup->grdWakeRecord->model()->rowCount(), 1);
        wakeup->close();
        QVERIFY(console.window().isEnabled());
        // Acknowledging hides the bar again; the bar stays shown until this click.
        alarms->acknowledgeButton()->click();
        QVERIFY(alarms->isHidden());
    }

    // The option is written before the Console is built so that start reads it. start alone opens
    // no verification; the first tick after markAlive, the link's first up transition, does. A
    // later tick while the link stays up does not open it again.
    void verificationOpensOnTheFirstUpTransitionWhenOn() {
        SaveClass(installation->path()).writeLong(LongSlot::VerifyAtStart, 1);
        test::ScriptedPrompter prompter;
        Console console(installation->path());
        QVERIFY(console.start());
        QVERIFY(!shownWindow<frmCheckParameter>());
        console.link().markAlive();
        console.link().linkTick();
        auto* verification = shownWindow<frmCheckParameter>();
        QVERIFY(verification);
        QVERIFY(!console.window().isEnabled());
        // The verification's timer is running while the dialog is open.
        QVERIFY(verification->Timer1->isActive());
        verification->cmdOK->click();
        QVERIFY(!verification->isVisible());
        QVERIFY(console.window().isEnabled());
        console.link().linkTick();
        QVERIFY(!shownWindow<frmCheckParameter>());
    }
};

QTEST_MAIN(ConsoleWakeupTest)
#include "tst_ConsoleWakeup.moc"
