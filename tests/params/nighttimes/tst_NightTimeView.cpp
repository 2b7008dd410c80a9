/*
 * Tests the night-service view against a RecordingSink in place of the link, so each sent line can
 * be read and each switch report is fed in by hand through handleTime or handleTimes. Before each
 * test, init stores 22:00 as period 0's begin time and builds the view, giving a known first row.
 * The tests cover the grid layout, how typed times are checked and encoded, how reports and
 * extracts update the store and the grid, and the save button and column tips.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "params/ViewPanel.h"
#include "params/common/PeriodTexts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/nighttimes/NightTimeStore.h"
#include "params/nighttimes/NightTimeTexts.h"
#include "params/nighttimes/NightTimeView.h"
#include "params/nighttimes/NightTimes.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;

namespace {
// "begin,end" of a period as stored.
QString stored(int period) {
    for (const NightTimeRow& row : loadNightTimes(switchDb()))
        if (row.period == period)
            return row.begin + QLatin1Char(',') + row.end;
    return QStringLiteral("<none>");
}
} // namespace

// View 6 on a fresh installation (every time "FFFF"): a typed time is sent and changes nothing
// until the switch's type-17 or type-18 report comes.
class NightTimeViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    // Collects the messages the view shows, and commitRules compares them with the expected format
    // warning.
    std::unique_ptr<test::ScriptedPrompter> prompter;
    test::RecordingSink sink;
    std::unique_ptr<NightTimes> times;
    std::unique_ptr<test::ViewPanel> screen;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        // Stored before the view is built, so the first row shows it and each test starts from
        // "22:00,FFFF" for period 0.
        QVERIFY(storeNightTime(switchDb(), 0, true, QStringLiteral("22:00")));
        prompter = std::make_unique<test::ScriptedPrompter>();
        // The sink is a member that lasts across tests, so it is reset here to keep one test's
        // sent lines out of the next.
        sink = test::RecordingSink();
        times = std::make_unique<NightTimes>(switchDb());
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) { return std::make_unique<NightTimeView>(panel, *times, sink); },
            QSize(1200, 600));
        QVERIFY(screen->open());
    }
    void cleanup() {
        screen.reset();
        times.reset();
        prompter.reset();
        installation.reset();
    }

    void builderShowsTwelvePeriods() {
        // The grid has five columns, two of them fixed, and thirteen rows: the header plus one row
        // per period 0 to 11.
        QCOMPARE(grid().cols(), 5);
        QCOMPARE(grid().fixedCols(), 2);
        QCOMPARE(grid().rows(), 13);
        QCOMPARE(grid().text(0, 2), NightTimeText::HeaderBegin);
        QCOMPARE(grid().text(1, 0), QStringLiteral("0"));
        QCOMPARE(grid().text(1, 2), QStringLiteral("22:00"));
        QCOMPARE(grid().text(1, 3), QStringLiteral(" ")); // "FFFF" shows as a blank
        QCOMPARE(grid().text(7, 1), QStringLiteral("周六"));
        QCOMPARE(grid().text(12, 1), QStringLiteral("周日"));
        // The last row is period 11, shown against Sunday, and column 4 holds a read-only
        // description with its own colour.
        QCOMPARE(grid().text(12, 4), QStringLiteral("周日夜服时段3"));
        QCOMPARE(grid().cellBackground(3, 4), PeriodText::InfoColour);
        QCOMPARE(grid().cellBackground(2, 2), BandEvenColour);
        // The cursor starts on the first period's begin time, the first editable cell.
        QCOMPARE(grid().row(), 1);
        QCOMPARE(grid().col(), 2);
        // Two buttons: 1 extracts from the switch and 2 saves the parameters.
        QCOMPARE(panel().buttonCount(), 2);
        QCOMPARE(panel().buttonCaption(1), PeriodText::Extract);
        QCOMPARE(panel().buttonCaption(2), ParamText::SaveParameters);
    }

    // (row, column, input, line sent, message): nothing is stored before the switch reports it.
    void commitRules_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // The lines show the format: "CC17", then 01 for a begin or 02 for an end, four hex digits
        // of the period, which is row − 1, and the time; for example, "2230" sends "161E". Row 12
        // is period 11, so it is sent as "000B".
        QTest::newRow("begin 2230") << 1 << 2 << "2230"
                                    << "CC17010000161E" << QString();
        QTest::newRow("begin 07:00") << 2 << 2 << "07:00"
                                     << "CC17010001"
                                        "0700"
                                     << QString();
        QTest::newRow("end 7:05") << 5 << 3 << "7:05"
                                  << "CC17020004"
                                     "0705"
                                  << QString();
        // An empty entry sends "FFFF", the same value that shows as a blank.
        QTest::newRow("empty end clears") << 12 << 3 << ""
                                          << "CC1702000BFFFF" << QString();
        // Hour 24, minute 75, letters and six digits are all refused with the format message, and
        // nothing is sent.
        QTest::newRow("hour 24") << 1 << 2 << "2400" << QString() << PeriodText::TimeFormat;
        QTest::newRow("minute 75") << 1 << 3 << "0775" << QString() << PeriodText::TimeFormat;
        QTest::newRow("not a time") << 1 << 2 << "abcd" << QString() << PeriodText::TimeFormat;
        QTest::newRow("too long") << 1 << 2 << "223000" << QString() << PeriodText::TimeFormat;
    }
    void commitRules() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, line);
        QFETCH(QString, message);
        const QString before = grid().text(row, column);
        screen->type(row, column, input);
        QCOMPARE(sink.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Neither the grid nor the store changes on a commit, whether or not it was sent; only a
        // report changes them.
        QCOMPARE(grid().text(row, column), before);
        QCOMPARE(stored(0), QStringLiteral("22:00,FFFF"));
    }

    void onlyTheTimesOpenTheEditor() {
        // Columns 0 and 1 are fixed and column 4 is a description, so none opens the editor. Like
        // a Nothing action, they let the cursor move down, from row 3 to row 4.
        for (const int column : {0, 1, 4}) {
            grid().setCursor(3, column);
            panel().beginEdit();
            QVERIFY(!panel().editorVisible());
            QCOMPARE(grid().row(), 4);
        }
    }

    // The switch's reports, whatever view is shown: (line, period, stored, cell of its row).
    void reports_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("cells"); // begin and end cells of the period's row
        // Each report updates the store and the grid row for its period, which is period + 1.
        QTest::newRow("begin") << "CC17010000161E" << 0 << "22:30,FFFF" << QStringList{"22:30", " "};
        QTest::newRow("end") << "CC1702000B0700" << 11 << "FFFF,07:00" << QStringList{" ", "07:00"};
        QTest::newRow("cleared") << "CC17010000FFFF" << 0 << "FFFF,FFFF" << QStringList{" ", " "};
        // Period 12 has no row: the report stores nothing and adds no row, since the grid keeps 13
        // rows.
        QTest::newRow("period without a row") << "CC1701000C0700" << 12 << "<none>" << QStringList();
        // A non-hex digit or a short line is ignored, which leaves the initial "22:00,FFFF" in
        // place.
        QTest::newRow("not hexadecimal")
            << "CC17010000G100" << 0 << "22:00,FFFF" << QStringList{"22:00", " "};
        QTest::newRow("short") << "CC170100000" << 0 << "22:00,FFFF" << QStringList{"22:00", " "};
    }
    void reports() {
        QFETCH(QString, line);
        QFETCH(int, period);
        QFETCH(QString, stored);
        QFETCH(QStringList, cells);
        times->handleTime(line);
        QCOMPARE(::stored(period), stored);
        if (!cells.isEmpty())
            QCOMPARE((QStringList{grid().text(period + 1, 2), grid().text(period + 1, 3)}), cells);
        QCOMPARE(grid().rows(), 13);
    }

    void extractMarksTheTimesUntilTheSwitchReports() {
        // The extract sends "CC18FF" and marks every time as pending until the switch's answer
        // arrives.
        panel().clickButton(1);
        QCOMPARE(sink.lines, QStringList{"CC18FF"});
        for (int row = 1; row <= 12; ++row) {
            QCOMPARE(grid().text(row, 2), PeriodText::Pending);
            QCOMPARE(grid().text(row, 3), PeriodText::Pending);
        }
        // The switch's begin times of all twelve periods, then end times of the first three.
        times->handleTimes(QStringLiteral("CC1800") + QStringLiteral("1600").repeated(11) +
                           QStringLiteral("FFFF"));
        // The second group, "07G0", cannot be read, so period 1's end stays pending while the
        // other groups are stored. The third group, "0730", is stored as 07:48.
        times->handleTimes(QStringLiteral("CC1801") + QStringLiteral("0700") + QStringLiteral("07G0") +
                           QStringLiteral("0730"));
        QCOMPARE(stored(0), QStringLiteral("22:00,07:00"));
        QCOMPARE(stored(2), QStringLiteral("22:00,07:48"));
        // Period 11's begin group was "FFFF", so it stays cleared and its cell in row 12 shows a
        // blank.
        QCOMPARE(stored(11), QStringLiteral("FFFF,FFFF"));
        QCOMPARE(grid().text(1, 2), QStringLiteral("22:00"));
        QCOMPARE(grid().text(12, 2), QStringLiteral(" "));
        QCOMPARE(grid().text(1, 3), QStringLiteral("07:00"));
        QCOMPARE(grid().text(2, 3), PeriodText::Pending); // its group could not be read
        QCOMPARE(grid().text(4, 3), PeriodText::Pending); // the switch did not send it
    }

    // With another view current, a report is stored but must not be written into this view's grid.
    void reportsWhileAnotherViewIsShownOnlyStore() {
        appState().CurrentView = View::DiscountPeriods;
        times->handleTime(QStringLiteral("CC17010003161E"));
        QCOMPARE(stored(3), QStringLiteral("22:30,FFFF"));
        // Row 4 is period 3, so its cell keeps the blank it was built with.
        QCOMPARE(grid().text(4, 2), QStringLiteral(" "));
    }

    void saveAndTips() {
        // Button 2 sends the save command as it stands, and the other checks read the column tips
        // straight from the registered view.
        panel().clickButton(2);
        QCOMPARE(sink.lines, QStringList{ParamText::SaveCommand});
        const ParameterView* view = panel().view(View::NightTimes);
        QCOMPARE(view->columnTip(1).title, QStringLiteral("夜服时段"));
        QCOMPARE(view->columnTip(1).text, QStringLiteral("指示对应的时段"));
        QCOMPARE(
            view->columnTip(2).text,
            QStringLiteral(
                "设置进入夜服时间，比如早上7点，输入0700，内容为空删除进入夜服时间。\n输入完成后按回车确认"));
        QCOMPARE(view->columnTip(3).title, QStringLiteral("退出夜服时间"));
        QCOMPARE(view->columnTip(3).text, QStringLiteral("输入完成后按回车确认"));
        // Column 4, the description, has no tip, so its title is empty.
        QCOMPARE(view->columnTip(4).title, QString());
    }
};

QTEST_MAIN(NightTimeViewTest)
#include "tst_NightTimeView.moc"
