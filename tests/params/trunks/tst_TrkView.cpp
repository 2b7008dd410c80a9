/*
 * Tests the trunk view (view 4) of the parameter panel on a fresh installation. Each test builds a
 * TrunkParameters table and a panel holding a TrkView, both wired to a recording sink, a recording
 * batch link and fake dialogs. The test edits or activates cells, then checks three things: the
 * lines sent to the switch, the prompts shown and the stored fields. Replies are fed back through
 * the table's registered handlers. The cell stays unchanged after a commit until such a reply
 * arrives.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "core/Gbk.h"
#include "link/MessageHandlers.h"
#include "params/FakeExtensionPorts.h"
#include "params/RecordingBatchLink.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "params/trunks/FakeTrkDialogs.h"
#include "params/trunks/TrkColumns.h"
#include "params/trunks/TrkFixture.h"
#include "params/trunks/TrkView.h"
#include "params/trunks/TrunkParameters.h"
#include "support/FakeClock.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

namespace {
// Trunk 4 sits in grid row 5 because row 0 is the header, so trunk n is shown in row n + 1. On the
// wire, row 1 addresses trunk 0000.
constexpr int Trunk = 4;
constexpr int Row = Trunk + 1;
} // namespace

// View 4 on a fresh installation: its grid, what activating and committing the columns sends (and
// that only the switch's reply changes a switch value on screen), the tool bar, the batch, the
// export and the tips.
class TrkViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TrkFixture> fixture;
    // The prompter, clock and table are rebuilt in init for each test, so no state carries over
    // between tests.
    std::unique_ptr<test::ScriptedPrompter> prompter;
    std::unique_ptr<test::ScopedFakeClock> clock;
    std::unique_ptr<TrunkParameters> table;
    std::unique_ptr<ParameterPanel> panel;
    // Reply handlers keyed by the two characters after the "CC" prefix; the table registers its
    // handlers here in init.
    MessageHandlers handlers;
    // Collects every line the view sends to the switch, so a test compares the whole list.
    test::RecordingSink sink;
    // Records batch lines and their confirmations; it is reset in init because the member outlives
    // each test.
    test::RecordingBatchLink batchLink;
    // Scripts the answers of the batch and save dialogs and records which dialogs were opened, for
    // example "groupCall 4".
    test::FakeTrkDialogs dialogs;

    FlexGrid& grid() { return panel->grid(); }
    // Writes the cell text before activating, so the view acts on that shown value rather than on
    // what the table holds.
    void activate(int column, const QString& text) {
        grid().setText(Row, column, text);
        grid().setCursor(Row, column);
        panel->beginEdit();
    }
    // Opens the cell editor, enters the text and commits it with Return, the same path a user
    // takes.
    void type(int column, const QString& text) {
        grid().setCursor(Row, column);
        panel->beginEdit();
        QVERIFY(panel->editorVisible());
        panel->editor().setText(text);
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
    }
    // Routes a reply by the two characters after "CC": "CC4218000400" goes to the handler under
    // "42".
    void receive(const QString& line) { (*handlers.find(line.mid(2, 2)))(line); }

private slots:
    // The order matters: the installation must exist before the table reads its directory. The
    // handlers must be registered before any reply is received. The panel comes last because the
    // view keeps references to the table, sink, batch link and dialogs.
    void init() {
        fixture = std::make_unique<test::TrkFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        prompter = std::make_unique<test::ScriptedPrompter>();
        clock = std::make_unique<test::ScopedFakeClock>();
        table = std::make_unique<TrunkParameters>(fixture->directory, switchDb());
        table->registerHandlers(handlers);
        sink.lines.clear();
        batchLink = test::RecordingBatchLink();
        dialogs = test::FakeTrkDialogs();
        panel = std::make_unique<ParameterPanel>();
        panel->addView(
            std::make_unique<TrkView>(*panel, *table, sink, batchLink, dialogs, test::fakeExtensionPorts()));
        panel->resize(1400, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        panel->showView(View::Trunks);
    }
    void cleanup() {
        // Teardown runs in reverse order, so the view, which refers to the table, is destroyed
        // before the table.
        panel.reset();
        table.reset();
        clock.reset();
        prompter.reset();
        fixture.reset();
    }

    void gridShowsEveryTrunkInUse() {
        // 33 rows are the header plus 32 trunk rows. Column 0 is the only fixed column and holds
        // the trunk number.
        QCOMPARE(grid().rows(), 33);
        QCOMPARE(grid().cols(), 32);
        QCOMPARE(grid().fixedCols(), 1);
        QCOMPARE(grid().text(0, 0), QStringLiteral("中\n继\n号"));
        QCOMPARE(grid().text(0, 11), QStringLiteral("直拨遇忙\n/误拨"));
        QCOMPARE(grid().text(0, 31), QStringLiteral("发送\n出局号"));
        // Column widths are given in twips and converted to pixels for the grid.
        QCOMPARE(grid().columnWidth(3), twipsToPixels(2000, &grid()));
        QCOMPARE(grid().columnWidth(19), twipsToPixels(350, &grid()));
        QCOMPARE(grid().columnWidth(25), twipsToPixels(1500, &grid()));
        const QStringList first = {"1",    "0", "√",   "",       " ",      "直局", "环路中继", "延时",
                                   "音频", "√", "-",   "转总机", "返回",   "转接", "转接",     "8000",
                                   "8000", "√", "FSK", "-",      "回铃音", " ",    "不加发",   "不等位",
                                   "0",    " ", "-",   "-",      "-",      "20",   "200",      "-"};
        // Each of the 32 columns of the first trunk row is compared with the default text for that
        // column on a fresh installation.
        for (int c = 0; c < 32; ++c)
            QCOMPARE(grid().text(1, c), first[c]);
        QCOMPARE(grid().text(32, 0), QStringLiteral("32"));
        // The cursor starts on the first editable cell, just past the fixed column.
        QCOMPARE(grid().row(), 1);
        QCOMPARE(grid().col(), 1);
        QCOMPARE(grid().cellBackground(2, 1), BandEvenColour);

        // With 8 trunks the grid shrinks to 9 rows after the view is shown again.
        appState().TrunkCount = 8;
        panel->showView(View::Trunks);
        QCOMPARE(grid().rows(), 9);
    }

    void storedValuesShowThroughTheirTexts() {
        // The fields belong to trunk 2, which appears in row 3. The view must be shown again so it
        // reloads from the store.
        test::TrkFixture::setField(2, "CsTrkOutType", "5F");
        test::TrkFixture::setField(2, "CsTrkGroupCall", "0001" + QString(28, 'F'));
        test::TrkFixture::setField(2, "CsTrkInside2", "3");
        test::TrkFixture::setField(2, "CsTrkDayConnect", "04");
        test::TrkFixture::setField(2, "CsTrkFee", "7");
        test::TrkFixture::setField(2, "CsTrkInfo", "市局一");
        panel->showView(View::Trunks);
        QCOMPARE(grid().text(3, 5), QStringLiteral("间局-5"));
        QCOMPARE(grid().text(3, 10), QStringLiteral("√"));
        QCOMPARE(grid().text(3, 16), QStringLiteral("8003"));
        QCOMPARE(grid().text(3, 13), QStringLiteral("抢答"));
        QCOMPARE(grid().text(3, 7), QStringLiteral("错误"));
        QCOMPARE(grid().text(3, 3), QStringLiteral("市局一"));
    }

    void toolbar() {
        QCOMPARE(panel->buttonCount(), 4);
        const QStringList captions = {"批量处理", "保存参数", "", "参数导出"};
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(panel->buttonCaption(i), captions[i - 1]);
        // Save sends a single line and opens no dialog.
        panel->clickButton(TrkView::SaveButton);
        QCOMPARE(sink.lines, QStringList{"CC0907"});
    }

    // The first row addresses trunk 0000 on the wire; the cell waits for the switch.
    void toggleSendsAndOnlyTheReplyChangesTheCell() {
        // Activating a toggle cell sends the new value and moves the cursor down one row. The cell
        // keeps its old text until a reply comes.
        grid().setCursor(1, 13);
        panel->beginEdit();
        QCOMPARE(sink.lines, QStringList{"CC4218000002"});
        QCOMPARE(grid().text(1, 13), QStringLiteral("转接"));
        QCOMPARE(grid().row(), 2);
        activate(13, QStringLiteral("抢答"));
        QCOMPARE(sink.lines.last(), QStringLiteral("CC4218000400"));
        // Echoing the sent line back as the switch's reply updates both the cell and the stored
        // field of trunk 4.
        receive(QStringLiteral("CC4218000400"));
        QCOMPARE(grid().text(Row, 13), QStringLiteral("直拨"));
        QCOMPARE(test::TrkFixture::field(Trunk, "CsTrkDayConnect"), QStringLiteral("0"));
    }

    void groupCallColumnOpensItsDialog() {
        // The group call column opens its dialog for trunk 4 instead of sending anything.
        activate(10, QStringLiteral("-"));
        QCOMPARE(dialogs.opened, QStringList{"groupCall 4"});
        QVERIFY(sink.lines.isEmpty());
    }

    void readOnlyColumnAdvances() {
        // Column 0 cannot be edited, so activating it only moves the cursor to the next row.
        activate(0, QStringLiteral("5"));
        QVERIFY(sink.lines.isEmpty());
        QCOMPARE(grid().row(), Row + 1);
    }

    // Each row gives a column, the typed text, the lines expected on the wire and the prompt
    // expected, if any. Numbers go out in hex: "12" becomes "0C" and "50" becomes "32". An empty
    // outgoing prefix is sent as "FF". Rejected input sends nothing and shows its prompt.
    void typedValuesGoToTheSwitch_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("1 group") << 1 << "12" << QStringList{"CC420900040C"} << "";
        QTest::newRow("5 empty is direct") << 5 << "" << QStringList{"CC42100004FF"} << "";
        QTest::newRow("15 day extension") << 15 << "8001" << QStringList{"CC421100040001"} << "";
        QTest::newRow("16 unknown extension") << 16 << "8999" << QStringList{} << "弹性号码不存在，请核对！";
        QTest::newRow("21 too long") << 21 << "123456789" << QStringList{} << "IP加发号码最长不能超过8位";
        QTest::newRow("29 fifty") << 29 << "50" << QStringList{"CC4234000432"} << "";
        QTest::newRow("30 beyond 255") << 30 << "256" << QStringList{} << "参数只能在0到255之间";
    }
    void typedValuesGoToTheSwitch() {
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        // The cell text is saved before typing because a commit alone must leave the cell as it
        // was.
        const QString before = grid().text(Row, column);
        type(column, input);
        QCOMPARE(sink.lines, lines);
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(grid().text(Row, column), before);
    }

    void emptyPrefixReplyShowsDirect() {
        // Committing an empty prefix and echoing that line back as the reply must show the text
        // for a direct office.
        type(5, QString());
        receive(sink.lines.last());
        QCOMPARE(grid().text(Row, 5), QStringLiteral("直局"));
    }

    void informationLivesOnTheComputer() {
        // Column 3 is stored only on the computer: committing it writes the field and the cell at
        // once and sends no line.
        type(3, QStringLiteral("市局一"));
        QVERIFY(sink.lines.isEmpty());
        QCOMPARE(grid().text(Row, 3), QStringLiteral("市局一"));
        QCOMPARE(test::TrkFixture::field(Trunk, "CsTrkInfo"), QStringLiteral("市局一"));
        // 13 characters exceed the 12-character limit, so the stored text stays as it was.
        type(3, QString(13, 'x'));
        QCOMPARE(prompter->lastText(), QStringLiteral("该字符个数只能在0到12之间"));
        QCOMPARE(test::TrkFixture::field(Trunk, "CsTrkInfo"), QStringLiteral("市局一"));
    }

    void batchButtonRunsTheDialogsBatch() {
        // This runs while the batch is executing and checks that the grid is disabled during it.
        dialogs.duringBatch = [this] {
            QVERIFY(!grid().isEnabled());
        };
        // A read of items "09" and "31" over trunks 2 to 3 sends one confirmed line per item. The
        // affected cells in rows 3 and 4 show "…" until the reply arrives, while row 5 keeps its
        // value.
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {"09", "31"}, 2, 3};
        panel->clickButton(TrkView::BatchButton);
        QCOMPARE(dialogs.opened, QStringList{"batch"});
        QCOMPARE(batchLink.confirmedLines(), (QStringList{"CC400900020003", "CC403100020003"}));
        QCOMPARE(grid().text(3, 1), QStringLiteral("…"));
        QCOMPARE(grid().text(4, 27), QStringLiteral("…"));
        QCOMPARE(grid().text(5, 1), QStringLiteral("0"));
        QVERIFY(grid().isEnabled());
        // A single reply carries the values of both trunks: 05 for trunk 2 and 07 for trunk 3.
        receive(QStringLiteral("CC410900020507"));
        QCOMPARE(grid().text(3, 1), QStringLiteral("5"));
        QCOMPARE(grid().text(4, 1), QStringLiteral("7"));
    }

    void cancelledBatchDialogSendsNothing() {
        // With no batch answer scripted, the dialog counts as cancelled. A request with an empty
        // item list also sends nothing.
        panel->clickButton(TrkView::BatchButton);
        QVERIFY(batchLink.entries.isEmpty());
        dialogs.batchAnswer = BatchRequest{BatchMode::Read, {}, 0, 31};
        panel->clickButton(TrkView::BatchButton);
        QVERIFY(batchLink.entries.isEmpty());
    }

    void exportWritesTheShownTexts() {
        QTemporaryDir dir;
        dialogs.saveAnswer = dir.filePath(QStringLiteral("trk.csv"));
        // The cell is set directly, without the table, to show that the export reads the grid's
        // shown text.
        grid().setText(1, 3, QStringLiteral("市局一"));
        panel->clickButton(TrkView::ExportButton);
        QCOMPARE(dialogs.opened, QStringList{"save 导出中继参数12-14-2026"});
        QFile file(dialogs.saveAnswer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The file is GBK-encoded and ends each line with CR LF. Splitting on LF leaves each CR in
        // place and an empty piece after the last line.
        QCOMPARE(lines.size(), 34); // header, 32 rows, nothing after the last CR LF
        QVERIFY(lines.last().isEmpty());
        const QString header = QStringLiteral(
            "中继号,组号,开关,中继信息,局号,出局方式,类别,计费方式,发码方式,计费开关,群呼分机,直拨遇忙/误拨,"
            "转接遇忙/误拨,日服方式,夜服方式,日服分机,夜服分机,来显开关,来显方式,通话保留,外呼回应,"
            "(IP)加发号码,加发方式,是否等位拨号,局向路由,外线连选号码,中继连选,连选主号,超时不拨号转总机,"
            "铃流检测最小值,铃流检测最大值,发送出局号\r");
        QCOMPARE(lines[0], toGbk(header));
        // 31 commas make 32 header fields. Each data row also ends with a comma after its 32nd
        // value.
        QCOMPARE(trkCsvHeader().count(QLatin1Char(',')), 31);
        const QString first =
            QStringLiteral("1,0,√,市局一, ,直局,环路中继,延时,音频,√,-,转总机,返回,转接,转接,"
                           "8000,8000,√,FSK,-,回铃音, ,不加发,不等位,0, ,-,-,-,20,200,-,\r");
        QCOMPARE(lines[1], toGbk(first));
    }

    void lockedExportIsReported() {
        QTemporaryDir dir;
        // A directory cannot be opened as a file, so the save fails and a prompt is shown.
        dialogs.saveAnswer = dir.path(); // a path that exists and cannot be opened for writing
        panel->clickButton(TrkView::ExportButton);
        QCOMPARE(prompter->texts(), QStringList{"文件已打开，不能保存！"});
    }

    void columnTips_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "中继号"
                           << "中继号显示中继物理地址，从1到15";
        QTest::newRow("9") << 9 << "计费开关"
                           << "设置计费开关，\n双击或回车切换计费开关状态";
        QTest::newRow("27")
            << 27 << "连选主号开关"
            << "设置连选主号开关，注意连选主号只能有一个，要切换到另一个，首先先关闭原来的再打开新的。\n"
               "双击或回车切换连选主号开关状态";
        QTest::newRow("29") << 29 << "铃流检测最小值"
                            << "设置铃流检测最小值，从0到255，双击或回车开始编辑\n完成后按回车键确认输入";
        QTest::newRow("31") << 31 << "发送出局号"
                            << "设置发送出局号开关\n双击或回车切换发送出局号开关状态";
        // Column 32 is past the last column, so its tip is empty.
        QTest::newRow("32 none") << 32 << ""
                                 << "";
    }
    void columnTips() {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const ColumnTip tip = panel->currentView()->columnTip(column);
        QCOMPARE(tip.title, title);
        QCOMPARE(tip.text, text);
    }
};

QTEST_MAIN(TrkViewTest)
#include "tst_TrkView.moc"
