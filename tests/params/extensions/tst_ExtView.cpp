/*
 * Drives the extension view of a ParameterPanel through QtTest against a freshly installed
 * fixture, checking the grid contents, the lines each column sends when activated or edited, the
 * tool bar, find, CSV export and column tips. Each test function gets a new fixture, fake clock,
 * prompter, parameter table and panel from init. The sink, batch link and fake dialogs are plain
 * members that init resets and hands to the ExtView by reference. Tests act through the panel with
 * setText, setCursor, beginEdit and clickButton. They then compare what the RecordingSink or
 * InstantBatchLink recorded, what the prompter and fake dialogs were asked, and the grid text.
 * Switch replies are fed in separately through ExtensionParameters::OnExtItemReply.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "core/Gbk.h"
#include "params/extensions/ExtColumns.h"
#include "params/extensions/ExtFixture.h"
#include "params/extensions/ExtTexts.h"
#include "params/extensions/ExtView.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/extensions/FakeExtDialogs.h"
#include "params/grid/BatchLink.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "support/FakeClock.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"
#include "support/WidgetOverlap.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

namespace {

// Confirms every line at once and records what was sent.
class InstantBatchLink final : public BatchLink {
public:
    // Records a line sent without confirmation. onConfirm is not run for these, so a batch test
    // sees the grid only at confirmed sends.
    void SendCommand(const QString& line) override { lines.append(line); }
    // Appends the line, then lets the test inspect the grid at the moment of sending. It reports
    // success, so a batch on this link is never stopped by a failed confirmation.
    bool SendAndConfirm(const QString& line) override {
        lines.append(line);
        if (onConfirm)
            onConfirm(line);
        return true;
    }
    // Progress calls are ignored, and TransferCancelled returning false lets a batch run through
    // all of its lines.
    void ShowProgress(int) override {}
    void HideProgress() override {}
    bool TransferCancelled() const override { return false; }
    QStringList lines;
    // Optional hook set by a test. An empty function is skipped, so a default-constructed link
    // only records.
    std::function<void(const QString&)> onConfirm;
};

// Port used by the single-row tests. Grid row 0 holds the headers, so port p shows in row p + 1,
// which makes Row 6.
constexpr int Port = 5;
constexpr int Row = Port + 1;

} // namespace

// View 2 on a fresh installation: its grid, what activating and committing each kind of column
// sends (and that only the switch's reply changes a switch value on screen), the tool bar, find,
// export and tips.
class ExtViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ExtFixture> fixture;
    std::unique_ptr<test::ScriptedPrompter> prompter;
    std::unique_ptr<test::ScopedFakeClock> clock;
    // Built on the fixture's directory and database. The ExtView keeps a reference to it, which is
    // why cleanup destroys the panel before the table.
    std::unique_ptr<ExtensionParameters> table;
    std::unique_ptr<ParameterPanel> panel;
    test::RecordingSink sink;
    // The sink, batch link and dialogs are passed to the view by reference. init reassigns them
    // rather than recreating them, which clears the lines, answers and hooks left by the previous
    // test function.
    InstantBatchLink batchLink;
    test::FakeExtDialogs dialogs;
    // Non-owning pointer to the view. The panel owns the view after addView, so this pointer is
    // valid only between init and cleanup.
    ExtView* view = nullptr;

    FlexGrid& grid() { return panel->grid(); }
    // Sets the cell text first, so the test controls which state is toggled or which value is
    // offered, then starts an edit on that cell. For switch and dialog columns this sends a line
    // or opens a dialog instead of showing an editor.
    void activate(int column, const QString& text) {
        grid().setText(Row, column, text);
        grid().setCursor(Row, column);
        panel->beginEdit();
    }
    // Unlike activate, leaves the cell text untouched and requires an editor to appear. It then
    // commits by pressing Return in the editor, which is how edited columns send their line or
    // show a range message.
    void type(int column, const QString& text) {
        grid().setCursor(Row, column);
        panel->beginEdit();
        QVERIFY(panel->editorVisible());
        panel->editor().setText(text);
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
    }

private slots:
    // Runs before every test function. The fixture must install cleanly before anything else is
    // built, because the table reads its directory and switchDb(). The panel receives the view, is
    // shown, and is waited on until it is active so that key clicks and geometry checks work. It
    // is then switched to the extensions view, which fills the grid.
    void init() {
        fixture = std::make_unique<test::ExtFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        prompter = std::make_unique<test::ScriptedPrompter>();
        clock = std::make_unique<test::ScopedFakeClock>();
        table = std::make_unique<ExtensionParameters>(fixture->directory, switchDb());
        sink.lines.clear();
        batchLink = InstantBatchLink();
        dialogs = test::FakeExtDialogs();
        panel = std::make_unique<ParameterPanel>();
        auto owned = std::make_unique<ExtView>(*panel, *table, sink, batchLink, dialogs);
        view = owned.get();
        panel->addView(std::move(owned));
        panel->resize(1400, 700);
        panel->show();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        panel->showView(View::Extensions);
    }
    // Tears down in dependency order. The panel owns the view, which references the table, so the
    // panel goes first. The table is built from the fixture's directory, so the fixture goes last.
    void cleanup() {
        panel.reset();
        table.reset();
        clock.reset();
        prompter.reset();
        fixture.reset();
    }

    // No header is clipped: the header row is as high as the tallest wrapped header needs.
    void headersFitTheirText() {
        // For each column, measures the header text word-wrapped into the column width less 8
        // pixels of margin. The height of 1 << 20 means only the width limits wrapping. The header
        // row must be at least as tall as the result.
        const QFontMetrics metrics(grid().horizontalHeader()->font());
        for (int column = 0; column < grid().cols(); ++column) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, grid().columnWidth(column) - 8, 1 << 20),
                                     Qt::AlignCenter | Qt::TextWordWrap, grid().text(0, column));
            QVERIFY2(grid().horizontalHeader()->height() >= needed.height(),
                     qPrintable(grid().text(0, column)));
        }
    }

    // The view inside the main window at the size it opens with and at 1280 x 760.
    void nothingOverlaps_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << QSize(1873, 840);
        QTest::newRow("1280x760") << QSize(1233, 520);
    }
    // Resizes the panel and lets the layout settle through processEvents, then expects
    // overlappingWidgets to report no pair.
    void nothingOverlaps() {
        QFETCH(QSize, size);
        panel->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(test::overlappingWidgets(panel.get()), QStringList());
    }

    // The 513 rows are the header row plus 512 ports. There are 55 columns, with the port column
    // fixed. Headers carry explicit line breaks so they stack vertically. Expected widths are
    // given in twips and converted for the grid's screen.
    void gridShowsEveryPortInUse() {
        QCOMPARE(grid().rows(), 513);
        QCOMPARE(grid().cols(), 55);
        QCOMPARE(grid().fixedCols(), 1);
        QCOMPARE(grid().text(0, 0), QStringLiteral("物\n理\n号"));
        QCOMPARE(grid().text(0, 5), QStringLiteral("等\n级\nB\n/\n折\n价\n等\n级"));
        QCOMPARE(grid().text(0, 30), QStringLiteral("转移\n号码\n(日服)"));
        QCOMPARE(grid().text(0, 54), QStringLiteral("拍叉\n时长"));
        QCOMPARE(grid().columnWidth(1), twipsToPixels(1000, &grid()));
        QCOMPARE(grid().columnWidth(3), twipsToPixels(350, &grid()));
        QCOMPARE(grid().columnWidth(22), twipsToPixels(550, &grid()));
        // Port 0's row on a fresh installation, column by column. Numbers start at 8000 and follow
        // the port, so row 512 (port 511) shows 8511.
        const QStringList first = {
            "0", "8000", "",  "-",      "1",    "1",    "1",        "普通分机", "0", "√", "-", "-", "-", "√",
            "√", "-",    "-", "√",      "0",    "-",    "1",        "-",        "-", "-", "-", "-", "5", "-",
            "-", "-",    " ", " ",      " ",    "√",    "两方通话", "-",        "-", "-", "-", "-", "-", "-",
            "-", "0",    "0", "非押金", "0.00", "0.00", "√",        "-",        "-", "-", "-", "-", "60"};
        for (int c = 0; c < 55; ++c)
            QCOMPARE(grid().text(1, c), first[c]);
        QCOMPARE(grid().text(512, 1), QStringLiteral("8511"));
        // The cursor starts on the first port row in the number column, and even rows take the
        // band colour.
        QCOMPARE(grid().row(), 1);
        QCOMPARE(grid().col(), 1);
        QCOMPARE(grid().cellBackground(2, 1), BandEvenColour);

        // With 64 ports in use, showing the view again rebuilds the grid to 64 port rows plus the
        // header.
        appState().ExtPortCount = 64;
        panel->showView(View::Extensions);
        QCOMPARE(grid().rows(), 65);
    }

    // Stores raw field values for port 3 and checks that row 4 shows their display texts rather
    // than the raw values. For example, the wake field 071E appears as 7:30, where 1E is 30 in
    // hex.
    void rowShowsStoredValuesThroughTheirTexts() {
        test::ExtFixture::setField(3, "CsWakeTime", "071E");
        test::ExtFixture::setField(3, "CsWakeType", "FF");
        test::ExtFixture::setField(3, "CsHotType", "A002");
        test::ExtFixture::setField(3, "CsCallLimit", "0000000100000000");
        test::ExtFixture::setField(3, "CsPass", "1234");
        test::ExtFixture::setField(3, "CsNoFaze", "01");
        test::ExtFixture::setField(3, "CsCreType", "00");
        panel->showView(View::Extensions);
        QCOMPARE(grid().text(4, 21), QStringLiteral("7:30"));
        QCOMPARE(grid().text(4, 22), QStringLiteral("不限"));
        QCOMPARE(grid().text(4, 25), QStringLiteral("8002"));
        QCOMPARE(grid().text(4, 16), QStringLiteral("√"));
        QCOMPARE(grid().text(4, 19), QStringLiteral("√"));
        QCOMPARE(grid().text(4, 36), QStringLiteral("内线"));
        QCOMPARE(grid().text(4, 45), QStringLiteral("押金"));
    }

    // There are six buttons, numbered from 1, and the fifth has an empty caption. Saving sends its
    // line through the sink, not through the batch link.
    void toolbar() {
        QCOMPARE(panel->buttonCount(), 6);
        const QStringList captions = {"批量处理", "保存参数", "查找分机", "批建号码", "", "参数导出"};
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(panel->buttonCaption(i), captions[i - 1]);
        panel->clickButton(ExtView::SaveButton);
        QCOMPARE(sink.lines, QStringList{"CC0907"});
    }

    // Each row gives the column, the cell text set before activation, the scripted answers, and
    // the popup index the fake dialog returns (-1 for none). It also gives the expected sink
    // lines, the expected error message and the expected dialog record.
    void activation_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("answers"); // typed texts, or "yes"/"no" for questions
        QTest::addColumn<int>("popup");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("opened");
        const QStringList none;
        // For switch columns, a cell showing √ sends a line ending in 00 and one showing - sends a
        // line ending in 01. The 0005 is port 5. The two hex digits after CC22 are not the column
        // index: column 52 sends 01, and column 6 sends 58 in the commit rows.
        QTest::newRow("3 on") << 3 << "√" << none << -1 << QStringList{"CC2202000500"} << ""
                              << "";
        QTest::newRow("3 off") << 3 << "-" << none << -1 << QStringList{"CC2202000501"} << ""
                               << "";
        QTest::newRow("9 caller display") << 9 << "-" << none << -1 << QStringList{"CC2207000501"} << ""
                                          << "";
        QTest::newRow("15 global park") << 15 << "√" << none << -1 << QStringList{"CC2213000500"} << ""
                                        << "";
        QTest::newRow("29 no answer") << 29 << "-" << none << -1 << QStringList{"CC2225000501"} << ""
                                      << "";
        QTest::newRow("42 pick-up") << 42 << "-" << none << -1 << QStringList{"CC2238000501"} << ""
                                    << "";
        QTest::newRow("48 charging") << 48 << "√" << none << -1 << QStringList{"CC2247000500"} << ""
                                     << "";
        QTest::newRow("52 call snatching") << 52 << "-" << none << -1 << QStringList{"CC2201000501"} << ""
                                           << "";
        QTest::newRow("53 bridge") << 53 << "√" << none << -1 << QStringList{"CC2252000500"} << ""
                                   << "";
        QTest::newRow("34 two-party") << 34 << "两方通话" << none << -1 << QStringList{"CC2219000501"} << ""
                                      << "";
        QTest::newRow("34 three-party") << 34 << "三方通话" << none << -1 << QStringList{"CC2219000500"} << ""
                                        << "";
        // The chosen popup index is sent as the value, so index 2 ends the line in 02. When no
        // popup answer is set, nothing is sent.
        QTest::newRow("7 attribute") << 7 << "普通分机" << none << 2 << QStringList{"CC2205000502"} << ""
                                     << "popup 特权分机,普通分机,跨组禁止,本组禁止,关闭";
        QTest::newRow("7 no choice") << 7 << "普通分机" << none << -1 << QStringList{} << ""
                                     << "popup 特权分机,普通分机,跨组禁止,本组禁止,关闭";
        QTest::newRow("36 do not disturb") << 36 << "-" << none << 3 << QStringList{"CC2228000503"} << ""
                                           << "popup 全部,内线,外线,关闭";
        // Answering Yes sends FFFF as the value, and answering No sends nothing.
        QTest::newRow("19 clear password")
            << 19 << "√" << QStringList{"yes"} << -1 << QStringList{"CC22170005FFFF"} << ""
            << "";
        QTest::newRow("19 kept") << 19 << "√" << QStringList{"no"} << -1 << QStringList{} << ""
                                 << "";
        // Wake input is HHMM followed by a count, each part sent as two hex digits. 07301 becomes
        // 07 1E 01, and 112354 becomes 0B 17 36, so the count can have three digits; 255 gives FF.
        // An empty answer sends FFFF00, and with no typed answer queued nothing is sent.
        QTest::newRow("21 wake-up") << 21 << "-" << QStringList{"07301"} << -1
                                    << QStringList{"CC22180005071E01"} << ""
                                    << "";
        QTest::newRow("22 three-digit count")
            << 22 << "-" << QStringList{"112354"} << -1 << QStringList{"CC221800050B1736"} << ""
            << "";
        QTest::newRow("21 unlimited")
            << 21 << "-" << QStringList{"0730255"} << -1 << QStringList{"CC22180005071EFF"} << ""
            << "";
        QTest::newRow("21 cleared") << 21 << "7:30" << QStringList{""} << -1
                                    << QStringList{"CC22180005FFFF00"} << ""
                                    << "";
        QTest::newRow("21 cancelled") << 21 << "7:30" << QStringList{} << -1 << QStringList{} << ""
                                      << "";
        // Input of the wrong length, containing non-digits, or giving hour 24, minute 60 or count
        // 256 is refused with a message, and nothing is sent.
        QTest::newRow("21 too short")
            << 21 << "-" << QStringList{"0730"} << -1 << QStringList{} << "该字符个数只能在5到8之间"
            << "";
        QTest::newRow("21 not digits")
            << 21 << "-" << QStringList{"07a01"} << -1 << QStringList{} << ExtText::WakeNotDigits << "";
        QTest::newRow("21 hour 24") << 21 << "-" << QStringList{"24001"} << -1 << QStringList{}
                                    << ExtText::WakeHourRange << "";
        QTest::newRow("21 minute 60")
            << 21 << "-" << QStringList{"07601"} << -1 << QStringList{} << ExtText::WakeMinuteRange << "";
        QTest::newRow("21 count 256")
            << 21 << "-" << QStringList{"0730256"} << -1 << QStringList{} << ExtText::WakeCountRange << "";
        QTest::newRow("45 to deposit") << 45 << "非押金" << none << -1 << QStringList{"CC2243000500"} << ""
                                       << "";
        // Adjacent string literals join, so the second line is CC2245000500000000. Leaving deposit
        // mode on Yes sends both lines.
        QTest::newRow("45 leave deposit") << 45 << "押金" << QStringList{"yes"} << -1
                                          << QStringList{"CC22430005FF", "CC224500050000000"
                                                                         "0"}
                                          << ""
                                          << "";
        QTest::newRow("45 stay deposit") << 45 << "押金" << QStringList{"no"} << -1 << QStringList{} << ""
                                         << "";
        // These columns open a dialog for the port instead of sending anything.
        QTest::newRow("16 talk limit") << 16 << "-" << none << -1 << QStringList{} << ""
                                       << "talkLimit 5";
        QTest::newRow("25 hotline") << 25 << "-" << none << -1 << QStringList{} << ""
                                    << "hotline 5";
        QTest::newRow("47 balance") << 47 << "0.00" << none << -1 << QStringList{} << ""
                                    << "deposit 5";
        // Activating the port column sends nothing and opens nothing.
        QTest::newRow("0 port") << 0 << "5" << none << -1 << QStringList{} << ""
                                << "";
    }
    void activation() {
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QStringList, answers);
        QFETCH(int, popup);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        QFETCH(QString, opened);
        // yes and no feed the question queue, and any other text is a typed input. Rows with no
        // answers leave both queues empty, which the cancelled wake row relies on.
        for (const QString& answer : answers) {
            if (answer == QLatin1String("yes"))
                prompter->answers.enqueue(MsgAnswer::Yes);
            else if (answer == QLatin1String("no"))
                prompter->answers.enqueue(MsgAnswer::No);
            else
                prompter->typed.enqueue(answer);
        }
        // Without a popup answer, the fake dialog keeps the value set by init's reassignment,
        // which the no-choice row relies on.
        if (popup >= 0)
            dialogs.popupAnswer = popup;
        activate(column, cell);
        QCOMPARE(sink.lines, lines);
        QCOMPARE(dialogs.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
        // Questions that change the switch default to the harmless answer.
        for (const MessageRequest& shown : prompter->messages)
            if (shown.buttons != MsgButtons::Ok)
                QCOMPARE(shown.defaultButton, MsgDefault::Harmless);
        // The two confirmation questions are removed, so only validation messages are compared.
        QStringList messages = prompter->texts();
        messages.removeAll(ExtText::ClearPasswordQuestion);
        messages.removeAll(ExtText::CancelDepositQuestion);
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        // The switch value on screen is left until the switch answers.
        QCOMPARE(grid().text(Row, column), cell);
        QVERIFY(!panel->editorVisible());
        // The cursor goes on to the next row, except after the deposit balance dialog.
        QCOMPARE(grid().row(), column == 47 ? Row : Row + 1);
    }

    // Checks the title, buttons and text of each question and the wake input. The questions are
    // answered No and no wake text is queued, so nothing is sent between the three activations.
    void questionsAndPromptTexts() {
        prompter->answers.enqueue(MsgAnswer::No);
        activate(19, QStringLiteral("√"));
        QCOMPARE(prompter->messages.last().title, QStringLiteral("分机密码清除"));
        QCOMPARE(prompter->messages.last().buttons, MsgButtons::YesNo);
        prompter->answers.enqueue(MsgAnswer::No);
        activate(45, QStringLiteral("押金"));
        QCOMPARE(prompter->messages.last().text,
                 QStringLiteral("取消押金方式将清除押金余额和累计押金！是否继续？"));
        QCOMPARE(prompter->messages.last().title, QStringLiteral("提示"));
        activate(21, QStringLiteral("-"));
        QCOMPARE(prompter->inputs.last().title, QStringLiteral("叫醒时间设置"));
        QVERIFY(prompter->inputs.last().prompt.startsWith(
            QStringLiteral("请输入叫醒时间和叫醒次数（格式为HHMMTT")));
    }

    // Answering Yes to leaving deposit mode sets the cumulative deposit to 0 in the grid and the
    // database immediately. Switch values, by contrast, wait for a reply.
    void leavingDepositModeResetsTheCumulativeDepositAtOnce() {
        test::ExtFixture::setField(Port, "CsIniFore", "50.00");
        grid().setText(Row, 46, QStringLiteral("50.00"));
        prompter->answers.enqueue(MsgAnswer::Yes);
        activate(45, QStringLiteral("押金"));
        QCOMPARE(grid().text(Row, 46), QStringLiteral("0"));
        QCOMPARE(test::ExtFixture::field(Port, "CsIniFore"), QStringLiteral("0"));
        QCOMPARE(grid().text(Row, 47), QStringLiteral("0.00")); // the balance waits for item 45
    }

    // Each row gives the column, the text typed into the editor, the expected single sink line
    // (empty for none) and the expected message.
    void commit_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // Numbers are padded with F to a fixed width. 8123 becomes 8123FFFF, 12345 in column 30
        // gets eleven F to reach sixteen characters, and column 32 pads to eight.
        QTest::newRow("1 number") << 1 << "8123"
                                  << "CC220000058123FFFF"
                                  << "";
        QTest::newRow("1 empty") << 1 << ""
                                 << ""
                                 << "该字符个数只能在1到7之间";
        QTest::newRow("1 eight digits") << 1 << "12345678"
                                        << ""
                                        << "该字符个数只能在1到7之间";
        // Numeric values go out as two hex digits: 12 as 0C, 20 as 14, 60 as 3C, 99 as 63 and 255
        // as FF. 2.5 rounds to 2, and an empty hotline delay counts as 0.
        QTest::newRow("4 grade A") << 4 << "3"
                                   << "CC2203000503"
                                   << "";
        QTest::newRow("4 rounds halves to even") << 4 << "2.5"
                                                 << "CC2203000502"
                                                 << "";
        // Input that is out of range or too long shows the range message and sends nothing.
        QTest::newRow("4 grade 9") << 4 << "9"
                                   << ""
                                   << "参数只能在1到8之间";
        QTest::newRow("4 grade 0") << 4 << "0"
                                   << ""
                                   << "参数只能在1到8之间";
        QTest::newRow("5 grade B") << 5 << "8"
                                   << "CC2204000508"
                                   << "";
        QTest::newRow("6 night grade") << 6 << "2"
                                       << "CC2258000502"
                                       << "";
        QTest::newRow("8 group") << 8 << "99"
                                 << "CC2206000563"
                                 << "";
        QTest::newRow("8 group 100") << 8 << "100"
                                     << ""
                                     << "参数只能在0到99之间";
        QTest::newRow("18 trunk group") << 18 << "12"
                                        << "CC223400050C"
                                        << "";
        QTest::newRow("20 password grade") << 20 << "1"
                                           << "CC2216000501"
                                           << "";
        QTest::newRow("26 hotline delay") << 26 << "7"
                                          << "CC2257000507"
                                          << "";
        QTest::newRow("26 at most 255") << 26 << "255"
                                        << "CC22570005FF"
                                        << "";
        QTest::newRow("26 256 refused") << 26 << "256"
                                        << ""
                                        << "参数只能在0到255之间";
        QTest::newRow("26 empty") << 26 << ""
                                  << "CC2257000500"
                                  << "";
        QTest::newRow("26 too long") << 26 << "12345678"
                                     << ""
                                     << "该字符个数只能在0到7之间";
        QTest::newRow("30 day forward") << 30 << "12345"
                                        << "CC2254000512345FFFFFFFFFFF"
                                        << "";
        QTest::newRow("30 sixteen digits") << 30 << "1234567890123456"
                                           << ""
                                           << "该字符个数只能在0到15之间";
        QTest::newRow("31 night forward cleared") << 31 << ""
                                                  << "CC22550005FFFFFFFFFFFFFFFF"
                                                  << "";
        QTest::newRow("32 one-key") << 32 << "78009"
                                    << "CC2256000578009FFF"
                                    << "";
        QTest::newRow("32 nine characters") << 32 << "123456789"
                                            << ""
                                            << "该字符个数只能在0到8之间";
        QTest::newRow("43 rent") << 43 << "20"
                                 << "CC2241000514"
                                 << "";
        QTest::newRow("44 caller display fee") << 44 << "5"
                                               << "CC2242000505"
                                               << "";
        QTest::newRow("54 flash") << 54 << "60"
                                  << "CC225300053C"
                                  << "";
        QTest::newRow("54 flash 3") << 54 << "3"
                                    << ""
                                    << "参数只能在4到240之间";
        QTest::newRow("54 flash 241") << 54 << "241"
                                      << ""
                                      << "参数只能在4到240之间";
    }
    // The cell keeps its old text after commit, because only a reply changes it. The cursor moves
    // down one row in the same column.
    void commit() {
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, line);
        QFETCH(QString, message);
        const QString before = grid().text(Row, column);
        type(column, input);
        QCOMPARE(sink.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(grid().text(Row, column), before);
        QCOMPARE(grid().row(), Row + 1);
        QCOMPARE(grid().col(), column);
    }

    // Columns 2 and 46 are stored locally and send no line. Text in column 2 is saved to the
    // database and the directory, and a 13-character text is refused at the limit of 12. Column 46
    // stores 12.5 and shows it with two decimals.
    void localColumnsChangeAtOnce() {
        type(2, QStringLiteral("前台"));
        QCOMPARE(grid().text(Row, 2), QStringLiteral("前台"));
        QCOMPARE(test::ExtFixture::field(Port, "CsInfo"), QStringLiteral("前台"));
        QCOMPARE(fixture->directory.info(Port), QStringLiteral("前台"));
        type(2, QStringLiteral("一二三四五六七八九十一二三"));
        QCOMPARE(prompter->texts(), QStringList{"该字符个数只能在0到12之间"});
        QCOMPARE(test::ExtFixture::field(Port, "CsInfo"), QStringLiteral("前台"));
        type(46, QStringLiteral("12.5"));
        QCOMPARE(grid().text(Row, 46), QStringLiteral("12.50"));
        QCOMPARE(test::ExtFixture::field(Port, "CsIniFore"), QStringLiteral("12.50"));
        QVERIFY(sink.lines.isEmpty());
    }

    // The reply CC2203000503 writes 3 into column 4 of port 5's row. While another view is
    // current, a reply still updates the database but leaves the grid cell alone.
    void repliesWriteCellsOnlyWhileShown() {
        table->OnExtItemReply(QStringLiteral("CC2203000503"));
        QCOMPARE(grid().text(Row, 4), QStringLiteral("3"));
        appState().CurrentView = View::SystemParameters;
        table->OnExtItemReply(QStringLiteral("CC2203000504"));
        appState().CurrentView = View::Extensions;
        QCOMPARE(grid().text(Row, 4), QStringLiteral("3"));
        QCOMPARE(test::ExtFixture::field(Port, "CsGradeA"), QStringLiteral("4"));
    }

    // The dialog chooses to read items 03 and 18 for ports 8 to 9. While it is open, the grid and
    // the batch button are disabled, and clicking that button from inside does not open a second
    // dialog. Both are enabled again afterwards.
    void batchRunsWhatTheDialogChose() {
        dialogs.batchAnswer = ExtBatchRequest{QStringLiteral("Read"), {"03", "18"}, 8, 9};
        bool gridEnabledDuringDialog = true;
        bool buttonEnabledDuringDialog = true;
        dialogs.duringBatch = [&] {
            gridEnabledDuringDialog = grid().isEnabled();
            buttonEnabledDuringDialog = panel->buttonEnabled(ExtView::BatchButton);
            panel->clickButton(ExtView::BatchButton); // a second batch does not start inside the first
        };
        QStringList shownDuringBatch;
        // Overwritten at each confirmed send, so it keeps the grid as it was at the last one. Item
        // 03 is column 4 and item 18 is columns 21 and 22. The chosen cells in rows 9 and 10
        // (ports 8 and 9) show …, while row 11, outside the range, keeps its value.
        batchLink.onConfirm = [&](const QString&) {
            shownDuringBatch = {grid().text(9, 4), grid().text(10, 21), grid().text(10, 22),
                                grid().text(11, 4)};
        };
        panel->clickButton(ExtView::BatchButton);
        QVERIFY(!gridEnabledDuringDialog);
        QVERIFY(!buttonEnabledDuringDialog);
        QVERIFY(grid().isEnabled());
        QVERIFY(panel->buttonEnabled(ExtView::BatchButton));
        QCOMPARE(dialogs.opened, QStringList{"batch"});
        QCOMPARE(shownDuringBatch, (QStringList{"…", "…", "…", "1"}));
        // A read goes out as the item followed by the first and last port, 0008 and 0009. The
        // split literal joins into CC201800080009.
        QCOMPARE(batchLink.lines, (QStringList{"CC0600", "CC911000", "CC200300080009",
                                               "CC2018000800"
                                               "09",
                                               "CC0400", "CC911001", "CC0601"}));
    }

    // A request with no items and a cleared answer each open the dialog once, and neither sends
    // anything.
    void batchWithNothingChosenRunsNothing() {
        dialogs.batchAnswer = ExtBatchRequest{QStringLiteral("Read"), {}, 0, 511};
        panel->clickButton(ExtView::BatchButton);
        dialogs.batchAnswer.reset();
        panel->clickButton(ExtView::BatchButton);
        QVERIFY(batchLink.lines.isEmpty());
        QCOMPARE(dialogs.opened, (QStringList{"batch", "batch"}));
    }

    // Numbers from the numbering dialog are keyed by port and written to the number column of row
    // port + 1. Nothing is sent.
    void batchNumbersShowInTheirRows() {
        dialogs.numbersAnswer = {{0, QStringLiteral("9000")}, {1, QStringLiteral("9001")}};
        panel->clickButton(ExtView::NumberingButton);
        QCOMPARE(grid().text(1, 1), QStringLiteral("9000"));
        QCOMPARE(grid().text(2, 1), QStringLiteral("9001"));
        QVERIFY(sink.lines.isEmpty());
    }

    // 8300 is port 300's default number, so it is found in row 301. An unknown number shows a
    // message. Empty or cancelled input leaves the cursor on row 1 without a message.
    void find_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("found") << QStringList{"8300"} << 301 << "";
        QTest::newRow("not found") << QStringList{"9999"} << 1 << ExtText::FindNotFound;
        QTest::newRow("empty") << QStringList{""} << 1 << "";
        QTest::newRow("cancelled") << QStringList{} << 1 << "";
    }
    void find() {
        QFETCH(QStringList, typed);
        QFETCH(int, row);
        QFETCH(QString, message);
        for (const QString& text : typed)
            prompter->typed.enqueue(text);
        panel->clickButton(ExtView::FindButton);
        QCOMPARE(prompter->inputs.size(), 1);
        QCOMPARE(prompter->inputs.first().title, QStringLiteral("查找分机"));
        QCOMPARE(prompter->inputs.first().prompt, QStringLiteral("请输入要查找的分机号码"));
        QCOMPARE(grid().row(), row);
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // On success, the whole row except the fixed column (54 cells) is selected. The found row
        // is first in the viewport, and rowAt counts it one lower than the grid's row number.
        if (row != 1) {
            QCOMPARE(grid().col(), 1);
            QCOMPARE(grid().selectedItems().size(), 54);
            QCOMPARE(grid().rowAt(0), row - 1);
        }
    }

    // The export holds one header line plus 512 port lines, each ending in CR LF and encoded as
    // GBK, and each port line ends with a comma after its last field. A cell set just before
    // export appears in the file, so the shown texts are what gets written.
    void exportWritesTheShownTexts() {
        QTemporaryDir dir;
        dialogs.saveAnswer = dir.filePath(QStringLiteral("ext.csv"));
        grid().setText(1, 2, QStringLiteral("前台"));
        panel->clickButton(ExtView::ExportButton);
        QCOMPARE(dialogs.opened, QStringList{"save 导出用户参数12-14-2026"});
        QFile file(dialogs.saveAnswer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 514); // header, 512 rows, nothing after the last CR LF
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines[0], toGbk(extCsvHeader()) + '\r');
        QVERIFY(lines[0].startsWith(toGbk(QStringLiteral("物理号,弹性编码,用户信息,启用AB等级,等级a,"))));
        QVERIFY(lines[0].endsWith(toGbk(QStringLiteral("桥路分机,拍叉时长\r"))));
        const QString first =
            QStringLiteral("0,8000,前台,-,1,1,1,普通分机,0,√,-,-,-,√,√,-,-,√,0,-,1,-,-,-,-,-,5,-,-,-, , , ,"
                           "√,两方通话,-,-,-,-,-,-,-,-,0,0,非押金,0.00,0.00,√,-,-,-,-,-,60,\r");
        QCOMPARE(fromGbk(lines[1]), first);
        QCOMPARE(lines[1], toGbk(first));
    }

    // A cancelled save dialog shows nothing. A directory path cannot be opened as a file and shows
    // the file-in-use message. A path in a missing subdirectory then leaves the message count at
    // one.
    void exportCancelledOrLocked() {
        panel->clickButton(ExtView::ExportButton);
        QVERIFY(prompter->texts().isEmpty());
        QTemporaryDir dir;
        dialogs.saveAnswer = dir.path(); // a path that exists and cannot be opened for writing
        panel->clickButton(ExtView::ExportButton);
        QCOMPARE(prompter->texts(), QStringList{"文件已打开，不能保存！"});
        dialogs.saveAnswer = dir.filePath(QStringLiteral("missing/ext.csv"));
        panel->clickButton(ExtView::ExportButton);
        QCOMPARE(prompter->texts().size(), 1);
    }

    // Each row gives the column and its expected tip title and text. Column 145 is out of range
    // and gives an empty title and text.
    void columnTips_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "物理号"
                           << "物理号显示分机物理地址，从0到255";
        QTest::newRow("9 switch") << 9 << "来显开关"
                                  << "设置来显开关\n双击或回车切换来显开关状态";
        QTest::newRow("23 switch") << 23 << "连选分机开关"
                                   << "设置连选分机开关\n双击或回车切换连选分机开关状态";
        QTest::newRow("3") << 3 << "启用AB等级"
                           << "设置是否启用AB等级，鼠标双击或按回车键切换";
        QTest::newRow("26") << 26 << "热\n线\n时\n间"
                            << "设置热线时间\n可设置分机摘机后多少时间启动热线功能";
        QTest::newRow("47") << 47 << "押金余额"
                            << "设置或增加用户押金";
        QTest::newRow("21 has no extra")
            << 22 << "叫醒时间和次数"
            << "清除叫醒时间和次数，输入小时分钟次数，小时分钟各为2位，不足补0，如早上7点输入07\n"
               "例：07301\n注解：早上7点30分叫醒1次";
        QTest::newRow("none") << 45 + 100 << ""
                              << "";
    }
    void columnTips() {
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const ColumnTip tip = view->columnTip(column);
        QCOMPARE(tip.title, title);
        QCOMPARE(tip.text, text);
    }

    // Grade tips list each grade on its own line, and column 20's tip has nine lines.
    void gradeTips() {
        const ColumnTip six = view->columnTip(6);
        QCOMPARE(six.title, QStringLiteral("夜服等级"));
        QVERIFY(six.text.startsWith(QStringLiteral("设置等级B/折价等级\n等级1：可拨打国际长途\n")));
        QVERIFY(six.text.endsWith(QStringLiteral("等级7：能呼入不能呼出\n完成后按回车键确认输入")));
        QCOMPARE(view->columnTip(20).text.split('\n').size(), 9);
    }
};

QTEST_MAIN(ExtViewTest)
#include "tst_ExtView.moc"
