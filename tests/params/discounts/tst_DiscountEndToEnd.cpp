/*
 * Runs the discount view against a simulated switch reached over the console's link, so the
 * commands the view sends come back as switch reports that update the database and the grid. init
 * builds the simulator, installs its discount table, registers the Discounts model's handlers on
 * the link, and opens the view with the link as its sink. settle lets queued traffic finish before
 * values are checked.
 */
#include "SimDiscounts.h"
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/SimulatedSwitch.h"
#include "params/ViewPanel.h"
#include "params/common/PeriodTexts.h"
#include "params/discounts/DiscountStore.h"
#include "params/discounts/DiscountView.h"
#include "params/discounts/Discounts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;

// The discount view against the switch simulator over the console's own link: a toggle, times
// and percentages come back as the switch's reports; an extract restores what the switch holds.
class DiscountEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    std::unique_ptr<test::SimulatedSwitch> sw;
    // The simulator's own discount table, read to check what the switch holds.
    std::shared_ptr<sim::SimDiscounts> switchPeriods;
    std::unique_ptr<Discounts> discounts;
    std::unique_ptr<test::ViewPanel> screen;
    test::ScriptedPrompter prompter;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        sw = std::make_unique<test::SimulatedSwitch>(installation->path());
        switchPeriods = sim::installDiscounts(sw->simulator);
        discounts = std::make_unique<Discounts>(switchDb());
        discounts->registerHandlers(sw->link.handlers);
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) {
                return std::make_unique<DiscountView>(panel, *discounts, sw->link.link);
            },
            QSize(1800, 600));
        QVERIFY(screen->open());
    }
    void cleanup() {
        screen.reset();
        discounts.reset();
        switchPeriods.reset();
        sw.reset();
        installation.reset();
    }

    void editAndExtract() {
        // The first toggle takes period 1 from off to set 1. It settles before the second toggle,
        // so the second one starts from the reported value.
        grid().setCursor(2, DiscountView::TypeColumn);
        panel().beginEdit();
        sw->settle();
        // Toggling moves the cursor down a row, so the cursor is put back before the second
        // toggle.
        grid().setCursor(2, DiscountView::TypeColumn);
        panel().beginEdit();
        screen->type(2, 3, QStringLiteral("2200"));
        screen->type(2, 4, QStringLiteral("06:30"));
        screen->type(2, 10, QStringLiteral("50"));
        sw->settle();
        // The switch holds the type as 02, 22:00 as the hexadecimal pairs 16 and 00, and 50 % as
        // hexadecimal 32.
        QCOMPARE(switchPeriods->value(1, 1), QStringLiteral("02"));
        QCOMPARE(switchPeriods->value(2, 1), QStringLiteral("1600"));
        QCOMPARE(switchPeriods->value(9, 1), QStringLiteral("32"));
        const QStringList row = {"时段2", "22:00", "06:30", "100%", "100%", "100%", "100%", "100%", "50%"};
        for (int c = 2; c <= 10; ++c)
            QCOMPARE(grid().text(2, c), row[c - 2]);

        // The computer's copy drifted; an extract brings back what the switch holds.
        QVERIFY(storeDiscountValue(switchDb(), 1, *discountField(9), 70));
        QVERIFY(storeDiscountValue(switchDb(), 7, *discountField(2), QStringLiteral("12:00")));
        // Reopening rebuilds the grid from the drifted database before button 1 asks the switch
        // for every value.
        panel().showView(View::DiscountPeriods);
        panel().clickButton(1);
        sw->settle();
        for (int r = 1; r <= 12; ++r)
            for (int c = 2; c <= 14; ++c)
                QVERIFY(grid().text(r, c) != PeriodText::Pending);
        // The switch's 50 % and 00:00 replace the drifted 70 and 12:00, and period 1's stored type
        // returns to 2.
        QCOMPARE(grid().text(2, 10), QStringLiteral("50%"));
        QCOMPARE(grid().text(8, 3), QStringLiteral("00:00"));
        QCOMPARE(loadDiscounts(switchDb()).at(1).values.at(0).toString(), QStringLiteral("2"));
    }
};

QTEST_MAIN(DiscountEndToEndTest)
#include "tst_DiscountEndToEnd.moc"
