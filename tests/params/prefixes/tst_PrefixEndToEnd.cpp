/*
 * Drives the prefix list view through a simulated switch, so every command travels the console's
 * link, the simulator answers, and the answers return through the handlers the prefix lists
 * register. Each test builds a fresh temporary installation, switch, lists and view in init, and
 * cleanup tears them down in reverse order. The one test sends a number and an entry out to the
 * switch. It then checks that an extract of all lists overwrites local drift with the switch's
 * contents, and that a clear empties both sides.
 */
#include "SimPrefixLists.h"
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/SimulatedSwitch.h"
#include "params/ViewPanel.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "params/prefixes/PrefixListStore.h"
#include "params/prefixes/PrefixLists.h"
#include "params/prefixes/PrefixTexts.h"
#include "params/prefixes/PrefixView.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;

// The prefix list view against the switch simulator over the console's own link: numbers and
// entries reach the switch and come back, an extract leaves the console with what the switch
// holds, a clear empties both.
class PrefixEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    // The simulated switch is built on the installation's path and owns the link the prefix lists
    // send over.
    std::unique_ptr<test::SimulatedSwitch> sw;
    // Shared with the simulator, this lets the test read what the switch itself holds, apart from
    // the console's database.
    std::shared_ptr<sim::SimPrefixLists> switchLists;
    std::unique_ptr<PrefixLists> lists;
    std::unique_ptr<test::ViewPanel> screen;
    test::ScriptedPrompter prompter;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }
    // Picks a list by choosing its name from the kind button's menu; the kind number indexes
    // PrefixText::KindNames.
    void choose(int kind) { panel().chooseMenuEntry(PrefixView::KindButton, PrefixText::KindNames[kind]); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        sw = std::make_unique<test::SimulatedSwitch>(installation->path());
        switchLists = sim::installPrefixLists(sw->simulator);
        // The lists send over the simulated link and store into switchDb. Registering their
        // handlers on the same link is what routes the switch's reports back; without it nothing
        // would be stored or shown.
        lists = std::make_unique<PrefixLists>(sw->link.link, switchDb());
        lists->registerHandlers(sw->link.handlers);
        // The panel creates the view on demand, and the view keeps a reference to *lists, which
        // must therefore outlive it.
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) { return std::make_unique<PrefixView>(panel, *lists); },
            QSize(600, 600));
        QVERIFY(screen->open());
    }
    void cleanup() {
        // Teardown runs opposite to setup: the view goes before the lists it references, and the
        // lists before the switch whose link they use.
        screen.reset();
        lists.reset();
        switchLists.reset();
        sw.reset();
        installation.reset();
    }

    void editExtractAndClear() {
        choose(2);
        prompter.typed.enqueue(QStringLiteral("8001"));
        panel().clickButton(PrefixView::KindButton);
        prompter.typed.enqueue(QStringLiteral("114"));
        panel().clickButton(PrefixView::KindButton);
        QCOMPARE(grid().rows(), 1); // nothing shown before the switch reports it
        // settle lets the simulator answer and its reports arrive; only then are the numbers
        // stored and shown.
        sw->settle();
        QCOMPARE(switchLists->numbers(2), (QStringList{"8001", "114"}));
        QCOMPARE(loadNumbers(switchDb(), 2), (QStringList{"8001", "114"}));
        QCOMPARE(grid().text(2, 1), QStringLiteral("114"));

        choose(PrefixKind::Blacklist);
        // Grid row 3 is blacklist entry 3, which the switch and loadEntries both hold at
        // zero-based position 2.
        screen->type(3, PrefixView::NumberColumn, QStringLiteral("95555"));
        sw->settle();
        QCOMPARE(switchLists->entry(PrefixKind::Blacklist, 2), QStringLiteral("95555"));
        QCOMPARE(loadEntries(switchDb(), PrefixKind::Blacklist).at(2).number, QStringLiteral("95555"));
        QCOMPARE(grid().text(3, 1), QStringLiteral("95555"));

        // The computer's copy drifted from the switch; an extract of all lists restores it.
        QVERIFY(addNumber(switchDb(), 0, QStringLiteral("0571")));
        QVERIFY(setEntry(switchDb(), PrefixKind::Abbreviated, 7, QStringLiteral("1")));
        QVERIFY(setEntry(switchDb(), PrefixKind::Blacklist, 3, QStringLiteral(" ")));
        // Extract all replaces every local list with what the switch reports. The added kind 0
        // number disappears, abbreviated entry 7 (position 6) is empty again, and blacklist entry
        // 3 is back to 95555, while kind 2 keeps both numbers.
        panel().clickButton(PrefixView::ExtractAllButton);
        sw->settle();
        QVERIFY(loadNumbers(switchDb(), 0).isEmpty());
        QCOMPARE(loadNumbers(switchDb(), 2), (QStringList{"8001", "114"}));
        QCOMPARE(loadEntries(switchDb(), PrefixKind::Abbreviated).at(6).number, EmptyEntry);
        QCOMPARE(loadEntries(switchDb(), PrefixKind::Blacklist).at(2).number, QStringLiteral("95555"));
        QCOMPARE(grid().text(3, 1), QStringLiteral("95555"));

        choose(2);
        // Clearing kind 2 empties it on the switch, and once the switch reports it, in the
        // database and grid too; the blacklist entry stays.
        panel().clickButton(PrefixView::ClearButton);
        sw->settle();
        QVERIFY(switchLists->numbers(2).isEmpty());
        QVERIFY(loadNumbers(switchDb(), 2).isEmpty());
        QCOMPARE(grid().rows(), 1);
        QCOMPARE(loadEntries(switchDb(), PrefixKind::Blacklist).at(2).number, QStringLiteral("95555"));
    }
};

QTEST_MAIN(PrefixEndToEndTest)
#include "tst_PrefixEndToEnd.moc"
