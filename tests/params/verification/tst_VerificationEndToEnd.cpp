/*
 * Runs the verification window at start-up against the switch simulator, over a serial link
 * fixture driven by a fake clock. VerificationLinks is wired to the real system and extension
 * parameter tables, the way the console wires them. The single test runs the default reads plus a
 * write of item 2, lets the pending lines settle, and then checks several things. Port and trunk
 * counts must come from the switch's replies, and the computer's differing extension data must be
 * replaced by the switch's values. The closing pair must be the last traffic, and progress must
 * reach its maximum.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/Codecs.h"
#include "params/ParameterTables.h"
#include "params/TickedSwitch.h"
#include "params/common/ExtDirectory.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtStore.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/ParameterPanel.h"
#include "params/system/SystemParameters.h"
#include "params/verification/frmCheckParameter.h"
#include "support/TempInstallation.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QtTest>

using namespace pabx;

// The verification at start against the switch simulator over the console's own link, wired as
// the console wires it, on a fake clock: the default reads and a write of the wake-up item run
// to the end, the counts come from the switch's replies, and the tables follow the switch.
class VerificationEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    std::unique_ptr<test::LinkFixture> link;
    std::unique_ptr<test::TickedSwitch> pabx;
    std::unique_ptr<SystemParameters> system;
    std::unique_ptr<ExtensionParameters> extensions;
    std::unique_ptr<frmCheckParameter> window;
    QList<bool> holds;

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        // The counts start above the simulator's 256 ports and 16 trunks, so a change shows that
        // the replies set them.
        appState().ExtPortCount = 512;
        appState().TrunkCount = 32;
        LoadExtDirectory();
        link = std::make_unique<test::LinkFixture>(LinkKind::Serial, installation->path());
        sim::SimOptions options;
        options.seed = 5;
        // A fixed seed keeps the simulator's behaviour the same from run to run.
        pabx = std::make_unique<test::TickedSwitch>(*link, options);
        system = std::make_unique<SystemParameters>(link->link, directoryPorts());
        system->registerHandlers(link->handlers);
        extensions = std::make_unique<ExtensionParameters>(extDirectory(), switchDb());
        extensions->registerHandlers(link->handlers);

        VerificationLinks links;
        // Plain commands go out on the link without pacing. Confirmed lines and waits go through
        // the switch's paced sender on the fake clock.
        links.sendCommand = [this](const QString& line) {
            link->link.SendCommand(line);
        };
        links.sendAndConfirm = [this](const QString& line) {
            return pabx->paced.SendAndConfirm(line);
        };
        links.waitSeconds = [this](double seconds) {
            pabx->paced.WaitSeconds(seconds);
        };
        links.systemParametersRead = [this] {
            return system->readComplete();
        };
        // Clearing both the system and the extension marks means completion is judged only on
        // replies to this run.
        links.clearCompletionMarks = [this] {
            system->clearReadComplete();
            extensions->clearReadMarks();
        };
        links.uploadSystemParameters = [this] {
            PacedUpload pacing(pabx->paced);
            system->UploadSysParameter(pacing);
        };
        links.extensionValue = cnvInsideExtColumnFormat;
        // Trunk values are passed through unchanged.
        links.trunkValue = [](int, const QString& stored) {
            return stored;
        };
        links.db = switchDb();
        holds.clear();
        window = std::make_unique<frmCheckParameter>(
            links, frmCheckParameter::Hooks{[this](bool open) { holds << open; },
                                            [this](bool on) {
                                                // The running flag goes straight to the system
                                                // parameters, so the test can read it back during
                                                // the run.
                                                system->setVerificationRunning(on);
                                            }});
    }
    void cleanup() {
        window.reset();
        extensions.reset();
        system.reset();
        pabx.reset();
        link.reset();
        installation.reset();
    }

    void defaultReadsAndAWakeUpWriteRunToTheEnd() {
        // The computer's copy differs from the switch before the run.
        storeExtFields(switchDb(), {{5, {{QStringLiteral("CsCode"), QStringLiteral("9999")}}},
                                    {3,
                                     {{QStringLiteral("CsWakeTime"), QStringLiteral("071E")},
                                      {QStringLiteral("CsWakeType"), QStringLiteral("02")}}}});
        // Ticking the write of item 2 sends extension 3's stored wake-up values, "071E" and "02",
        // to the switch.
        window->chkWrite[2]->setChecked(true);
        window->open();
        QVERIFY(system->verificationRunning());
        window->startVerification();

        // The switch (256 ports, 16 trunks) said how many ports and trunks there are.
        QCOMPARE(appState().ExtPortCount, 256);
        QCOMPARE(appState().TrunkCount, 16);
        const QStringList received = pabx->simulator.receivedLines();
        QCOMPARE(received.mid(received.indexOf("CC0600"), 3),
                 (QStringList{"CC0600", "CC911000", "CC16FFFF"}));
        // The first extension read must follow the system-parameter request, so the reads use the
        // counts from the reply.
        QVERIFY(received.contains(QStringLiteral("CC2000000000FF")));
        QVERIFY(received.contains(QStringLiteral("CC200300000"
                                                 "0FF")));
        QVERIFY(received.contains(QStringLiteral("CC400900000"
                                                 "00F")));
        QVERIFY(received.contains(QStringLiteral("CC404100000"
                                                 "00F")));
        QVERIFY(received.contains(QStringLiteral("CC22180003071E02")));
        QVERIFY(received.contains(QStringLiteral("CC225400FF") + QString(16, QLatin1Char('F'))));
        QVERIFY(received.indexOf(QStringLiteral("CC2000000000FF")) >
                received.indexOf(QStringLiteral("CC16FFFF")));

        // Settle what is still on its way.
        pabx->run(10);
        const QStringList all = pabx->simulator.receivedLines();
        QCOMPARE(all.mid(all.size() - 2), (QStringList{"CC911001", "CC0601"}));
        // The read replaced the code stored on the computer with the switch's code, both in the
        // store and in the directory.
        QCOMPARE(extFieldValue(switchDb(), 5, QStringLiteral("CsCode")).value_or(QString()),
                 QStringLiteral("8005"));
        QCOMPARE(extDirectory().code(5), QStringLiteral("8005"));
        QCOMPARE(pabx->simulator.receivedLines().count(QStringLiteral("CC16FFFF")), 1);
        QVERIFY(system->readComplete());
        QVERIFY(extensions->readFinished(0));
        // Progress ends at its maximum, so every step of the run was counted.
        QCOMPARE(window->pgrReceiptSignal->value(), 1 + 4 + 29 + 4);
        QCOMPARE(window->pgrReceiptSignal->maximum(), 1 + 4 + 29 + 4);
        QVERIFY(!window->isVisible());
        QCOMPARE(holds, (QList<bool>{true, false}));
        QVERIFY(!system->verificationRunning());
    }
};

QTEST_MAIN(VerificationEndToEndTest)
#include "tst_VerificationEndToEnd.moc"
