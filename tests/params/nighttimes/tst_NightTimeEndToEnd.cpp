/*
 * Runs the night-service view against the switch simulator over the console's own link, with a
 * temporary installation and database behind it. init builds the parts in dependency order: the
 * simulator, then the NightTimes model with its report handlers on the link, then a panel showing
 * NightTimeView. Typed times travel to the simulated switch and come back as reports that update
 * both the store and the grid. An extract then rereads what the switch holds and overwrites local
 * changes.
 */
#include "SimNightTimes.h"
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/SimulatedSwitch.h"
#include "params/ViewPanel.h"
#include "params/common/PeriodTexts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "params/nighttimes/NightTimeStore.h"
#include "params/nighttimes/NightTimeView.h"
#include "params/nighttimes/NightTimes.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;

// The night-service view against the switch simulator over the console's own link: typed times
// come back as the switch's reports, an extract restores what the switch holds.
class NightTimeEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    // Owns the simulator and the link that both the view and the report handlers use.
    std::unique_ptr<test::SimulatedSwitch> sw;
    // The simulator's night-time store, read directly so tests can check what the switch itself
    // holds.
    std::shared_ptr<sim::SimNightTimes> switchTimes;
    std::unique_ptr<NightTimes> times;
    std::unique_ptr<test::ViewPanel> screen;
    test::ScriptedPrompter prompter;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        sw = std::make_unique<test::SimulatedSwitch>(installation->path());
        switchTimes = sim::installNightTimes(sw->simulator);
        times = std::make_unique<NightTimes>(switchDb());
        // Without these handlers, the switch's replies would never reach the store or the grid.
        times->registerHandlers(sw->link.handlers);
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) {
                return std::make_unique<NightTimeView>(panel, *times, sw->link.link);
            },
            QSize(1200, 600));
        QVERIFY(screen->open());
    }
    void cleanup() {
        // Destroyed in reverse order of creation, so the screen goes before the times and link it
        // was built from, and the simulator goes before its installation.
        screen.reset();
        times.reset();
        switchTimes.reset();
        sw.reset();
        installation.reset();
    }

    void editAndExtract() {
        // Row 1 is period 0, and type enters the text in a cell and commits it. "2230" and "7:00"
        // are both accepted forms.
        screen->type(1, NightTimeView::BeginColumn, QStringLiteral("2230"));
        screen->type(1, NightTimeView::EndColumn, QStringLiteral("7:00"));
        screen->type(9, NightTimeView::BeginColumn, QStringLiteral("18:00"));
        // Lets the simulator answer, so the reports have arrived before anything is checked.
        sw->settle();
        // The switch holds "161E" for the typed 22:30, while the grid shows the normalised "22:30"
        // and "07:00".
        QCOMPARE(switchTimes->time(0, true), QStringLiteral("161E"));
        QCOMPARE(switchTimes->time(0, false), QStringLiteral("0700"));
        QCOMPARE(grid().text(1, 2), QStringLiteral("22:30"));
        QCOMPARE(grid().text(1, 3), QStringLiteral("07:00"));
        // Row 9 is period 8, so index 8 in the store carries the time reported back.
        QCOMPARE(loadNightTimes(switchDb()).at(8).begin, QStringLiteral("18:00"));

        // Sending an empty time clears it: the switch holds "FFFF" and the cell shows a single
        // blank.
        screen->type(9, NightTimeView::BeginColumn, QString());
        sw->settle();
        QCOMPARE(switchTimes->time(8, true), QStringLiteral("FFFF"));
        QCOMPARE(grid().text(9, 2), QStringLiteral(" "));

        // Writes a local value that differs from the switch. Showing the view again then rebuilds
        // the grid from the store, so any later "22:30" can only have come from the extract.
        QVERIFY(storeNightTime(switchDb(), 0, true, QStringLiteral("01:00")));
        panel().showView(View::NightTimes);
        panel().clickButton(1);
        sw->settle();
        QCOMPARE(loadNightTimes(switchDb()).at(0).begin, QStringLiteral("22:30"));
        // Every period's cells must have left the pending mark, showing that the switch answered
        // for all twelve.
        for (int row = 1; row <= 12; ++row)
            QVERIFY(grid().text(row, 2) != PeriodText::Pending && grid().text(row, 3) != PeriodText::Pending);
        QCOMPARE(grid().text(1, 2), QStringLiteral("22:30"));
    }
};

QTEST_MAIN(NightTimeEndToEndTest)
#include "tst_NightTimeEndToEnd.moc"
