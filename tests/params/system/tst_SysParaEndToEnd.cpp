/*
 * Runs the system parameter view, its SystemParameters model and a seeded switch simulator
 * together over a serial link fixture in a temporary installation. Each test acts on the panel,
 * then exchange() carries the queued command lines to the simulator and runs clock, simulator and
 * link receiver in rounds, so replies reach the handlers the parameters registered, which then
 * update database and grid. The test object is also the download's pacing, so each pause in an
 * upload runs an exchange.
 */
#include "SimOptions.h"
#include "SimSystemParameters.h"
#include "SwitchSimulator.h"
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/FakeExtensionPorts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/SimLinkEndpoint.h"
#include "params/system/SysParaStore.h"
#include "params/system/SysParaView.h"
#include "params/system/SystemParameters.h"
#include "support/LinkFixture.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;

namespace {

// Returns a marker when there is no value, so an absent record never compares equal to any real
// stored text, not even an empty one.
QString stored(int index) {
    return sysParaValue(switchDb(), index).value_or(QStringLiteral("<none>"));
}

} // namespace

// The system parameter view against the switch simulator over the console's own link: a read-all
// fills database and grid, an edit changes them only once the switch has answered, the download
// reaches the switch's table.
class SysParaEndToEndTest : public QObject, public UploadPacing {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    std::unique_ptr<test::LinkFixture> link;
    std::unique_ptr<sim::SwitchSimulator> simulator;
    std::unique_ptr<test::SimLinkEndpoint> endpoint;
    std::unique_ptr<SystemParameters> parameters;
    std::unique_ptr<ParameterPanel> panel;
    test::ScriptedPrompter prompter;

    // Carries every queued line to the switch and every reply back through the receive ticks.
    void exchange() {
        // Each sent line goes to the simulator as Latin-1 bytes with a trailing carriage return.
        for (const QString& line : link->sent())
            simulator->receive(endpoint.get(), line.toLatin1() + '\r');
        // One received line per tick; the switch answers a read-all with eight, one after another
        // on its wire.
        for (int tick = 0; tick < 16; ++tick) {
            // Within a round, time advances first, then the simulator emits, then the link reads
            // what has arrived.
            link->clock->advance(0.05);
            simulator->tick();
            link->link.receiveTick();
        }
    }
    // Puts the cursor on the row's value column, opens the editor and commits with Return, the
    // same path an operator's typing takes; the QVERIFY ends the helper if that row opens no
    // editor.
    void type(int row, const QString& text) {
        panel->grid().setCursor(row, SysParaView::ValueColumn);
        panel->beginEdit();
        QVERIFY(panel->editorVisible());
        panel->editor().setText(text);
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
    }
    FlexGrid& grid() { return panel->grid(); }

public:
    // The download's pauses let the link run, as the real waits do.
    void WaitSeconds(double) override { exchange(); }
    void ShowProgress(int) override {}
    void SetProgressBarValue() override {}
    void HideProgress() override {}

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        link = std::make_unique<test::LinkFixture>(LinkKind::Serial, installation->path());
        sim::SimOptions options;
        options.seed = 7;
        simulator = std::make_unique<sim::SwitchSimulator>(options);
        sim::installReplyTables(*simulator);
        endpoint = std::make_unique<test::SimLinkEndpoint>(link->transport);
        simulator->attach(endpoint.get());
        parameters = std::make_unique<SystemParameters>(link->link, test::fakeExtensionPorts());
        parameters->registerHandlers(link->handlers);
        panel = std::make_unique<ParameterPanel>();
        // The view sends through the fixture's link, paces its download through this test object
        // and gets an empty time-sync callback.
        panel->addView(std::make_unique<SysParaView>(*panel, *parameters, link->link, *this, [] {}));
        panel->resize(1200, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        panel->showView(View::SystemParameters);
    }
    void cleanup() {
        // The panel goes first because its view holds references to the parameters and the link;
        // the installation's directory goes last.
        panel.reset();
        parameters.reset();
        simulator.reset();
        endpoint.reset();
        link.reset();
        installation.reset();
    }

    void readAllFillsDatabaseAndGrid() {
        // The local value is set first so the test can see the switch's reply overwrite it; the
        // simulator's answer for this flag is expected as off.
        QVERIFY(storeSysParaValue(switchDb(), 16, QStringLiteral("√")));
        parameters->clearReadComplete();
        panel->clickButton(SysParaView::ReadAllButton);
        // Right after the click, before any reply, the cells already show the pending marker.
        QCOMPARE(grid().text(2, 2), ParamText::Pending);
        exchange();
        QVERIFY(parameters->readComplete());
        QCOMPARE(grid().text(1, 2), QStringLiteral("V12.0815"));
        QCOMPARE(grid().text(2, 2), QStringLiteral("256"));
        QCOMPARE(grid().text(4, 2), QStringLiteral("16"));
        QCOMPARE(grid().text(7, 2), QStringLiteral("#"));
        QCOMPARE(grid().text(9, 2), QStringLiteral("智能"));
        QCOMPARE(stored(16), QStringLiteral("-"));
        // Row 0 is the header, so every parameter row from 1 on must have left the pending state;
        // the failure message names the row.
        for (int r = 1; r < grid().rows(); ++r)
            QVERIFY2(grid().text(r, 2) != ParamText::Pending, qPrintable(QString::number(r)));
        QCOMPARE(appState().TrunkCount, 16);
    }

    void editTakesEffectOnlyWithTheSwitchsReply() {
        const QString before = stored(11);
        type(12, QStringLiteral("12"));
        // The edit only queues the line: grid row 12 is index 11, sent as code 13 with 12 written
        // as hex 0C.
        QCOMPARE(link->link.queuedLines(), QStringList{QStringLiteral("CC12130C")});
        QCOMPARE(stored(11), before);
        QCOMPARE(grid().text(12, 2), before);
        exchange();
        QCOMPARE(simulator->receivedLines().last(), QStringLiteral("CC12130C"));
        QCOMPARE(stored(11), QStringLiteral("12"));
        QCOMPARE(grid().text(12, 2), QStringLiteral("12"));
    }

    void unconfirmedEditChangesNothing() {
        const QString before = stored(12);
        // A silent simulator takes the line but never answers, so neither the database nor the
        // cell may change.
        simulator->setSilent(true);
        type(13, QStringLiteral("7"));
        exchange();
        QCOMPARE(simulator->receivedLines().last(), QStringLiteral("CC121407"));
        QCOMPARE(stored(12), before);
        QCOMPARE(grid().text(13, 2), before);
    }

    void toggleRoundTrip() {
        const QString before = grid().text(17, 2);
        panel->grid().setCursor(17, SysParaView::ValueColumn);
        // A double-click on a toggle row sends at once with no editor; the exchange brings the
        // switch's answer back.
        panel->beginEdit();
        exchange();
        QVERIFY(grid().text(17, 2) != before);
        QCOMPARE(stored(16), grid().text(17, 2));
    }

    void downloadReachesTheSwitch() {
        QVERIFY(storeSysParaValue(switchDb(), 16, QStringLiteral("√")));
        QVERIFY(storeSysParaValue(switchDb(), 69, QStringLiteral("*9")));
        panel->clickButton(SysParaView::UploadButton);
        exchange();
        // A new simulator is built for each test, so all 74 received lines are the download
        // itself.
        QCOMPARE(simulator->receivedLines().size(), 74);
        // Read back from the switch: what went down comes up again.
        panel->clickButton(SysParaView::ReadAllButton);
        exchange();
        QCOMPARE(stored(16), QStringLiteral("√"));
        QCOMPARE(stored(69), QStringLiteral("*9"));
        QCOMPARE(grid().text(70, 2), QStringLiteral("*9"));
    }
};

QTEST_MAIN(SysParaEndToEndTest)
#include "tst_SysParaEndToEnd.moc"
