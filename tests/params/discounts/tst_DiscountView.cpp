/*
 * Tests the discount view against a RecordingSink, so commands are captured as text lines instead
 * of being sent, and feeds switch reports to the Discounts model by hand. An edit never changes a
 * cell directly: the view only sends a type-78 command, and the cell changes once a report is
 * handled. Each line holds CC, the report type, a two-digit field code equal to the grid column
 * minus one, a four-digit hexadecimal period and the value. init stores types for periods 1, 2 and
 * 5 before the view opens.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/Validation.h"
#include "params/ViewPanel.h"
#include "params/common/PeriodTexts.h"
#include "params/discounts/DiscountStore.h"
#include "params/discounts/DiscountView.h"
#include "params/discounts/Discounts.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

using namespace pabx;

namespace {
// The stored value of a field of a period, as text; "<none>" without a record.
QString stored(int period, int code) {
    // A period's field value sits at index code minus one in its values; a missing index gives an
    // empty string.
    for (const DiscountRow& row : loadDiscounts(switchDb()))
        if (row.period == period)
            return row.values.value(code - 1).toString();
    return QStringLiteral("<none>");
}
} // namespace

// View 7 on a fresh installation (every period off, 00:00-00:00, 100 %): what the operator's
// actions send, and what the switch's type-78 and type-77 reports store and show.
class DiscountViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    std::unique_ptr<test::ScriptedPrompter> prompter;
    test::RecordingSink sink;
    std::unique_ptr<Discounts> discounts;
    std::unique_ptr<test::ViewPanel> screen;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        QVERIFY(storeDiscountValue(switchDb(), 2, *discountField(1), QStringLiteral("2")));
        QVERIFY(storeDiscountValue(switchDb(), 1, *discountField(1), QStringLiteral("1")));
        // Period 5 gets type 7, which is none of off, set 1 or set 2, so its row shows the error
        // text.
        QVERIFY(storeDiscountValue(switchDb(), 5, *discountField(1), QStringLiteral("7")));
        prompter = std::make_unique<test::ScriptedPrompter>();
        // Each test gets a fresh sink, so it sees only its own lines.
        sink = test::RecordingSink();
        discounts = std::make_unique<Discounts>(switchDb());
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) { return std::make_unique<DiscountView>(panel, *discounts, sink); },
            QSize(1800, 600));
        QVERIFY(screen->open());
    }
    void cleanup() {
        screen.reset();
        discounts.reset();
        prompter.reset();
        installation.reset();
    }

    void builderShowsTwelvePeriods() {
        QCOMPARE(grid().cols(), 16);
        QCOMPARE(grid().fixedCols(), 2);
        // Thirteen rows: the header and one row for each period, 0 to 11.
        QCOMPARE(grid().rows(), 13);
        const QStringList headers = {"序号",      "折价时段",  "时段类型",  "开始时间",
                                     "结束时间",  "国际折价1", "国内折价1", "本地折价1",
                                     "市话折价1", "移动折价1", "国际折价2", "国内折价2",
                                     "本地折价2", "市话折价2", "移动折价2", "说明"};
        for (int c = 0; c < 16; ++c)
            QCOMPARE(grid().text(0, c), headers[c]);
        // Row 1 is period 0, shown as 1 in the label column, and its values are the installation
        // defaults.
        const QStringList first = {"0",    "1",    "关",   "00:00", "00:00", "100%", "100%", "100%",
                                   "100%", "100%", "100%", "100%",  "100%",  "100%", "100%", "通用折价时段1"};
        for (int c = 0; c < 16; ++c)
            QCOMPARE(grid().text(1, c), first[c]);
        QCOMPARE(grid().text(2, 2), QStringLiteral("时段1"));
        QCOMPARE(grid().text(3, 2), QStringLiteral("时段2"));
        QCOMPARE(grid().text(6, 2), QStringLiteral("错误"));
        // Row 10 is period 9, one of the three Sunday periods.
        QCOMPARE(grid().text(10, 1), QStringLiteral("周日"));
        QCOMPARE(grid().cellBackground(4, 15), PeriodText::InfoColour);
        // The cursor starts on the type column of the first period.
        QCOMPARE(grid().row(), 1);
        QCOMPARE(grid().col(), 2);
        QCOMPARE(panel().buttonCaption(1), PeriodText::Extract);
    }

    // A double-click on the type sends the next one; the cell waits for the switch.
    void typeToggle_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("line");
        QTest::newRow("关 to 时段1") << 1 << "CC7801000001";
        QTest::newRow("时段1 to 时段2") << 2 << "CC7801000102";
        QTest::newRow("时段2 to 关") << 3 << "CC7801000200";
        QTest::newRow("错误 to 时段1") << 6 << "CC7801000501";
    }
    // The cycle runs off, set 1, set 2, off, and an invalid type goes to set 1. The edit opens no
    // editor, and the command's last pair is the next type. The cursor moves down a row while the
    // cell keeps its old text.
    void typeToggle() {
        QFETCH(int, row);
        QFETCH(QString, line);
        const QString before = grid().text(row, DiscountView::TypeColumn);
        grid().setCursor(row, DiscountView::TypeColumn);
        panel().beginEdit();
        QCOMPARE(sink.lines, QStringList{line});
        QVERIFY(!panel().editorVisible());
        QCOMPARE(grid().row(), row + 1);
        QCOMPARE(grid().text(row, DiscountView::TypeColumn), before);
    }

    // (row, column, input, line sent, message).
    void commitRules_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // Every refused percentage shows this one range message.
        const QString range = RangeMessage(0, 100);
        // 22:00 is sent as 1600, because hour 16 in hexadecimal is 22.
        QTest::newRow("start") << 1 << 3 << "2200"
                               << "CC78020000"
                                  "1600"
                               << QString();
        QTest::newRow("end with a colon") << 12 << 4 << "7:30"
                                          << "CC7803000B"
                                             "071E"
                                          << QString();
        // An empty time is sent as 0000, midnight, instead of being refused.
        QTest::newRow("empty time is midnight") << 2 << 3 << ""
                                                << "CC78020001"
                                                   "0000"
                                                << QString();
        QTest::newRow("hour 25") << 1 << 3 << "2500" << QString() << PeriodText::TimeFormat;
        // Column 10 is field 9, the first column of set 2, and 30 is sent as the four hexadecimal
        // digits 001E.
        QTest::newRow("percent of set 2") << 1 << 10 << "30"
                                          << "CC78090000"
                                             "001E"
                                          << QString();
        // The percent sign shown in the cell may be typed back: 80% is sent as 0050.
        QTest::newRow("percent as shown") << 4 << 5 << "80%"
                                          << "CC78040003"
                                             "0050"
                                          << QString();
        QTest::newRow("mobile of set 2") << 12 << 14 << "0"
                                         << "CC7813000B"
                                            "0000"
                                         << QString();
        QTest::newRow("percent 100") << 1 << 9 << "100"
                                     << "CC78080000"
                                        "0064"
                                     << QString();
        QTest::newRow("percent 101") << 1 << 10 << "101" << QString() << range;
        QTest::newRow("percent not a number") << 1 << 10 << "abc" << QString() << range;
        QTest::newRow("percent empty") << 1 << 10 << "" << QString() << range;
        QTest::newRow("percent with a fraction") << 1 << 6 << "12.5" << QString() << range;
    }
    void commitRules() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, line);
        QFETCH(QString, message);
        const QString before = grid().text(row, column);
        screen->type(row, column, input);
        // Each accepted input sends exactly one line, and a refused input sends none.
        QCOMPARE(sink.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // The cell keeps its text in either case until the switch reports.
        QCOMPARE(grid().text(row, column), before);
    }

    void fixedAndDescriptionColumnsTakeNoEdit() {
        // The number, label and description columns open no editor and send nothing.
        for (const int column : {0, 1, 15}) {
            grid().setCursor(3, column);
            panel().beginEdit();
            QVERIFY(!panel().editorVisible());
        }
        QVERIFY(sink.lines.isEmpty());
    }

    // Type-78 reports: (line, period, field code, stored, cell).
    void reports_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("cell");
        // For the type field, 00 stores 0 (off), 01 stores 1 (set 1), and any other value stores
        // 2.
        QTest::newRow("type off") << "CC7801000200" << 2 << 1 << "0"
                                  << "关";
        QTest::newRow("type set 1") << "CC7801000001" << 0 << 1 << "1"
                                    << "时段1";
        QTest::newRow("type anything else is set 2") << "CC7801000009" << 0 << 1 << "2"
                                                     << "时段2";
        QTest::newRow("start") << "CC780200001600" << 0 << 2 << "22:00"
                               << "22:00";
        QTest::newRow("end") << "CC7803000B071E" << 11 << 3 << "07:30"
                             << "07:30";
        QTest::newRow("percent") << "CC78090000001E" << 0 << 9 << "30"
                                 << "30%";
        // The percentage is read from the low pair of the value, so 0150 gives hexadecimal 50,
        // which is 80.
        QTest::newRow("percent from its low pair") << "CC7813000B0150" << 11 << 13 << "80"
                                                   << "80%";
        // Field 14 has no column, so nothing changes and period 11's field 13 keeps the 100 stored
        // at install.
        QTest::newRow("unknown field") << "CC7814000B0050" << 11 << 13 << "100"
                                       << "100%";
        // Period 12 has no row, so nothing is stored and no cell shows it.
        QTest::newRow("period without a row") << "CC7809000C001E" << 12 << 9 << "<none>" << QString();
        // A value that is not hexadecimal, or a line too short to hold a value, is ignored and the
        // old value stays.
        QTest::newRow("time not hexadecimal") << "CC780200001G00" << 0 << 2 << "00:00"
                                              << "00:00";
        QTest::newRow("short") << "CC7809000000" << 0 << 9 << "100"
                               << "100%";
    }
    void reports() {
        QFETCH(QString, line);
        QFETCH(int, period);
        QFETCH(int, code);
        QFETCH(QString, stored);
        QFETCH(QString, cell);
        // handleValue stores the value and, while this view is current, updates the cell at row
        // period + 1 and column code + 1.
        discounts->handleValue(line);
        QCOMPARE(::stored(period, code), stored);
        QCOMPARE(grid().text(period + 1, code + 1), cell);
    }

    // An extract marks every value until the switch's type-77 lines replace them.
    void extract() {
        // Button 1 sends the extract request and marks every value cell as pending, leaving the
        // description column alone.
        panel().clickButton(1);
        QCOMPARE(sink.lines, QStringList{"CC76FF"});
        for (int row = 1; row <= 12; ++row)
            for (int column = 2; column <= 14; ++column)
                QCOMPARE(grid().text(row, column), PeriodText::Pending);
        QCOMPARE(grid().text(1, 15), QStringLiteral("通用折价时段1"));
        // Twelve start times; the types of the first three periods ("01" set 1, "00" off, else set 2).
        discounts->handleValues(QStringLiteral("CC7702FFFF") + QStringLiteral("0800").repeated(11) +
                                QStringLiteral("1700"));
        // Periods after the third get no type and stay pending, as row 4 shows.
        discounts->handleValues(QStringLiteral("CC7701FFFF010003"));
        // For field 10, 3C gives 60 for period 0; the single digit 5 is too short for period 1,
        // which stays pending.
        discounts->handleValues(QStringLiteral("CC7710FFFF3C5"));
        for (int period = 0; period < 11; ++period) {
            QCOMPARE(stored(period, 2), QStringLiteral("08:00"));
            QCOMPARE(grid().text(period + 1, 3), QStringLiteral("08:00"));
        }
        // The last start pair, 1700, reads as 23:00.
        QCOMPARE(grid().text(12, 3), QStringLiteral("23:00"));
        QCOMPARE((QStringList{stored(0, 1), stored(1, 1), stored(2, 1)}), (QStringList{"1", "0", "2"}));
        QCOMPARE(grid().text(3, 2), QStringLiteral("时段2"));
        QCOMPARE(grid().text(4, 2), PeriodText::Pending); // not reported
        QCOMPARE(stored(0, 10), QStringLiteral("60"));
        QCOMPARE(grid().text(1, 11), QStringLiteral("60%"));
        QCOMPARE(grid().text(2, 11), PeriodText::Pending); // its value was cut short
    }

    void reportsWhileAnotherViewIsShownOnlyStore() {
        // While another view is current, a report updates the database but not the grid.
        appState().CurrentView = View::NightTimes;
        discounts->handleValue(QStringLiteral("CC78090000001E"));
        QCOMPARE(stored(0, 9), QStringLiteral("30"));
        QCOMPARE(grid().text(1, 10), QStringLiteral("100%"));
    }

    void saveSendsTheStoreCommand() {
        // Button 2 sends the switch's store command and nothing else.
        panel().clickButton(2);
        QCOMPARE(sink.lines, QStringList{ParamText::SaveCommand});
    }
};

QTEST_MAIN(DiscountViewTest)
#include "tst_DiscountView.moc"
