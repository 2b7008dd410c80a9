/*
 * Drives the destination-prefix view through a ParameterPanel on a temporary installation, and
 * checks both the grid and the rows stored in the switch database after each operator action.
 * Helpers place the cursor, open the cell editor or the class list, and commit. A ScriptedPrompter
 * supplies typed answers and message-box answers and records every message. Each test starts from
 * init's installation plus one extra prefix, 0571, so the database holds six records and the grid
 * has seven rows including its header. reopen rebuilds the grid after direct database changes.
 */
#include "core/AppState.h"
#include "core/ClassNames.h"
#include "core/Databases.h"
#include "params/destinations/DestTable.h"
#include "params/destinations/DestView.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace pabx;

namespace {
// Reads every stored record back, so tests compare against the database and not the grid.
QList<DestRecord> records() {
    return loadDest(switchDb());
}
// Source literals are UTF-8, so the prefix and the place are decoded explicitly before they are
// compared with stored text.
DestRecord record(const char* prefix, const char* place, int type) {
    return {QString::fromUtf8(prefix), QString::fromUtf8(place), type};
}
} // namespace

// View 9 on a fresh installation (default prefixes 0, 00, B, C, D): every change is stored at once.
class DestViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempInstallation> installation;
    std::unique_ptr<test::ScriptedPrompter> prompter;
    std::unique_ptr<ParameterPanel> panel;

    FlexGrid& grid() { return panel->grid(); }
    // Row 0 is the header, so the search starts at row 1 and matches the prefix column; -1 means
    // no row holds the prefix.
    int rowOf(const QString& prefix) {
        for (int r = 1; r < grid().rows(); ++r)
            if (grid().text(r, 1) == prefix)
                return r;
        return -1;
    }
    // Commits text through the panel's line editor the way the operator would: place the cursor,
    // open the editor, fill it and press Return.
    void type(int row, int col, const QString& text) {
        grid().setCursor(row, col);
        panel->beginEdit();
        QVERIFY(panel->editorVisible());
        panel->editor().setText(text);
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
    }
    // The class column opens a drop-down list instead of the line editor. Setting the index alone
    // does not emit activated, so the signal is raised by hand to commit the choice.
    void chooseClass(int row, const QString& name) {
        grid().setCursor(row, DestView::ClassColumn);
        panel->beginEdit();
        QVERIFY(panel->listVisible());
        QCOMPARE(grid().row(), row);
        const int index = panel->cellList().findText(name);
        panel->cellList().setCurrentIndex(index);
        emit panel->cellList().activated(index);
    }
    // Showing the view again rebuilds the grid from the database.
    void reopen() { panel->showView(View::Destinations); }

private slots:
    void init() {
        installation = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation->ok(), qPrintable(installation->error()));
        // 0571 is inserted before the panel opens, so the first build already lists it.
        QVERIFY(insertDest(switchDb(), record("0571", "杭州", 1)));
        prompter = std::make_unique<test::ScriptedPrompter>();
        panel = std::make_unique<ParameterPanel>();
        panel->addView(std::make_unique<DestView>(*panel));
        panel->resize(900, 600);
        panel->show();
        // The window is waited on until it is active, so the key clicks sent by type reach the
        // editor.
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        reopen();
    }
    // Tear-down runs in the reverse order of init.
    void cleanup() {
        panel.reset();
        prompter.reset();
        installation.reset();
    }

    void builderListsEveryPrefix() {
        QCOMPARE(grid().cols(), 4);
        QCOMPARE(grid().fixedCols(), 1);
        QCOMPARE(grid().text(0, 0), QStringLiteral("序号"));
        QCOMPARE(grid().text(0, 1), QStringLiteral("字头"));
        QCOMPARE(grid().text(0, 2), QStringLiteral("地名"));
        QCOMPARE(grid().text(0, 3), QStringLiteral("字头类型"));
        // Seven rows: the header, the five default prefixes and 0571.
        QCOMPARE(grid().rows(), 7);
        const int hangzhou = rowOf(QStringLiteral("0571"));
        // The number column shows the row index itself.
        QCOMPARE(grid().text(hangzhou, 0), QString::number(hangzhou));
        QCOMPARE(grid().text(hangzhou, 2), QStringLiteral("杭州"));
        // The stored type 1 is shown by its class name.
        QCOMPARE(grid().text(hangzhou, 3), QStringLiteral("国内长途"));
        QCOMPARE(grid().cellBackground(2, 1), BandEvenColour);
        QCOMPARE(panel->buttonCount(), 4);
        // Button captions are indexed from 1.
        QCOMPARE(panel->buttonCaption(1), ParamText::FindPrefix);
        QCOMPARE(panel->buttonCaption(4), ParamText::DeletePrefix);
        // The class list holds the ten ticket class names in the same order as TicketClassNames.
        QCOMPARE(panel->cellList().count(), 10);
        QCOMPARE(panel->cellList().itemText(9), TicketClassNames()[9]);
    }

    void unknownClassShowsError() {
        // Type 10 lies past the ten class names, so the cell shows the error text instead of a
        // name.
        QVERIFY(setDestType(switchDb(), QStringLiteral("0571"), 10));
        reopen();
        QCOMPARE(grid().text(rowOf(QStringLiteral("0571")), 3), QStringLiteral("错误！"));
    }

    void classNamesToNumbers() {
        for (int i = 0; i < 10; ++i)
            QCOMPARE(GetTicketHeadTypeToNum(TicketClassNames()[i]), QString::number(i));
        // An unknown name maps to 10, one past the last valid number, and a negative number maps
        // to the error text.
        QCOMPARE(GetTicketHeadTypeToNum(QStringLiteral("火星")), QStringLiteral("10"));
        QCOMPARE(TicketClassName(-1), QStringLiteral("错误！"));
    }

    // Searching is exact; a miss and an empty answer behave as the operator expects.
    void find_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("foundPrefix");
        QTest::addColumn<QString>("message");
        QTest::newRow("prefix") << 1 << QStringLiteral("0571") << QStringLiteral("0571") << QString();
        QTest::newRow("prefix is exact")
            << 1 << QStringLiteral("057") << QString() << ParamText::PrefixNotFound;
        QTest::newRow("place") << 2 << QStringLiteral("杭州") << QStringLiteral("0571") << QString();
        QTest::newRow("place missing")
            << 2 << QStringLiteral("北京") << QString() << ParamText::PlaceNotFound;
        QTest::newRow("empty answer") << 1 << QString() << QString() << QString();
    }
    // The queued answer is consumed by the single input prompt. A found prefix moves the cursor to
    // its row and selects three cells. A miss or an empty answer leaves the cursor on row 1.
    void find() {
        QFETCH(int, button);
        QFETCH(QString, answer);
        QFETCH(QString, foundPrefix);
        QFETCH(QString, message);
        prompter->typed.enqueue(answer);
        grid().setCursor(1, 1);
        panel->clickButton(button);
        QCOMPARE(prompter->inputs.size(), 1);
        QCOMPARE(prompter->inputs.first().title, button == 1 ? ParamText::FindPrefix : ParamText::FindPlace);
        QCOMPARE(prompter->inputs.first().prompt,
                 button == 1 ? ParamText::FindPrefixPrompt : ParamText::FindPlacePrompt);
        // Only a miss shows a message; an empty answer stays silent.
        QCOMPARE(prompter->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!foundPrefix.isEmpty()) {
            QCOMPARE(grid().row(), rowOf(foundPrefix));
            QCOMPARE(grid().selectedItems().size(), 3);
        } else {
            QCOMPARE(grid().row(), 1);
        }
    }

    void cancelledSearchDoesNothing() {
        // No typed answer is queued, so the prompt returns without text and no message follows.
        panel->clickButton(DestView::FindPrefixButton);
        QVERIFY(prompter->messages.isEmpty());
    }

    void newRowIsStoredWhenItsPrefixIsEntered() {
        // Add appends an unstored row that shows its own index and the default class, with the
        // cursor on the prefix column.
        panel->clickButton(DestView::AddButton);
        const int row = grid().rows() - 1;
        QCOMPARE(grid().text(row, 0), QString::number(row));
        QCOMPARE(grid().text(row, 3), QStringLiteral("本地网电话"));
        QCOMPARE(grid().row(), row);
        QCOMPARE(grid().col(), 1);
        QCOMPARE(records().size(), 6);                            // nothing stored yet
        type(row, DestView::PlaceColumn, QStringLiteral("宁波")); // shown, not stored: no prefix yet
        QCOMPARE(grid().text(row, 2), QStringLiteral("宁波"));
        QCOMPARE(records().size(), 6);
        // The prefix is trimmed before it is stored. The row is stored with the place typed
        // earlier and the default class, which is stored as 4.
        type(row, DestView::PrefixColumn, QStringLiteral(" 0574 "));
        QCOMPARE(records().last(), record("0574", "宁波", 4));
        QCOMPARE(grid().text(row, 1), QStringLiteral("0574"));
    }

    void classChosenBeforeThePrefixIsStoredWithIt() {
        panel->clickButton(DestView::AddButton);
        const int row = grid().rows() - 1;
        // A class chosen on an unstored row stays on screen and is stored together with the
        // prefix: 本地手机 becomes 3, and the place stays empty.
        chooseClass(row, QStringLiteral("本地手机"));
        QCOMPARE(grid().text(row, 3), QStringLiteral("本地手机"));
        type(row, DestView::PrefixColumn, QStringLiteral("139"));
        QCOMPARE(records().last(), record("139", "", 3));
    }

    void duplicateNewPrefixIsRefused() {
        panel->clickButton(DestView::AddButton);
        const int row = grid().rows() - 1;
        // A prefix that already exists is refused with a message and the cell is cleared, so
        // nothing is stored.
        type(row, DestView::PrefixColumn, QStringLiteral("0571"));
        QCOMPARE(prompter->texts(), QStringList{ParamText::PrefixExists});
        QCOMPARE(records().size(), 6);
        QCOMPARE(grid().text(row, 1), QString());
    }

    void emptyPrefixStoresNothing() {
        panel->clickButton(DestView::AddButton);
        const int row = grid().rows() - 1;
        // Whitespace alone counts as empty for a new row. Clearing a stored prefix neither deletes
        // its record nor shows a message.
        type(row, DestView::PrefixColumn, QStringLiteral("  "));
        QCOMPARE(records().size(), 6);
        type(rowOf(QStringLiteral("0571")), DestView::PrefixColumn, QString());
        QVERIFY(destExists(switchDb(), QStringLiteral("0571")));
        QVERIFY(prompter->messages.isEmpty());
    }

    void prefixAndPlaceOfAStoredRowChange() {
        const int row = rowOf(QStringLiteral("0571"));
        // Changing the prefix of a stored row renames its record. The later place edit lands on
        // the new prefix, and the class is kept.
        type(row, DestView::PrefixColumn, QStringLiteral("0572"));
        QVERIFY(!destExists(switchDb(), QStringLiteral("0571")));
        type(row, DestView::PlaceColumn, QStringLiteral("湖州"));
        QVERIFY(records().contains(record("0572", "湖州", 1)));
        QCOMPARE(grid().text(row, 1), QStringLiteral("0572"));
        QCOMPARE(grid().text(row, 2), QStringLiteral("湖州"));
    }

    void defaultPrefixKeepsItsTextButNotItsClass() {
        const int row = rowOf(QStringLiteral("00"));
        // 00 is a default prefix, so any prefix edit, even clearing it, is refused with a message
        // and the old text is put back.
        type(row, DestView::PrefixColumn, QStringLiteral("001"));
        QCOMPARE(prompter->texts(), QStringList{ParamText::DefaultPrefixNoEdit});
        QCOMPARE(grid().text(row, 1), QStringLiteral("00"));
        type(row, DestView::PrefixColumn, QString()); // clearing it is an edit as well
        QCOMPARE(prompter->texts(), QStringList(2, ParamText::DefaultPrefixNoEdit));
        QCOMPARE(grid().text(row, 1), QStringLiteral("00"));
        // The class and place of a default prefix stay editable: 港澳台 is stored as 8.
        chooseClass(row, QStringLiteral("港澳台"));
        type(row, DestView::PlaceColumn, QStringLiteral("国际"));
        QVERIFY(records().contains(record("00", "国际", 8)));
    }

    void typedTextIsNeverSql() {
        const int row = rowOf(QStringLiteral("0571"));
        // Quotes and SQL keywords are stored verbatim as the place, and the record count stays at
        // six.
        type(row, DestView::PlaceColumn, QStringLiteral("x'); DELETE FROM Dest; --"));
        QCOMPARE(records().size(), 6);
        QVERIFY(records().contains(record("0571", "x'); DELETE FROM Dest; --", 1)));
    }

    void commitInIndexColumnChangesNothing() {
        // The number column is display only, so a commit there leaves the stored record as it was.
        type(rowOf(QStringLiteral("0571")), DestView::IndexColumn, QStringLiteral("99"));
        QVERIFY(records().contains(record("0571", "杭州", 1)));
    }

    void deleteAsksAndRenumbers() {
        // A second prefix is added so that a row follows 0571 and the renumbering after deletion
        // can be seen.
        QVERIFY(insertDest(switchDb(), record("0573", "嘉兴", 1)));
        reopen();
        grid().setCursor(rowOf(QStringLiteral("0571")), 1);
        // The first confirmation is cancelled and 0571 must stay stored; the question offers OK
        // and Cancel with the harmless button as default.
        prompter->answers << MsgAnswer::Cancel;
        panel->clickButton(DestView::DeleteButton);
        QCOMPARE(prompter->lastText(), QStringLiteral("确定删除字头0571吗？"));
        QCOMPARE(prompter->messages.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(prompter->messages.last().icon, MsgIcon::Question);
        QCOMPARE(prompter->messages.last().defaultButton, MsgDefault::Harmless);
        QVERIFY(destExists(switchDb(), QStringLiteral("0571")));
        const int row = rowOf(QStringLiteral("0571"));
        grid().setCursor(row, 1);
        prompter->answers << MsgAnswer::Ok;
        panel->clickButton(DestView::DeleteButton);
        // After the confirmed delete, the row count falls back to seven, 0573 moves up into the
        // freed row, and the number column is renumbered to match.
        QVERIFY(!destExists(switchDb(), QStringLiteral("0571")));
        QCOMPARE(grid().rows(), 7);
        QCOMPARE(grid().text(row, 1), QStringLiteral("0573"));
        QCOMPARE(grid().text(row, 0), QString::number(row));
    }

    void defaultPrefixCannotBeDeleted() {
        // The cursor sits in the place column. For a default prefix, delete is refused with its
        // own message and no confirmation question.
        grid().setCursor(rowOf(QStringLiteral("B")), 2);
        panel->clickButton(DestView::DeleteButton);
        QCOMPARE(prompter->texts(), QStringList{ParamText::DefaultPrefixNoDelete});
        QVERIFY(destExists(switchDb(), QStringLiteral("B")));
    }

    void deletingAnUnstoredRowOnlyDropsIt() {
        // For a row that was never stored, the question shows an empty prefix, and the row is
        // dropped while the database keeps its six records.
        panel->clickButton(DestView::AddButton);
        QCOMPARE(grid().rows(), 8);
        panel->clickButton(DestView::DeleteButton);
        QCOMPARE(prompter->lastText(), QStringLiteral("确定删除字头吗？"));
        QCOMPARE(records().size(), 6);
        QCOMPARE(grid().rows(), 7);
    }
};

QTEST_MAIN(DestViewTest)
#include "tst_DestView.moc"
