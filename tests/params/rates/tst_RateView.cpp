/*
 * Drives the rate table view (view 8) without a switch. A fresh temporary installation gets 0571
 * stored beside the five default prefixes, a RateParameters store is opened on the switch
 * database, and a RateView is built on it with a recording sink for single commands and a
 * recording batch link for downloads. Edits, class picks, adds and deletes go through the
 * ParameterPanel and are checked three ways: against the grid cells, against the stored record's
 * pipe-separated form (its last field is the state, 0 in step, 1 to write, 2 to delete) and
 * against what was sent. The switch's replies are handed straight to handleEntry and
 * handleRemoval, so each test decides when they arrive.
 */
#include "core/AppState.h"
#include "core/ClassNames.h"
#include "core/Databases.h"
#include "link/Validation.h"
#include "params/RecordingBatchLink.h"
#include "params/ViewPanel.h"
#include "params/common/TypedChecks.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/rates/RateCodec.h"
#include "params/rates/RateColumns.h"
#include "params/rates/RateParameters.h"
#include "params/rates/RateRecords.h"
#include "params/rates/RateTexts.h"
#include "params/rates/RateView.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace pabx;
using test::rate;
using test::storedRate;

namespace {
// Hangzhou is seeded by init and sits at grid row 6; Ningbo is never stored at the start, so tests
// use it as a prefix the console does not know yet.
const QString Hangzhou = QStringLiteral("0571");
const QString Ningbo = QStringLiteral("0574");
// 0571 as the switch holds it: city class, 60 s at 0.10 twice, 1.00 surcharge, 10 %.
const QString HangzhouEntry = QStringLiteral("CC72000571FFFFFFFFFFFF030A3C000A3C000A00000100");
} // namespace

// View 8 on a fresh installation (the five default prefixes) plus 0571 in step with the switch:
// local staging with its "√" marks, the download of what waits, the extract and the switch's
// replies.
class RateViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    // Rebuilt in init before the view opens, so every test starts with an empty answer queue and
    // an empty message log.
    std::unique_ptr<test::ScriptedPrompter> prompter;
    // Reset by assignment in init. Tests read sink.lines for one-off commands such as extract and
    // save, and link.entries for a download's transcript: "show n", one "confirm" per line, then
    // "hide".
    test::RecordingSink sink;
    test::RecordingBatchLink link;
    // The store the view edits, and also the way in for the switch's replies through handleEntry
    // and handleRemoval.
    std::unique_ptr<RateParameters> rates;
    std::unique_ptr<test::ViewPanel> screen;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }
    // Returns 0 when no row holds the prefix; row 0 is the header, so tests compare against 0 to
    // prove that a row is gone.
    int rowOf(const QString& prefix) { return grid().findRow(RateColumn::Prefix, prefix); }
    // The class cell must open the drop-down list, not the line editor. Both the current index and
    // the activated signal are set, the way a mouse pick on the list would set them. findText
    // returns -1 for a name that is not in the list.
    void chooseClass(int row, const QString& name) {
        grid().setCursor(row, RateColumn::Class);
        panel().beginEdit();
        QVERIFY(panel().listVisible());
        const int index = panel().cellList().findText(name);
        panel().cellList().setCurrentIndex(index);
        emit panel().cellList().activated(index);
    }
    // The answer is queued before the click so that the confirmation question gets it. When no
    // question is asked (a default row, or a row never stored), the answer stays queued and
    // prompter->messages shows no question.
    void deleteRow(int row, MsgAnswer answer) {
        grid().setCursor(row, RateColumn::Prefix);
        prompter->answers << answer;
        panel().clickButton(RateView::DeleteButton);
    }
    // Writes the state straight into the store, past the view, so the grid shows the change only
    // after reopen().
    void setState(const QString& prefix, int state) {
        std::optional<RateRecord> record = findRate(switchDb(), prefix);
        QVERIFY(record);
        record->state = state;
        QVERIFY(storeRate(switchDb(), prefix, *record));
    }
    // -1 means the prefix has no record at all.
    int state(const QString& prefix) {
        const std::optional<RateRecord> record = findRate(switchDb(), prefix);
        return record ? record->state : -1;
    }
    // Showing the view again reloads the grid from the stored records.
    void reopen() { panel().showView(View::RateTable); }

private slots:
    // 0571 is stored before the view is built, so the first load shows six records with 0571 on
    // row 6. Prices and fees are given in hundredths: 10 shows as 0.10 and the surcharge 100 shows
    // as 1.00, with class 3 and 60-second steps.
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        RateRecord hangzhou = rate(Hangzhou, 3, 60, 10, 60, 10, 0, 100, 10);
        hangzhou.name = QStringLiteral("杭州");
        QVERIFY(insertRate(switchDb(), hangzhou));
        prompter = std::make_unique<test::ScriptedPrompter>();
        sink = test::RecordingSink();
        link = test::RecordingBatchLink();
        rates = std::make_unique<RateParameters>(switchDb());
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) { return std::make_unique<RateView>(panel, *rates, sink, link); },
            QSize(1600, 600));
        QVERIFY(screen->open());
        reopen();
    }
    // Tears down in reverse order of building: first the view, then the store it was handed, then
    // the installation whose database that store opened.
    void cleanup() {
        screen.reset();
        rates.reset();
        prompter.reset();
        installation.reset();
    }

    // There are 12 columns with only the index column fixed, and 7 rows: the header, the five
    // defaults and 0571. The class list offers 12 names.
    void builderShowsTheTable() {
        QCOMPARE(grid().cols(), 12);
        QCOMPARE(grid().fixedCols(), 1);
        QCOMPARE(grid().text(0, 1), RateText::HeaderPrefix);
        QCOMPARE(grid().text(0, 10), RateText::HeaderAddPercent);
        QCOMPARE(grid().text(0, 11), RateText::HeaderState);
        QCOMPARE(grid().rows(), 7);
        QCOMPARE(grid().text(1, 1), QStringLiteral("00"));
        const QStringList row = {"6",  "0571", "杭州", "市话1", "60",  "0.10",
                                 "60", "0.10", "0.00", "1.00",  "10%", "-"};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(grid().text(6, c), row[c]);
        QCOMPARE(grid().cellBackground(6, 1), BandEvenColour);
        QCOMPARE(panel().buttonCount(), 5);
        QCOMPARE(panel().buttonCaption(RateView::DownloadButton), RateText::DownloadButton);
        QCOMPARE(panel().cellList().count(), 12);
        QCOMPARE(panel().cellList().itemText(11), QStringLiteral("移动2"));
    }

    // What a typed value does to the stored 0571, in step before: the cell, the message and the record.
    void commitRules_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("prefix"); // the record to read afterwards
        QTest::addColumn<QString>("stored");
        // The record as init stored it; refused input must leave exactly this.
        const QString inStep = QStringLiteral("0571|杭州|3|60|0.10|60|0.10|0.00|1.00|10|0");
        // Seconds and percent share the 0 to 255 range message.
        const QString range = RangeMessage(0, 255);
        // An accepted value is stored at once and flags the record with state 1.
        QTest::newRow("first seconds")
            << 4 << "30" << QString() << "30" << Hangzhou << "0571|杭州|3|30|0.10|60|0.10|0.00|1.00|10|1";
        QTest::newRow("seconds 255") << 6 << "255" << QString() << "255" << Hangzhou
                                     << "0571|杭州|3|60|0.10|255|0.10|0.00|1.00|10|1";
        // 256 is one past the largest accepted seconds value, 255; a fraction such as 12.5 or text
        // such as abc gets the same range message.
        QTest::newRow("seconds 256") << 4 << "256" << range << "60" << Hangzhou << inStep;
        QTest::newRow("seconds not a number") << 4 << "abc" << range << "60" << Hangzhou << inStep;
        QTest::newRow("seconds with a fraction") << 6 << "12.5" << range << "60" << Hangzhou << inStep;
        QTest::newRow("price") << 5 << "0.5" << QString() << "0.50" << Hangzhou
                               << "0571|杭州|3|60|0.50|60|0.10|0.00|1.00|10|1";
        // The largest price is 255.99. Refused with FeeRange: 256, a third decimal (0.105),
        // negative values and text.
        QTest::newRow("price 255.99") << 7 << "255.99" << QString() << "255.99" << Hangzhou
                                      << "0571|杭州|3|60|0.10|60|255.99|0.00|1.00|10|1";
        QTest::newRow("price 256") << 5 << "256" << RateText::FeeRange << "0.10" << Hangzhou << inStep;
        QTest::newRow("price in tenths of cents")
            << 5 << "0.105" << RateText::FeeRange << "0.10" << Hangzhou << inStep;
        QTest::newRow("negative price") << 5 << "-1" << RateText::FeeRange << "0.10" << Hangzhou << inStep;
        QTest::newRow("price not a number")
            << 7 << "abc" << RateText::FeeRange << "0.10" << Hangzhou << inStep;
        QTest::newRow("hand fee") << 8 << "1" << QString() << "1.00" << Hangzhou
                                  << "0571|杭州|3|60|0.10|60|0.10|1.00|1.00|10|1";
        QTest::newRow("surcharge") << 9 << "2.5" << QString() << "2.50" << Hangzhou
                                   << "0571|杭州|3|60|0.10|60|0.10|0.00|2.50|10|1";
        QTest::newRow("percent") << 10 << "15" << QString() << "15%" << Hangzhou
                                 << "0571|杭州|3|60|0.10|60|0.10|0.00|1.00|15|1";
        // The percent may be typed with its sign as the cell shows it. Like "same prefix again", a
        // commit that changes nothing still flags the record.
        QTest::newRow("percent as shown")
            << 10 << "10%" << QString() << "10%" << Hangzhou << "0571|杭州|3|60|0.10|60|0.10|0.00|1.00|10|1";
        QTest::newRow("percent 300") << 10 << "300" << range << "10%" << Hangzhou << inStep;
        // A name change is stored but keeps state 0, so it sends nothing at the next download.
        QTest::newRow("name keeps the state") << 2 << "杭州市" << QString() << "杭州市" << Hangzhou
                                              << "0571|杭州市|3|60|0.10|60|0.10|0.00|1.00|10|0";
        // The name is stored verbatim as text; the record count stays six, which commitRules
        // checks.
        QTest::newRow("name is never sql")
            << 2 << "x'); DELETE FROM PabxFee; --" << QString() << "x'); DELETE FROM PabxFee; --" << Hangzhou
            << "0571|x'); DELETE FROM PabxFee; --|3|60|0.10|60|0.10|0.00|1.00|10|0";
        // The record is read back under the new prefix, and the count staying at six shows that
        // 0571 was renamed, not copied.
        QTest::newRow("new prefix") << 1 << "0573" << QString() << "0573"
                                    << "0573"
                                    << "0573|杭州|3|60|0.10|60|0.10|0.00|1.00|10|1";
        QTest::newRow("same prefix again")
            << 1 << "0571" << QString() << "0571" << Hangzhou << "0571|杭州|3|60|0.10|60|0.10|0.00|1.00|10|1";
        // A prefix already held by another row is refused; 13 is one of the defaults.
        QTest::newRow("prefix taken") << 1 << "13" << ParamText::PrefixExists << "0571" << Hangzhou << inStep;
        QTest::newRow("prefix with a letter")
            << 1 << "057a" << DigitsOnlyMessage << "0571" << Hangzhou << inStep;
        QTest::newRow("prefix with a star")
            << 1 << "*57" << DigitsOnlyMessage << "0571" << Hangzhou << inStep;
        // A prefix takes 1 to 16 digits: 17 digits is one too many and the empty prefix is one too
        // few. LengthProblem returns an optional, so value() takes its message.
        QTest::newRow("prefix of 17 digits")
            << 1 << "12345678901234567" << LengthProblem("12345678901234567", 1, 16).value() << "0571"
            << Hangzhou << inStep;
        QTest::newRow("empty prefix")
            << 1 << "" << LengthProblem("", 1, 16).value() << "0571" << Hangzhou << inStep;
    }
    // Staging is local: besides the cell and the record, each case checks that neither the sink
    // nor the batch link received anything.
    void commitRules() {
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, message);
        QFETCH(QString, cell);
        QFETCH(QString, prefix);
        QFETCH(QString, stored);
        const int row = rowOf(Hangzhou);
        screen->type(row, column, input);
        // An empty expected message means no prompt at all.
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(grid().text(row, column), cell);
        QCOMPARE(storedRate(prefix), stored);
        // The State column shows the unflagged mark only when the stored state is 0; states 1 and
        // 2 both show the flag.
        QCOMPARE(grid().text(row, RateColumn::State),
                 stored.endsWith(QLatin1String("|0")) ? ParamText::Unflagged : ParamText::Flagged);
        QCOMPARE(loadRates(switchDb()).size(), 6);
        QVERIFY(sink.lines.isEmpty());
        QVERIFY(link.entries.isEmpty());
    }

    // Rows 1 to 5 are the default prefixes. Their index, prefix, name and class are protected, but
    // their prices are not. Row 6 is 0571, whose prefix may be edited.
    void defaultRowsKeepPrefixNameAndClass_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("protectedCell");
        QTest::newRow("index of row 1") << 1 << 0 << true;
        QTest::newRow("prefix of row 1") << 1 << 1 << true;
        QTest::newRow("name of row 3") << 3 << 2 << true;
        QTest::newRow("class of row 5") << 5 << 3 << true;
        QTest::newRow("price of row 1") << 1 << 5 << false;
        QTest::newRow("prefix of row 6") << 6 << 1 << false;
    }
    void defaultRowsKeepPrefixNameAndClass() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, protectedCell);
        grid().setCursor(row, column);
        panel().beginEdit();
        QCOMPARE(prompter->texts(),
                 protectedCell ? QStringList{RateText::DefaultRowProtected} : QStringList());
        // The line editor opens only on an unprotected cell outside the class column. The list
        // stays hidden in every case here, including a protected class cell.
        QCOMPARE(panel().editorVisible(), !protectedCell && column != RateColumn::Class);
        QVERIFY(!panel().listVisible());
    }

    // Row 3 holds the default prefix 13; its price is staged like any other and marked with √.
    void priceOfADefaultRowIsStaged() {
        screen->type(3, RateColumn::FirstPrice, QStringLiteral("0.15"));
        QCOMPARE(storedRate(QStringLiteral("13")),
                 QStringLiteral("13|移动电话|4|60|0.15|60|0.20|0.00|0.00|0|1"));
        QCOMPARE(grid().text(3, RateColumn::State), QStringLiteral("√"));
    }

    // Index and State open nothing and give no message, and the cursor stays on row 6, the last
    // row.
    void indexAndStateColumnsTakeNoEdit() {
        for (const int column : {RateColumn::Index, RateColumn::State}) {
            grid().setCursor(6, column);
            panel().beginEdit();
            QVERIFY(!panel().editorVisible());
            QCOMPARE(grid().row(), 6); // the last row: the cursor stays
        }
        QVERIFY(prompter->messages.isEmpty());
    }

    // The name 市话2 is stored as class 10 and flags the record.
    void classChoiceIsStagedAndMarked() {
        chooseClass(rowOf(Hangzhou), QStringLiteral("市话2"));
        QCOMPARE(grid().text(6, RateColumn::Class), QStringLiteral("市话2"));
        QCOMPARE(storedRate(Hangzhou), QStringLiteral("0571|杭州|10|60|0.10|60|0.10|0.00|1.00|10|1"));
        QCOMPARE(grid().text(6, RateColumn::State), QStringLiteral("√"));
    }

    // Add appends row 7 with defaults shown and an empty prefix. Until a prefix is entered the row
    // is grid-only: typed values show but nothing is stored and State stays blank. Entering 0574
    // then stores everything typed so far, with 本地网1 as class 2 and the price as 0.30, and the row
    // survives a reload at row 7.
    void newRowIsStoredWhenItsPrefixIsEntered() {
        panel().clickButton(RateView::AddButton);
        const int row = grid().rows() - 1;
        QCOMPARE(row, 7);
        const QStringList fresh = {"7",  "",     "",     "国际长途1", "60", "0.10",
                                   "60", "0.10", "0.00", "0.00",      "0%", ""};
        for (int c = 0; c < 12; ++c)
            QCOMPARE(grid().text(row, c), fresh[c]);
        // The editor is open on the empty prefix at once.
        QVERIFY(panel().editorVisible());
        QCOMPARE(grid().row(), row);
        QCOMPARE(grid().col(), RateColumn::Prefix);
        // Escape closes the editor and leaves the prefix empty.
        QTest::keyClick(&panel().editor(), Qt::Key_Escape);
        // Values typed before the prefix stay in the grid only.
        screen->type(row, RateColumn::FirstPrice, QStringLiteral("0.3"));
        screen->type(row, RateColumn::Name, QStringLiteral("宁波"));
        chooseClass(row, QStringLiteral("本地网1"));
        QCOMPARE(grid().text(row, RateColumn::FirstPrice), QStringLiteral("0.30"));
        QCOMPARE(loadRates(switchDb()).size(), 6);
        QCOMPARE(grid().text(row, RateColumn::State), QString());
        screen->type(row, RateColumn::Prefix, QStringLiteral("0574"));
        QCOMPARE(storedRate(Ningbo), QStringLiteral("0574|宁波|2|60|0.30|60|0.10|0.00|0.00|0|1"));
        QCOMPARE(grid().text(row, RateColumn::Prefix), Ningbo);
        QCOMPARE(grid().text(row, RateColumn::State), QStringLiteral("√"));
        reopen();
        QCOMPARE(grid().text(7, RateColumn::Prefix), Ningbo);
    }

    // The prefix is refused, the record count stays six and the new row keeps its empty prefix.
    void newRowWithATakenPrefixIsRefused() {
        panel().clickButton(RateView::AddButton);
        panel().editor().setText(QStringLiteral("0571"));
        QTest::keyClick(&panel().editor(), Qt::Key_Return);
        QCOMPARE(prompter->texts(), QStringList{ParamText::PrefixExists});
        QCOMPARE(loadRates(switchDb()).size(), 6);
        QCOMPARE(grid().text(7, RateColumn::Prefix), QString());
    }

    // Row 2 is the default prefix 0. Deleting it is refused with a plain message, asks nothing and
    // keeps the record in step.
    void deleteRules() {
        deleteRow(2, MsgAnswer::Ok);
        QCOMPARE(prompter->texts(), QStringList{RateText::DefaultRowNoDelete});
        QCOMPARE(state(QStringLiteral("0")), RateState::InStep);

        // Deleting 0571 asks an OK/Cancel question; Cancel changes nothing.
        deleteRow(rowOf(Hangzhou), MsgAnswer::Cancel);
        QCOMPARE(prompter->lastText(),
                 QStringLiteral("确定删除字头0571吗？\n删除的字头在费率下传和交换机同步数据后删除。"));
        QCOMPARE(prompter->messages.last().icon, MsgIcon::Question);
        QCOMPARE(prompter->messages.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(state(Hangzhou), RateState::InStep);

        // OK only marks the record with state 2.
        deleteRow(rowOf(Hangzhou), MsgAnswer::Ok);
        QCOMPARE(state(Hangzhou), RateState::ToDelete);
        // The row stays until the switch has deleted the prefix.
        QCOMPARE(grid().text(6, RateColumn::State), QStringLiteral("√"));
        QCOMPARE(grid().rows(), 7);
    }

    // A row added but never given a prefix is dropped without a question and nothing in the store
    // changes; the grid is back to seven rows.
    void deletingARowNeverStoredDropsItFromTheGrid() {
        panel().clickButton(RateView::AddButton);
        QTest::keyClick(&panel().editor(), Qt::Key_Escape);
        deleteRow(7, MsgAnswer::Cancel);
        QVERIFY(prompter->messages.isEmpty());
        QCOMPARE(grid().rows(), 7);
        QCOMPARE(loadRates(switchDb()).size(), 6);
    }

    // edit -> 1, delete -> 2, edit again -> 1; the download writes what is in 1, deletes what is
    // in 2 and leaves every state to the switch's reply.
    void stateMachine() {
        // The first edit flags 0571 to write, the delete moves it to 2 and a further edit brings
        // it back to 1.
        screen->type(rowOf(Hangzhou), RateColumn::HandFee, QStringLiteral("0.2"));
        QCOMPARE(state(Hangzhou), RateState::ToWrite);
        deleteRow(rowOf(Hangzhou), MsgAnswer::Ok);
        QCOMPARE(state(Hangzhou), RateState::ToDelete);
        screen->type(rowOf(Hangzhou), RateColumn::HandFee, QStringLiteral("0.3"));
        QCOMPARE(state(Hangzhou), RateState::ToWrite);
        // 15 is marked for deletion in the store directly, so reopen() is needed before row 4
        // shows √.
        setState(QStringLiteral("15"), RateState::ToDelete);
        reopen();
        QCOMPARE(grid().text(4, RateColumn::State), QStringLiteral("√"));

        // One batch of two lines: the removal of 15 comes before the write of 0571, and the write
        // carries the hand fee 0.30. Both records keep their states, and Download stays enabled
        // until the replies come.
        panel().clickButton(RateView::DownloadButton);
        const QString write = QStringLiteral("CC72000571FFFFFFFFFFFF030A3C000A3C000A001E0100");
        const QString remove = QStringLiteral("CC740015FFFFFFFFFFFFFF04003C00143C001400000000");
        QCOMPARE(link.entries, (QStringList{"show 2", "confirm " + remove, "confirm " + write, "hide"}));
        QCOMPARE(write.size(), 46);
        QCOMPARE(state(Hangzhou), RateState::ToWrite);
        QCOMPARE(state(QStringLiteral("15")), RateState::ToDelete);
        QVERIFY(panel().buttonEnabled(RateView::DownloadButton));

        // Echoing the sent lines back as the switch would: the write puts 0571 in step and shows
        // "-", and the removal deletes both the record and the row.
        rates->handleEntry(write);
        QCOMPARE(state(Hangzhou), RateState::InStep);
        QCOMPARE(grid().text(6, RateColumn::State), QStringLiteral("-"));
        rates->handleRemoval(remove);
        QCOMPARE(storedRate(QStringLiteral("15")), QStringLiteral("<none>"));
        QCOMPARE(grid().findRow(RateColumn::Prefix, QStringLiteral("15")), 0);

        // With nothing waiting, a second download sends nothing and does not even show the
        // progress window.
        link = test::RecordingBatchLink();
        panel().clickButton(RateView::DownloadButton);
        QVERIFY(link.entries.isEmpty()); // nothing waits: nothing sent, no progress window
    }

    // Three default rows are flagged; cancelAfter = 1 makes the batch link stop after its first
    // confirmed line, so only one line goes out.
    void closingTheProgressWindowStopsTheDownload() {
        for (const QString& prefix : {QStringLiteral("00"), QStringLiteral("0"), QStringLiteral("13")})
            setState(prefix, RateState::ToWrite);
        link.cancelAfter = 1;
        panel().clickButton(RateView::DownloadButton);
        QCOMPARE(link.confirmedLines().size(), 1);
        QVERIFY(link.confirmedLines().first().startsWith(QLatin1String("CC720000FFFF")));
    }

    // The switch's replies, whatever was staged: (line, stored record, cell of the row).
    void replies_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell"); // empty: the prefix has no row
        // The reply carries no name, so the stored name 杭州 is kept while the other fields are
        // replaced and the state returns to 0.
        QTest::newRow("known prefix keeps its name")
            << "CC72000571FFFFFFFFFFFF0B143C00143C001400000000" << Hangzhou
            << "0571|杭州|11|60|0.20|60|0.20|0.00|0.00|20|0" << int(RateColumn::Class) << "移动2";
        // A prefix the console lacks is stored with an empty name and appended as row 7.
        QTest::newRow("new prefix is appended")
            << "CC72000574FFFFFFFFFFFF02001E00051E000500000000" << Ningbo
            << "0574||2|30|0.05|30|0.05|0.00|0.00|0|0" << int(RateColumn::Index) << "7";
        // The largest values the reply can carry come out as 255 seconds and 255.99.
        QTest::newRow("largest fee") << "CC72000574FFFFFFFFFFFF0200FFFF63FFFF6300000000" << Ningbo
                                     << "0574||2|255|255.99|255|255.99|0.00|0.00|0|0"
                                     << int(RateColumn::FirstPrice) << "255.99";
        QTest::newRow("delete") << "CC74000571FFFFFFFFFFFF030A3C000A3C000A00000100"
                                << "0571"
                                << "<none>" << 1 << QString();
        // A reply whose class has no name in the class list is ignored, and so is a reply too
        // short to hold every field: neither stores a record.
        QTest::newRow("class without name")
            << "CC72000574FFFFFFFFFFFF12001E00051E000500000000" << Ningbo << "<none>" << 1 << QString();
        QTest::newRow("short") << "CC72000574FFFFFFFFFFFF02001E00051E0005" << Ningbo << "<none>" << 1
                               << QString();
    }
    // 0571 is flagged first so that each reply can be seen to put the row back to "-". Lines
    // starting CC74 go to the removal handler, the rest to the entry handler.
    void replies() {
        QFETCH(QString, line);
        QFETCH(QString, prefix);
        QFETCH(QString, stored);
        QFETCH(int, column);
        QFETCH(QString, cell);
        setState(Hangzhou, RateState::ToWrite);
        reopen();
        if (line.startsWith(QLatin1String("CC74")))
            rates->handleRemoval(line);
        else
            rates->handleEntry(line);
        QCOMPARE(storedRate(prefix), stored);
        const int row = rowOf(prefix);
        // Row 0 means the prefix has no row, so the expected cell is empty.
        QCOMPARE(row ? grid().text(row, column) : QString(), cell);
        if (row)
            QCOMPARE(grid().text(row, RateColumn::State), QStringLiteral("-"));
    }

    // A removal for a prefix the console does not hold leaves both the store and the grid as they
    // were.
    void unknownDeleteChangesNothing() {
        rates->handleRemoval(QStringLiteral("CC74000579FFFFFFFFFFFF030A3C000A3C000A00000100"));
        QCOMPARE(loadRates(switchDb()).size(), 6);
        QCOMPARE(grid().rows(), 7);
    }

    // With another view current, replies still change the store but leave the rate grid untouched:
    // 0571 is still shown on row 6.
    void repliesWhileAnotherViewIsShownLeaveTheGridAlone() {
        appState().CurrentView = View::Destinations;
        rates->handleEntry(QStringLiteral("CC72000574FFFFFFFFFFFF02001E00051E000500000000"));
        rates->handleRemoval(HangzhouEntry);
        QCOMPARE(storedRate(Hangzhou), QStringLiteral("<none>"));
        QCOMPARE(storedRate(Ningbo), QStringLiteral("0574||2|30|0.05|30|0.05|0.00|0.00|0|0"));
        QCOMPARE(grid().rows(), 7);
        QCOMPARE(grid().text(6, RateColumn::Prefix), Hangzhou);
    }

    // "费率提取" greys every row; a row the switch reports turns normal, one it does not stays
    // grey and keeps its state.
    void extractGreysWhatTheSwitchDoesNotReport() {
        setState(Hangzhou, RateState::ToWrite);
        reopen();
        panel().clickButton(RateView::ExtractButton);
        // Extract is a single command sent through the sink, not through the batch link.
        QCOMPARE(sink.lines, QStringList{RateExtractCommand});
        for (int row = 1; row < grid().rows(); ++row)
            for (int column = 1; column < 12; ++column)
                QCOMPARE(grid().cellForeground(row, column), RateText::NotReportedColour);
        // The index column is not greyed.
        QCOMPARE(grid().cellForeground(1, 0), QColor());
        // A reply for 00 turns row 1 back to normal colour, while 0571, which is not reported,
        // stays grey and keeps state 1.
        rates->handleEntry(rateWriteLine(rate(QStringLiteral("00"), 0, 6, 80, 6, 80, 0, 0, 0)));
        for (int column = 1; column < 12; ++column)
            QCOMPARE(grid().cellForeground(1, column), QColor());
        QCOMPARE(grid().cellForeground(6, 1), RateText::NotReportedColour);
        QCOMPARE(state(Hangzhou), RateState::ToWrite);
    }

    // Save sends the shared store command once.
    void saveSendsTheStoreCommand() {
        panel().clickButton(RateView::SaveButton);
        QCOMPARE(sink.lines, QStringList{ParamText::SaveCommand});
    }
};

QTEST_MAIN(RateViewTest)
#include "tst_RateView.moc"
