/*
 * Checks the prefix list view against a recording sink instead of a switch, so tests compare the
 * exact lines an operator's action sends with what ends up stored. init seeds two numbers in kind
 * 0, one in kind 3, abbreviated entry 2 and blacklist entry 5, then opens the view on kind 0.
 * Adds, entry edits and clears only send a line. Extracts also empty the lists they name, except
 * that extracting a single fixed list keeps its entries. The switch's report lines are fed
 * straight into handleEntry or handleClear, and the stored lists, grid and cursor are checked
 * afterwards.
 */
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/Validation.h"
#include "params/ViewPanel.h"
#include "params/common/TypedChecks.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/prefixes/PrefixListStore.h"
#include "params/prefixes/PrefixLists.h"
#include "params/prefixes/PrefixTexts.h"
#include "params/prefixes/PrefixView.h"
#include "support/RecordingSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QLineEdit>
#include <QtTest>

// Lets std::optional<QString> be a QTest data column, so a cancelled prompt (no value) can be told
// apart from an empty answer.
Q_DECLARE_METATYPE(std::optional<QString>)

using namespace pabx;

namespace {

// A list as one text: the open lists' numbers, or a fixed table's entries that hold one
// ("index=number"), joined by commas.
QString listText(int kind) {
    // Kinds that isEntryKind rejects are joined as their stored numbers in order; kind 0 after
    // init gives "0571,0572".
    if (!isEntryKind(kind))
        return loadNumbers(switchDb(), kind).join(QLatin1Char(','));
    // Only entries different from EmptyEntry are listed, so after init the blacklist gives
    // "5=95555" although the table has many more rows.
    QStringList set;
    for (const PrefixEntry& entry : loadEntries(switchDb(), kind))
        if (entry.number != EmptyEntry)
            set.append(QStringLiteral("%1=%2").arg(entry.index).arg(entry.number));
    return set.join(QLatin1Char(','));
}

// Twelve F pad a four-digit number to the 16-character number field of a line, as in "CC5202" +
// "8001" + Fill12.
const QString Fill12 = QStringLiteral("FFFFFFFFFFFF");

} // namespace

// View 5 on a fresh installation with a few numbers in the lists: what the operator's actions
// send, and what the switch's type-52 and type-54 reports store and show.
class PrefixViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    // Recreated in each init, so queued answers and recorded prompts do not carry over between
    // tests.
    std::unique_ptr<test::ScriptedPrompter> prompter;
    // Collects each line the lists send, in place of a link to a switch.
    test::RecordingSink sink;
    std::unique_ptr<PrefixLists> lists;
    std::unique_ptr<test::ViewPanel> screen;

    ParameterPanel& panel() { return screen->panel; }
    FlexGrid& grid() { return screen->grid(); }
    // The panel's view for View::PrefixLists, cast to PrefixView so tests can read which kind it
    // shows.
    PrefixView& view() { return *static_cast<PrefixView*>(panel().view(View::PrefixLists)); }
    void choose(int kind) { panel().chooseMenuEntry(PrefixView::KindButton, PrefixText::KindNames[kind]); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        for (const QString& number : {QStringLiteral("0571"), QStringLiteral("0572")})
            QVERIFY(addNumber(switchDb(), 0, number));
        QVERIFY(addNumber(switchDb(), 3, QStringLiteral("00852")));
        QVERIFY(setEntry(switchDb(), PrefixKind::Abbreviated, 2, QStringLiteral("13900000000")));
        QVERIFY(setEntry(switchDb(), PrefixKind::Blacklist, 5, QStringLiteral("95555")));
        prompter = std::make_unique<test::ScriptedPrompter>();
        // The sink is a plain member that lives across tests, so it is replaced here to start each
        // test with no recorded lines.
        sink = test::RecordingSink();
        // Built on the sink, so every line the lists send is recorded and nothing ever answers.
        lists = std::make_unique<PrefixLists>(sink, switchDb());
        screen = std::make_unique<test::ViewPanel>(
            [&](ParameterPanel& panel) { return std::make_unique<PrefixView>(panel, *lists); },
            QSize(600, 600));
        QVERIFY(screen->open());
    }
    void cleanup() {
        screen.reset();
        lists.reset();
        prompter.reset();
        installation.reset();
    }

    void opensOnTheLocalNetworkList() {
        // The view opens on kind 0 with seven tool buttons and a two-column grid: a header in row
        // 0, then one row per number, here 0571 and 0572.
        QCOMPARE(view().kind(), 0);
        QCOMPARE(panel().buttonCount(), 7);
        QCOMPARE(panel().buttonCaption(PrefixView::KindButton), QStringLiteral("本地网字头"));
        QCOMPARE(panel().menuEntries(PrefixView::KindButton), PrefixText::KindNames);
        QCOMPARE(panel().buttonCaption(PrefixView::ClearAllButton), PrefixText::ClearAll);
        QCOMPARE(grid().cols(), 2);
        QCOMPARE(grid().text(0, 1), QStringLiteral("字头"));
        QCOMPARE(grid().rows(), 3);
        QCOMPARE(grid().text(2, 0), QStringLiteral("2"));
        QCOMPARE(grid().text(2, 1), QStringLiteral("0572"));
        choose(PrefixKind::Blacklist);
        // The blacklist shows its fixed rows plus the header, with entry n on row n, so seeded
        // entry 5 is on row 5.
        QCOMPARE(grid().rows(), 101);
        QCOMPARE(grid().text(5, 0), QStringLiteral("5"));
        QCOMPARE(grid().text(5, 1), QStringLiteral("95555"));
        // Reopening shows kind 0 again, and adds to it.
        panel().showView(View::PrefixLists);
        QCOMPARE(view().kind(), 0);
        QCOMPARE(panel().buttonCaption(PrefixView::KindButton), QStringLiteral("本地网字头"));
        QCOMPARE(grid().text(1, 1), QStringLiteral("0571"));
    }

    // The add button: (kind, answer, line sent, message); an empty answer or a cancelled prompt
    // sends nothing.
    void add_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // A number goes out as "CC52", the two-digit kind, then the number padded with F to 16
        // characters; for kind 2 that is "8001" plus twelve F.
        QTest::newRow("special service") << 2 << std::optional(QStringLiteral("8001"))
                                         << "CC5202"
                                            "8001" +
                                                Fill12
                                         << QString();
        // Fifteen digits, the most an open list takes, leave one F of padding.
        QTest::newRow("fifteen digits")
            << 5 << std::optional(QStringLiteral("123456789012345")) << "CC5205123456789012345F" << QString();
        // Blanks around the answer are trimmed before the line is built, giving "168F" plus twelve
        // F.
        QTest::newRow("blanks around") << 1 << std::optional(QStringLiteral(" 168 "))
                                       << "CC5201"
                                          "168F" +
                                              Fill12
                                       << QString();
        // A number already in the chosen list is refused with NumberListed, while the same number
        // in another list (next row) is sent.
        QTest::newRow("listed already")
            << 0 << std::optional(QStringLiteral("0572")) << QString() << PrefixText::NumberListed;
        QTest::newRow("listed in another list") << 3 << std::optional(QStringLiteral("0572"))
                                                << "CC5203"
                                                   "0572" +
                                                       Fill12
                                                << QString();
        // Open lists take 1 to 15 digits, so sixteen are refused with the LengthProblem text for
        // that range.
        QTest::newRow("sixteen digits") << 0 << std::optional(QStringLiteral("1234567890123456")) << QString()
                                        << LengthProblem("1234567890123456", 1, 15).value();
        QTest::newRow("letter") << 0 << std::optional(QStringLiteral("80a1")) << QString()
                                << DigitsOnlyMessage;
        QTest::newRow("star") << 0 << std::optional(QStringLiteral("*80")) << QString() << DigitsOnlyMessage;
        // An empty answer and a cancelled prompt both end quietly: no line and no message.
        QTest::newRow("empty") << 0 << std::optional(QString()) << QString() << QString();
        QTest::newRow("cancelled") << 0 << std::optional<QString>() << QString() << QString();
    }
    void add() {
        QFETCH(int, kind);
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, line);
        QFETCH(QString, message);
        choose(kind);
        // The prompter answers from this queue while the click runs, so the answer must be queued
        // first.
        prompter->typed.enqueue(answer);
        // Clicking the kind button itself, rather than choosing from its menu, adds a number to
        // the open list shown.
        panel().clickButton(PrefixView::KindButton);
        // Exactly one prompt is shown in every row, including those refused afterwards.
        QCOMPARE(prompter->inputs.size(), 1);
        QCOMPARE(prompter->inputs.first().title, PrefixText::AddTitle);
        QCOMPARE(prompter->inputs.first().prompt, PrefixText::AddPrompt);
        QCOMPARE(sink.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Nothing is stored before the switch reports it.
        QCOMPARE(listText(kind).count(QLatin1Char(',')), kind == 0 ? 1 : 0);
    }

    // For the abbreviated and blacklist tables the same click shows a message pointing to the grid
    // instead; there is no prompt and nothing is sent.
    void fixedListsAreEditedInTheGrid() {
        choose(PrefixKind::Abbreviated);
        panel().clickButton(PrefixView::KindButton);
        choose(PrefixKind::Blacklist);
        panel().clickButton(PrefixView::KindButton);
        QCOMPARE(prompter->texts(),
                 (QStringList{PrefixText::AbbreviatedEditInGrid, PrefixText::BlacklistEditInGrid}));
        QVERIFY(prompter->inputs.isEmpty());
        QVERIFY(sink.lines.isEmpty());
    }

    // An entry of a fixed list: (kind, row, input, line sent, message).
    void entryCommit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        // An entry line carries the kind, then the row less one as four hexadecimal digits, then
        // the number padded with F to 16; row 3 gives "0002".
        QTest::newRow("third blacklist entry") << 7 << 3 << "123"
                                               << "CC52070002123FFFFFFFFFFFFF" << QString();
        QTest::newRow("first abbreviated entry") << 6 << 1 << "8001"
                                                 << "CC52060000"
                                                    "8001" +
                                                        Fill12
                                                 << QString();
        // Row 100 becomes 99, which is 0x63, hence "0063".
        QTest::newRow("entry 100") << 6 << 100 << "9"
                                   << "CC52060063"
                                      "9FFFFFFFFFFFFFFF"
                                   << QString();
        // Committing an empty cell sends sixteen F, which clears the entry on the switch.
        QTest::newRow("empty clears") << 7 << 5 << ""
                                      << "CC52070004"
                                         "FFFFFFFFFFFFFFFF"
                                      << QString();
        // Fixed entries take 0 to 16 digits, so sixteen fill the field with no padding and
        // seventeen are refused.
        QTest::newRow("sixteen digits") << 7 << 1 << "1234567890123456"
                                        << "CC520700001234567890123456" << QString();
        QTest::newRow("seventeen digits") << 7 << 1 << "12345678901234567" << QString()
                                          << LengthProblem("12345678901234567", 0, 16).value();
        QTest::newRow("hash") << 7 << 1 << "12#" << QString() << DigitsOnlyMessage;
    }
    void entryCommit() {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(QString, input);
        QFETCH(QString, line);
        QFETCH(QString, message);
        choose(kind);
        // Typing into the number column commits at once. The line goes out, but the stored tables
        // stay as init left them until the switch reports.
        screen->type(row, PrefixView::NumberColumn, input);
        QCOMPARE(sink.lines, line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(listText(PrefixKind::Abbreviated), QStringLiteral("2=13900000000"));
        QCOMPARE(listText(PrefixKind::Blacklist), QStringLiteral("5=95555"));
    }

    // On an open list neither column takes an edit, and the cursor moves down from row 1 to row 2.
    void openListsTakeNoCellEdit() {
        for (const int column : {0, 1}) {
            grid().setCursor(1, column);
            panel().beginEdit();
            QVERIFY(!panel().editorVisible());
            QCOMPARE(grid().row(), 2); // stepped down as after a read-only cell
        }
        choose(4); // an empty list: a double-click does nothing at all
        QCOMPARE(grid().rows(), 1);
        panel().beginEdit();
        QVERIFY(!panel().editorVisible());
        QVERIFY(sink.lines.isEmpty());
    }

    // The tool bar: (kind shown, button, line sent, lists afterwards "0|3|6|7").
    void buttons_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        const QString untouched = QStringLiteral("0571,0572|00852|2=13900000000|5=95555");
        // Extracting one list sends "CC51", its kind and "FF", and at once empties an open list
        // locally; here that is kind 3's 00852.
        QTest::newRow("extract current empties it first") << 3 << int(PrefixView::ExtractButton) << "CC5103FF"
                                                          << "0571,0572||2=13900000000|5=95555";
        // Extracting a fixed table sends the same form of line but leaves its entries as they are.
        QTest::newRow("extract a fixed list keeps its entries")
            << 6 << int(PrefixView::ExtractButton) << "CC5106FF" << untouched;
        // Extract all puts FF in the kind field and empties every list, fixed tables included.
        QTest::newRow("extract all empties every list")
            << 0 << int(PrefixView::ExtractAllButton) << "CC51FFFF"
            << "|||";
        // Clears, single or all, only send a "CC54" line; the lists stay until the switch's clear
        // report comes back.
        QTest::newRow("clear current waits for the switch")
            << 0 << int(PrefixView::ClearButton) << "CC5400FF" << untouched;
        QTest::newRow("clear a fixed list") << 7 << int(PrefixView::ClearButton) << "CC5407FF" << untouched;
        QTest::newRow("clear all") << 2 << int(PrefixView::ClearAllButton) << "CC54FFFF" << untouched;
        // Save sends the shared ParamText::SaveCommand line and touches no list.
        QTest::newRow("save") << 0 << int(PrefixView::SaveButton) << ParamText::SaveCommand << untouched;
    }
    void buttons() {
        QFETCH(int, kind);
        QFETCH(int, button);
        QFETCH(QString, line);
        QFETCH(QString, expected);
        choose(kind);
        panel().clickButton(button);
        // Each button sends exactly one line, whichever kind is shown.
        QCOMPARE(sink.lines, QStringList{line});
        QCOMPARE((QStringList{listText(0), listText(3), listText(6), listText(7)}.join(QLatin1Char('|'))),
                 expected);
    }

    // The switch's reports, handled whatever list is shown: (line, lists afterwards "0|2|3|6|7").
    void reports_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // A number report for an open list appends to it, so kind 2 gains 8001.
        QTest::newRow("number") << "CC5202"
                                   "8001" +
                                       Fill12
                                << "0571,0572|8001|00852|2=13900000000|5=95555";
        // A number already in kind 0 is not added twice, so kind 0 keeps its two numbers.
        QTest::newRow("number listed already") << "CC5200"
                                                  "0571" +
                                                      Fill12
                                               << "0571,0572||00852|2=13900000000|5=95555";
        // The index field 0002 is the row less one, so the entry lands on entry 3.
        QTest::newRow("blacklist entry 3") << "CC52070002123FFFFFFFFFFFFF"
                                           << "0571,0572||00852|2=13900000000|3=123,5=95555";
        // Sixteen F empty the entry; index 0001 empties abbreviated entry 2.
        QTest::newRow("entry emptied") << "CC52060001FFFFFFFFFFFFFFFF"
                                       << "0571,0572||00852||5=95555";
        // Index 00FF is 255, which names no row of the table, so the line is ignored. A
        // non-hexadecimal index, the unknown kind 08 and a line shorter than the number field are
        // ignored too.
        QTest::newRow("entry without a row") << "CC520700FF123FFFFFFFFFFFFF"
                                             << "0571,0572||00852|2=13900000000|5=95555";
        QTest::newRow("index not hexadecimal") << "CC5207000G123FFFFFFFFFFFFF"
                                               << "0571,0572||00852|2=13900000000|5=95555";
        QTest::newRow("no such list") << "CC5208"
                                         "8001" +
                                             Fill12
                                      << "0571,0572||00852|2=13900000000|5=95555";
        QTest::newRow("short") << "CC52028001FFFF"
                               << "0571,0572||00852|2=13900000000|5=95555";
        // "CC54FFFF" empties every list, and a single kind empties only that list; a kind field
        // that is not a number, as in 0X, is ignored.
        QTest::newRow("clear all") << "CC54FFFF"
                                   << "||||";
        QTest::newRow("clear one open list") << "CC5400FF"
                                             << "||00852|2=13900000000|5=95555";
        QTest::newRow("clear abbreviated") << "CC5406FF"
                                           << "0571,0572||00852||5=95555";
        QTest::newRow("clear blacklist") << "CC5407FF"
                                         << "0571,0572||00852|2=13900000000|";
        QTest::newRow("clear names no list") << "CC540XFF"
                                             << "0571,0572||00852|2=13900000000|5=95555";
    }
    void reports() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        // Lines starting "CC52" are entry reports; every other line here is a clear report.
        if (line.startsWith(QLatin1String("CC52")))
            lists->handleEntry(line);
        else
            lists->handleClear(line);
        QCOMPARE((QStringList{listText(0), listText(2), listText(3), listText(6), listText(7)}.join(
                     QLatin1Char('|'))),
                 expected);
        // Kind 0 stays shown, so after each report the grid must match its stored list. The first
        // row shows the first number (empty when the list is), and there is one row per number
        // plus the header.
        QCOMPARE(grid().text(1, 1), listText(0).section(QLatin1Char(','), 0, 0));
        QCOMPARE(grid().rows(), int(loadNumbers(switchDb(), 0).size()) + 1);
    }

    void reportOfAnotherListKeepsTheListShown() {
        // A report for kind 3 is appended after 00852, while the grid keeps showing kind 0
        // unchanged.
        lists->handleEntry(QStringLiteral("CC5203") + QStringLiteral("0049") + Fill12);
        QCOMPARE(listText(3), QStringLiteral("00852,0049"));
        QCOMPARE(view().kind(), 0);
        QCOMPARE(grid().rows(), 3);
        QCOMPARE(grid().text(2, 1), QStringLiteral("0572"));
    }

    void fixedListKeepsTheCursorOnReports() {
        choose(PrefixKind::Blacklist);
        // Row 40 is entry 40, reported with index 0027 (39); the cell's text is refreshed but the
        // cursor stays where it was.
        grid().setCursor(40, 1);
        lists->handleEntry(QStringLiteral("CC52070027555FFFFFFFFFFFFF"));
        QCOMPARE(grid().text(40, 1), QStringLiteral("555"));
        QCOMPARE(grid().row(), 40);
        QCOMPARE(grid().col(), 1);
    }

    void reportsWhileAnotherViewIsShownOnlyStore() {
        // With another view current, the report still reaches the database, but the grid keeps its
        // three rows.
        appState().CurrentView = View::RateTable;
        lists->handleEntry(QStringLiteral("CC5200") + QStringLiteral("0573") + Fill12);
        QCOMPARE(listText(0), QStringLiteral("0571,0572,0573"));
        QCOMPARE(grid().rows(), 3);
    }
};

QTEST_MAIN(PrefixViewTest)
#include "tst_PrefixView.moc"
