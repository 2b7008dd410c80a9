/*
 * Checks that LineMonitorView draws a LineState. It covers grid shapes, tooltips and column
 * widths, and where extension, trunk, overview and indicator cells land. It also covers how the
 * page tabs choose which 256 ports the extension grid shows, and how the grids are laid out as the
 * window is resized. Each test builds a fresh fixture and a view over its state, then drives only
 * the state through ShowLineEvent, AddOverview or ShowIndicator. So the view must follow the state
 * by itself, with no further call.
 */
#include "LineFixture.h"
#include "monitor/LineColors.h"
#include "monitor/LineMonitorView.h"
#include "monitor/MonitorTexts.h"
#include "monitor/Twips.h"

#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

using namespace pabx;

namespace {
// Precondition for both helpers: the view has put an item in the requested cell.
QColor background(QTableWidget* grid, int row, int column) {
    return grid->item(row, column)->background().color();
}
QString text(QTableWidget* grid, int row, int column) {
    return grid->item(row, column)->text();
}
} // namespace

class LineMonitorViewTest : public QObject {
    Q_OBJECT
private slots:
    void gridsHaveTheirShapeAndTips() {
        test::LineFixture f;
        LineMonitorView view(f.state);
        // 32 trunks fill 16 rows by 2 columns; the extension grid holds 16x16 = 256 ports of the
        // current page plus column 16 for indicators; the overview grid holds 11x3 slots.
        QCOMPARE(view.trunkGrid()->rowCount(), 16);
        QCOMPARE(view.trunkGrid()->columnCount(), 2);
        QCOMPARE(view.extGrid()->rowCount(), 16);
        QCOMPARE(view.extGrid()->columnCount(), 17);
        QCOMPARE(view.overviewGrid()->rowCount(), 11);
        QCOMPARE(view.overviewGrid()->columnCount(), 3);
        QCOMPARE(view.trunkGrid()->toolTip(), MonitorText::TrunkGridTip);
        QCOMPARE(view.extGrid()->toolTip(), MonitorText::ExtGridTip);
        QCOMPARE(view.overviewGrid()->toolTip(), MonitorText::OverviewTip);
        // Tab 1 is the second page, ports 256 to 511.
        QCOMPARE(view.pageTabs()->tabText(1), QStringLiteral("256-511"));
        QCOMPARE(view.pageTabs()->tabToolTip(1), MonitorText::SecondPageTip);
        // Widths are set in twips and converted for the view's screen, so the test compares
        // against the same conversion rather than fixed pixels.
        QCOMPARE(view.extGrid()->columnWidth(0), twipsToPixels(665, &view));
        QCOMPARE(view.extGrid()->columnWidth(16), twipsToPixels(300, &view));
        // Before any indicator line, every row of column 16 carries the off colour.
        for (int row = 0; row < 16; ++row)
            QCOMPARE(background(view.extGrid(), row, 16), LineColor::IndicatorOff);
    }

    void portOfTheOtherPageIsDrawnWhenItsPageIsShown() {
        test::LineFixture f;
        LineMonitorView view(f.state);
        // Port 0x012C = 300 belongs to the second page, so page 0, shown at start, stays blank.
        f.state.ShowLineEvent(QStringLiteral("CC910001012C"));
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 16; ++column)
                QVERIFY(text(view.extGrid(), row, column).isEmpty());
        }
        // On page 1, port 300 is 300 - 256 = 44, which lands at row 44 % 16 = 12, column 44 / 16 =
        // 2, with text 800 + 300.
        view.pageTabs()->setCurrentIndex(1);
        QCOMPARE(text(view.extGrid(), 12, 2), QStringLiteral("1100"));
        QCOMPARE(background(view.extGrid(), 12, 2), LineColor::OffHook);
        // Switching back clears the cell entirely, brush included, instead of keeping page 1's
        // colour.
        view.pageTabs()->setCurrentIndex(0);
        QVERIFY(text(view.extGrid(), 12, 2).isEmpty());
        QCOMPARE(view.extGrid()->item(12, 2)->background().style(), Qt::NoBrush);
    }

    void cellsLandAtColumnNDiv16RowNMod16() {
        test::LineFixture f;
        LineMonitorView view(f.state);
        f.state.ShowLineEvent(QStringLiteral("CC9100010023"));                      // port 35
        f.state.ShowLineEvent(QStringLiteral("CC910022") + QStringLiteral("0011")); // trunk 17
        // 35 % 16 = 3 gives the row and 35 / 16 = 2 the column; trunk 0x11 = 17 goes to row 1,
        // column 1 of the trunk grid, labelled 17 + 1.
        QCOMPARE(text(view.extGrid(), 3, 2), QStringLiteral("835"));
        QCOMPARE(text(view.trunkGrid(), 1, 1), QStringLiteral("18W"));
        QCOMPARE(background(view.trunkGrid(), 1, 1), LineColor::OffHook);
    }

    void overviewSlotNIsAtRowNMod11ColumnNDiv11() {
        test::LineFixture f;
        LineMonitorView view(f.state);
        // Slots 0-10 fill column 0 and slots 11-12 start column 1; slot 12 sits at row 12 % 11 =
        // 1, column 12 / 11 = 1.
        for (int n = 0; n <= 12; ++n)
            f.state.AddOverview(n, -1, -1, QStringLiteral("call %1").arg(n));
        QCOMPARE(text(view.overviewGrid(), 1, 1), QStringLiteral("call 12"));
        QCOMPARE(text(view.overviewGrid(), 10, 0), QStringLiteral("call 10"));
        // Clearing by extension 12 frees the slot added with 12 as its first value, and the view
        // blanks that cell.
        f.state.ClearOverviewByExtension(12);
        QVERIFY(text(view.overviewGrid(), 1, 1).isEmpty());
    }

    void indicatorsLightColumn16() {
        test::LineFixture f;
        LineMonitorView view(f.state);
        // Indicator 3 with state 01 lights row 3 and shows its number plus one.
        f.state.ShowIndicator(QStringLiteral("CC920301"));
        QCOMPARE(text(view.extGrid(), 3, 16), QStringLiteral("4"));
        QCOMPARE(background(view.extGrid(), 3, 16), LineColor::IndicatorOn);
        view.pageTabs()->setCurrentIndex(1); // a page switch leaves the column alone
        QCOMPARE(text(view.extGrid(), 3, 16), QStringLiteral("4"));
        // State 00 switches it off, emptying the text and restoring the off colour.
        f.state.ShowIndicator(QStringLiteral("CC920300"));
        QVERIFY(text(view.extGrid(), 3, 16).isEmpty());
        QCOMPARE(background(view.extGrid(), 3, 16), LineColor::IndicatorOff);
    }

    void overviewAndLiveTicketGridReachTheRightEdge() {
        test::LineFixture f;
        LineMonitorView view(f.state);
        // The live-ticket grid starts without a parent; setLiveTicketGrid must adopt it into the
        // view, which then places it.
        auto* live = new QTableWidget(3, 11);
        view.setLiveTicketGrid(live);
        view.resize(1800, 800);
        view.show();
        // Both grids keep a 100-twip right margin; geometry().right() is inclusive, hence the + 1.
        const int right = twipsToPixels(100, &view);
        QCOMPARE(view.overviewGrid()->geometry().right() + 1, 1800 - right);
        QCOMPARE(live->parentWidget(), &view);
        QCOMPARE(live->geometry().right() + 1, 1800 - right);
        // The bottom margin is converted with the vertical resolution, and the live grid sits
        // below the extension grid.
        QCOMPARE(live->geometry().bottom() + 1, 800 - twipsToPixelsY(100, &view));
        QVERIFY(live->geometry().top() > view.extGrid()->geometry().bottom());
        view.resize(2600, 800);
        // QTRY_ retries while processing events, since the widths may settle only after the resize
        // event; a wide window gives each overview column 5250 twips.
        QTRY_COMPARE(view.overviewGrid()->columnWidth(0), twipsToPixels(5250, &view));
        // On a narrow screen the three columns share the room instead of scrolling out of sight.
        view.resize(1100, 800);
        QTRY_VERIFY(view.overviewGrid()->columnWidth(0) < twipsToPixels(5250, &view));
        QVERIFY(3 * view.overviewGrid()->columnWidth(0) <= view.overviewGrid()->viewport()->width());
    }
};

// A QApplication is needed because the test creates widgets.
QTEST_MAIN(LineMonitorViewTest)
#include "tst_LineMonitorView.moc"
