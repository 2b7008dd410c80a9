#include "SimRates.h"
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/SimulatedSwitch.h"
#include "params/ViewPanel.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "params/rates/RateCodec.h"
#include "params/rates/RateColumns.h"
#include "params/rates/RateParameters.h"
#include "params/rates/RateRecords.h"
#include "params/rates/RateTexts.h"
#include "params/rates/RateView.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;
using test::rate;
using test::storedRate;

// The rate view against the switch simulator over the console's own link: staged changes reach
// the switch's table with "费率下传" and come back in step; "费率提取" brings what the switch holds
// and leaves grey what it does not.
class RateEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    std::unique_ptr<test::SimulatedSwitch> sw;
    std::shared_ptr<sim::SimRates> switchTable;
    std::unique_ptr<RateParameters> rates;
    std::unique_ptr<test::ViewPanel> screen;
    test::ScriptedPrompter prompter;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }
    int rowOf(const QString& prefix) { return grid().findRow(RateColumn::Prefix, prefix); }
    // The simulated switch's table, as the console would store it.
    QString switchHolds(const QString& prefix) {
        const QString payload = switchTable->payload(prefix);
        return payload.isEmpty() ? QStringLiteral("<none>")
                                 : test::describe(*decodeRateEntry("CC7200" + payload));
    }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        sw = std::make_unique<test::SimulatedSwitch>(installation->path());
        QVERIFY(sw->link.link.LinkUp());
        switchTable = sim::installRates(sw->simulator);
        rates = std::make_unique<RateParameters>(switchDb());
        rates->registerHandlers(sw->link.handlers);
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) {
                return std::make_unique<RateView>(panel, *rates, sw->link.link, sw->batchLink);
            },
            QSize(1600, 600));
        QVERIFY(screen->open());
    }
    void cleanup() {
        screen.reset();
        rates.reset();
        switchTable.reset();
        sw.reset();
        installation.reset();
    }

    void downloadThenExtract() {
        // A new prefix, a changed default price and a deleted default-class row.
        panel().clickButton(RateView::AddButton);
        panel().editor().setText(QStringLiteral("0571"));
        QTest::keyClick(&panel().editor(), Qt::Key_Return);
        screen->type(rowOf(QStringLiteral("0571")), RateColumn::AddFee, QStringLiteral("1"));
        screen->type(3, RateColumn::NextPrice, QStringLiteral("0.25"));
        QVERIFY(insertRate(switchDb(), rate(QStringLiteral("0580"), 10, 60, 10, 60, 10, 0, 0, 0)));
        panel().showView(View::RateTable);
        grid().setCursor(rowOf(QStringLiteral("0580")), 1);
        panel().clickButton(RateView::DeleteButton); // a prefix the switch does not hold yet
        QCOMPARE(storedRate(QStringLiteral("0580")).section('|', -1), QStringLiteral("2"));

        panel().clickButton(RateView::DownloadButton);
        sw->settle();
        QCOMPARE(sw->progress.shows, 1);
        QCOMPARE(sw->progress.maximum_, 3);
        QVERIFY(!sw->progress.shown);
        QCOMPARE(sw->simulator.receivedLines().filter(QRegularExpression("^CC7[24]")).size(), 3);
        QCOMPARE(switchHolds(QStringLiteral("0571")),
                 QStringLiteral("0571||0|60|0.10|60|0.10|0.00|1.00|0|0"));
        QCOMPARE(switchHolds(QStringLiteral("13")), QStringLiteral("13||4|60|0.20|60|0.25|0.00|0.00|0|0"));
        // Every echo brought its record in step; the deleted one is gone from table and grid.
        for (const RateRecord& record : loadRates(switchDb()))
            QCOMPARE(record.state, RateState::InStep);
        QCOMPARE(storedRate(QStringLiteral("0580")), QStringLiteral("<none>"));
        QCOMPARE(rowOf(QStringLiteral("0580")), 0);
        QCOMPARE(grid().text(rowOf(QStringLiteral("0571")), RateColumn::State), QStringLiteral("-"));

        // The switch learns a prefix the console does not know; the console stages one the
        // switch does not know.
        sw->link.link.SendCommand(rateWriteLine(rate(QStringLiteral("0574"), 11, 30, 5, 30, 5, 0, 0, 0)));
        sw->settle();
        QVERIFY(deleteRate(switchDb(), QStringLiteral("0574")));
        QVERIFY(insertRate(switchDb(),
                           rate(QStringLiteral("0599"), 2, 60, 10, 60, 10, 0, 0, 0, RateState::ToWrite)));
        panel().showView(View::RateTable);
        panel().clickButton(RateView::ExtractButton);
        sw->settle();
        QCOMPARE(storedRate(QStringLiteral("0574")),
                 QStringLiteral("0574||11|30|0.05|30|0.05|0.00|0.00|0|0"));
        const int added = rowOf(QStringLiteral("0574"));
        QVERIFY(added > 0);
        QCOMPARE(grid().text(added, RateColumn::Class), QStringLiteral("移动2"));
        QCOMPARE(grid().cellForeground(added, 1), QColor());
        QCOMPARE(grid().cellForeground(1, 1), QColor());
        QCOMPARE(grid().cellForeground(rowOf(QStringLiteral("0599")), 1), RateText::NotReportedColour);
        QCOMPARE(storedRate(QStringLiteral("0599")).section('|', -1), QStringLiteral("1"));
    }
};

QTEST_MAIN(RateEndToEndTest)
#include "tst_RateEndToEnd.moc"
