/*
 * Drives ParameterPanel through a FakeView whose columns each trigger one kind of begin-edit, so
 * each test can act on the grid, the floating editor, the cell list, the toolbar or the balloon
 * tip and then read what reached the view. Before every test, init builds a fresh panel, shows it
 * and opens a view with five data rows. The view's begun and sent lists are then compared with
 * what the test expects. The panel takes ownership of every view passed to addView, and the test
 * keeps only raw pointers for inspection. In the grid, row 0 is the header and data rows count
 * from 1; in this view, column 0 is fixed.
 */
#include "core/AppState.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/ParameterPanel.h"
#include "params/grid/Tooltip.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace pabx;

namespace {

// A view whose columns do each thing a begin-edit can do, and which records what reached it.
class FakeView final : public ParameterView {
public:
    // The order matters: beginEdit picks the action as Action(column % 5), so columns 0 and 5 do
    // Nothing, 1 and 6 Toggle, 2 and 7 Editor, 3 List and 4 Dialog.
    enum Action { Nothing, Toggle, Editor, List, Dialog };

    // The panel reference lets the view fill the panel's toolbar, grid and cell list, and lets it
    // call back into the panel.
    FakeView(ParameterPanel& panel, int code, int rows) : panel_(panel), code_(code), rows_(rows) {}

    int viewCode() const override { return code_; }
    // Every showView calls this again, and the builds counter is how tests see it. The toolbar
    // gets three entries in this order: button 1, a separator at 2 and a menu button at 3.
    void build() override {
        ++builds;
        panel_.clearToolbar();
        panel_.addButton(QStringLiteral("一"), QStringLiteral("tip one"));
        panel_.addSeparator();
        panel_.addMenuButton(QStringLiteral("甲"), QStringLiteral("menu"),
                             {QStringLiteral("甲"), QStringLiteral("乙")});
        FlexGrid& grid = panel_.grid();
        // Eight columns with one fixed, so column 0 is the fixed one that banding leaves in
        // FixedCellColour.
        grid.reset(Columns, 1);
        panel_.cellList().clear();
        panel_.cellList().addItems({QStringLiteral("A"), QStringLiteral("B")});
        // Each cell holds "row.column", for example "3.2", so any test can work out a cell's
        // expected text from where it sits.
        for (int r = 1; r <= rows_; ++r) {
            QStringList texts;
            for (int c = 0; c < Columns; ++c)
                texts.append(QStringLiteral("%1.%2").arg(r).arg(c));
            grid.appendRow(texts);
        }
        // The cursor starts on the first data row and first editable column, and the banding test
        // relies on this.
        grid.setCursor(1, 1);
    }
    // A grid with no data rows still has its header, so rows() is 1; with needsRows set, this
    // rejects every edit on an empty view.
    bool acceptsEdit(const GridCell&, int rows) const override { return !needsRows || rows >= 2; }
    // Records each cell before acting, so tests can check the row, column, dataIndex and text the
    // panel handed over.
    void beginEdit(const GridCell& cell) override {
        begun.append(cell);
        // Where the panel goes next depends on what happens here: Nothing and Toggle let it
        // advance a row, while showing the editor or list, or suppressing the advance as a dialog
        // would, keeps the row.
        switch (Action(cell.column % 5)) {
        case Nothing:
            break;
        case Toggle:
            sent.append(QStringLiteral("toggle %1").arg(cell.row));
            break;
        case Editor:
            panel_.ShowCellEditor();
            break;
        case List:
            panel_.ShowCellList();
            break;
        case Dialog:
            // Stands in for a view that opens a modal dialog: it only asks the panel not to move
            // the cursor down.
            panel_.setSuppressRowAdvance(true);
            break;
        }
    }
    void commit(const GridCell& cell, const QString& text) override {
        sent.append(QStringLiteral("commit %1,%2 %3").arg(cell.row).arg(cell.column).arg(text));
    }
    void toolbarClicked(int index) override { sent.append(QStringLiteral("button %1").arg(index)); }
    void menuChosen(int index, const QString& entry) override {
        // Records whether the editor was still visible when the menu callback ran, so a test can
        // check that the panel hides it first.
        sent.append(QStringLiteral("menu %1 %2 editor %3").arg(index).arg(entry).arg(panel_.editorVisible()));
    }
    void listChosen(const QString& entry) override { sent.append(QStringLiteral("list ") + entry); }
    // With withTips cleared, this returns an empty ColumnTip, which the balloon test uses to check
    // that title and text are blanked.
    ColumnTip columnTip(int column) const override {
        return withTips ? ColumnTip{QStringLiteral("列%1").arg(column), QStringLiteral("说明")} : ColumnTip{};
    }

    static constexpr int Columns = 8; // column c does Action(c % 5)
    QList<GridCell> begun;
    QStringList sent;
    int builds = 0;
    bool needsRows = false;
    bool withTips = true;

private:
    ParameterPanel& panel_;
    int code_;
    int rows_;
};

} // namespace

class ParameterPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ParameterPanel> panel;
    // Points into the panel's own list of views, so it is valid only until cleanup resets the
    // panel.
    FakeView* view = nullptr;

    // Keeps a raw pointer before handing the unique_ptr over, because after the move only the
    // panel holds the view; showView then builds it and makes it current.
    FakeView* open(int code, int rows) {
        auto owned = std::make_unique<FakeView>(*panel, code, rows);
        FakeView* fake = owned.get();
        panel->addView(std::move(owned));
        panel->showView(code);
        return fake;
    }
    FlexGrid& grid() { return panel->grid(); }
    // Data rows count from 1, so grid row r sits at model row r - 1; for example, row 3 is model
    // row 2.
    QPoint cellCentre(int row, int col) {
        return grid().visualRect(grid().model()->index(row - 1, col)).center();
    }
    void doubleClick(int row, int col) {
        // Moving the cursor first makes the double-click land on the current cell, as a real
        // user's first click would.
        grid().setCursor(row, col);
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(row, col));
    }
    // Sends a MouseMove with no button down straight to the viewport, so hover handling runs
    // without a real pointer.
    void moveMouse(int row, int col) {
        QMouseEvent move(QEvent::MouseMove, cellCentre(row, col),
                         grid().viewport()->mapToGlobal(cellCentre(row, col)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid().viewport(), &move);
    }

private slots:
    void init() {
        // Cleared before the panel exists, so the first assertion in
        // showViewSetsCurrentViewAndBuilds can only pass if showView set it.
        appState().CurrentView = View::None;
        panel = std::make_unique<ParameterPanel>();
        panel->resize(900, 500);
        panel->show();
        // Key clicks and focus checks need an active window; waiting here keeps them from failing
        // by timing.
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        view = open(View::Trunks, 5);
    }
    void cleanup() { panel.reset(); }

    void showViewSetsCurrentViewAndBuilds() {
        QCOMPARE(appState().CurrentView, View::Trunks);
        QCOMPARE(view->builds, 1);
        panel->showView(View::Trunks);
        QCOMPARE(view->builds, 2);
        // An unregistered code makes showView return false, yet it still updates CurrentView and
        // leaves an empty grid and toolbar.
        QVERIFY(!panel->showView(View::RateTable));
        QCOMPARE(appState().CurrentView, View::RateTable);
        QCOMPARE(grid().rows(), 1);
        QCOMPARE(panel->buttonCount(), 0);
    }

    // A double-click and Enter on the grid both begin an edit; what follows depends on the column.
    void beginEditAndRowAdvance_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<bool>("editorShown");
        QTest::addColumn<QStringList>("sent");
        // Each case runs twice, once by double-click and once by Return, with identical expected
        // outcomes, which shows both inputs take the same path.
        for (const bool enter : {false, true}) {
            const char* how = enter ? "enter: " : "double-click: ";
            const auto name = [&](const char* what) {
                return QByteArray(how) + what;
            };
            QTest::newRow(name("nothing advances")) << enter << 2 << 5 << 3 << false << QStringList();
            QTest::newRow(name("toggle sends and advances"))
                << enter << 2 << 1 << 3 << false << QStringList{QStringLiteral("toggle 2")};
            QTest::newRow(name("editor keeps the row")) << enter << 2 << 2 << 2 << true << QStringList();
            QTest::newRow(name("list keeps the row")) << enter << 2 << 3 << 2 << false << QStringList();
            QTest::newRow(name("dialog keeps the row")) << enter << 2 << 4 << 2 << false << QStringList();
            // Row 5 is the last data row, so even a column that advances leaves the cursor there.
            QTest::newRow(name("last row stays")) << enter << 5 << 5 << 5 << false << QStringList();
            QTest::newRow(name("toggle on last row stays"))
                << enter << 5 << 1 << 5 << false << QStringList{QStringLiteral("toggle 5")};
        }
    }
    void beginEditAndRowAdvance() {
        QFETCH(bool, byEnter);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, rowAfter);
        QFETCH(bool, editorShown);
        QFETCH(QStringList, sent);
        if (byEnter) {
            grid().setCursor(row, column);
            grid().setFocus();
            QTest::keyClick(&grid(), Qt::Key_Return);
        } else {
            doubleClick(row, column);
        }
        QCOMPARE(view->begun.size(), 1);
        QCOMPARE(view->begun.first().row, row);
        // dataIndex is the zero-based data position, so row 2 gives 1.
        QCOMPARE(view->begun.first().dataIndex(), row - 1);
        QCOMPARE(view->begun.first().column, column);
        QCOMPARE(view->begun.first().text, QStringLiteral("%1.%2").arg(row).arg(column));
        // This is where the FakeView's choice shows: for example, row 2 column 1 toggles and ends
        // on row 3, while column 2 opens the editor and stays on row 2.
        QCOMPARE(grid().row(), rowAfter);
        QCOMPARE(grid().col(), column);
        QCOMPARE(panel->editorVisible(), editorShown);
        QCOMPARE(view->sent, sent);
    }

    void editorLooksAndSitsOverTheCell() {
        doubleClick(3, 2);
        QLineEdit& editor = panel->editor();
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.objectName(), QStringLiteral("txtInput"));
        QCOMPARE(editor.text(), QStringLiteral("3.2"));
        QCOMPARE(editor.selectedText(), QStringLiteral("3.2"));
        QCOMPARE(editor.palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(editor.alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(editor.toolTip(), ParamText::EditorTip);
        QCOMPARE(editor.font().pointSizeF(), ParamText::EditorFontPoints);
        // The editor must lie inside the current cell's visual rectangle, so it covers the cell it
        // edits.
        QVERIFY(grid().visualRect(grid().currentIndex()).contains(editor.geometry()));
        QVERIFY(editor.hasFocus());
    }

    // Column 2 opens the editor for the test's fake view; pressing Enter trims the text before
    // commit, so "  42 " reaches the view as "42".
    void enterCommitsTrimmedTextAndMovesDown() {
        doubleClick(3, 2);
        panel->editor().setText(QStringLiteral("  42 "));
        QTest::keyClick(&panel->editor(), Qt::Key_Return);
        QCOMPARE(view->sent, QStringList{QStringLiteral("commit 3,2 42")});
        QVERIFY(!panel->editorVisible());
        // After a commit the cursor moves down one row and focus returns to the grid, ready for
        // the next entry.
        QCOMPARE(grid().row(), 4);
        QVERIFY(grid().hasFocus());
        QCOMPARE(grid().text(3, 2), QStringLiteral("3.2")); // the cell waits for the switch
    }

    // Key_Enter is the keypad key, and it commits just as Return does. It does so even when the
    // text is unchanged, so "5.2" is sent back as it stands.
    void enterWithUnchangedTextStillCommits() {
        doubleClick(5, 2);
        QTest::keyClick(&panel->editor(), Qt::Key_Enter);
        QCOMPARE(view->sent, QStringList{QStringLiteral("commit 5,2 5.2")});
        QCOMPARE(grid().row(), 5); // last row
    }

    // Escape sends nothing, and it leaves the cursor on the edited row instead of advancing.
    void escapeAbandons() {
        doubleClick(3, 2);
        panel->editor().setText(QStringLiteral("99"));
        QTest::keyClick(&panel->editor(), Qt::Key_Escape);
        QVERIFY(view->sent.isEmpty());
        QVERIFY(!panel->editorVisible());
        QCOMPARE(grid().row(), 3);
        QVERIFY(grid().hasFocus());
    }

    // Characters such as "*" and "#" must reach the editor and must not be taken by the grid or
    // the panel.
    void otherKeysGoToTheEditor() {
        doubleClick(3, 2);
        QTest::keyClicks(&panel->editor(), QStringLiteral("*1a#"));
        QCOMPARE(panel->editor().text(), QStringLiteral("*1a#"));
    }

    // Taking focus away works like Escape: the editor hides and nothing is committed.
    void lossOfFocusAbandons() {
        doubleClick(3, 2);
        panel->editor().setText(QStringLiteral("99"));
        grid().setFocus();
        QVERIFY(!panel->editorVisible());
        QVERIFY(view->sent.isEmpty());
    }

    void scrollingHidesTheEditor() {
        // Two hundred rows make the grid tall enough to scroll, which the five-row view cannot do.
        auto* fresh = open(View::Accounts, 200);
        grid().setCursor(2, 2);
        panel->beginEdit();
        QVERIFY(panel->editorVisible());
        // Any change of the scroll value must hide the editor, because otherwise it would float
        // over a cell that has moved.
        grid().verticalScrollBar()->setValue(grid().verticalScrollBar()->value() + 3);
        QVERIFY(!panel->editorVisible());
        QVERIFY(fresh->sent.isEmpty());
    }

    // Column 2 opens the editor and column 3 the list, and each is hidden again when the view is
    // shown anew.
    void openingAViewHidesTheFloatingControls() {
        doubleClick(2, 2);
        QVERIFY(panel->editorVisible());
        panel->showView(View::Trunks);
        QVERIFY(!panel->editorVisible());
        doubleClick(2, 3);
        QVERIFY(panel->listVisible());
        panel->showView(View::Trunks);
        QVERIFY(!panel->listVisible());
    }

    // The list selects the entry that matches the cell text, so the cell is set to "B" before the
    // edit starts.
    void listSelectsTheCellTextAndReportsTheChoice() {
        grid().setText(2, 3, QStringLiteral("B"));
        doubleClick(2, 3);
        QComboBox& list = panel->cellList();
        QVERIFY(list.isVisible());
        QCOMPARE(list.currentText(), QStringLiteral("B"));
        list.setCurrentIndex(0);
        // The signal is emitted directly, standing in for a user choice, and it reaches the view
        // as listChosen with the entry's text.
        emit list.activated(0);
        QCOMPARE(view->sent, QStringList{QStringLiteral("list A")});
        // A click on another cell must hide the list.
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(4, 1));
        QVERIFY(!list.isVisible());
        doubleClick(3, 3); // "3.3" is not in the list: nothing selected
        QCOMPARE(list.currentIndex(), -1);
    }

    // Opens a view with no data rows, so only the header row exists and the row rule in
    // acceptsEdit rejects the edit.
    void emptyViewWithRowRuleDoesNothing() {
        auto* empty = open(View::PrefixLists, 0);
        empty->needsRows = true;
        panel->beginEdit();
        QVERIFY(empty->begun.isEmpty());
        // Row 0 shows that no data row was current, so beginEdit had nothing to start on.
        QCOMPARE(grid().row(), 0);
        QCOMPARE(grid().rows(), 1);
    }

    // Toolbar entries count from 1 in build's order: button, separator, menu.
    void toolbarRoutesClicksAndMenus() {
        QCOMPARE(panel->buttonCount(), 3);
        // Triggering the QAction directly shows that a toolbar click and clickButton reach the
        // view the same way, as "button 1".
        panel->toolbar().actions().first()->trigger();
        panel->clickButton(2); // a separator does nothing
        doubleClick(2, 2);
        // The editor opened just before must already be hidden when menuChosen runs, so the view
        // sees "editor 0". The chosen entry then becomes the button's caption.
        panel->chooseMenuEntry(3, QStringLiteral("乙"));
        QCOMPARE(view->sent, (QStringList{QStringLiteral("button 1"), QStringLiteral("menu 3 乙 editor 0")}));
        QCOMPARE(panel->buttonCaption(3), QStringLiteral("乙"));
        QCOMPARE(panel->menuEntries(3), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
        // A disabled button ignores clickButton, so sent stays at two entries.
        panel->setButtonEnabled(1, false);
        panel->clickButton(1);
        QCOMPARE(view->sent.size(), 2);
    }

    // Sums each toolbar widget's preferred width; the toolbar must be at least that wide but carry
    // under 60 pixels of slack.
    void fitToolbarCoversItsButtons() {
        int buttons = 0;
        for (QAction* action : panel->toolbar().actions())
            buttons += panel->toolbar().widgetForAction(action)->sizeHint().width();
        QVERIFY(panel->toolbar().width() >= buttons);
        QVERIFY(panel->toolbar().width() < buttons + 60);
        const int before = panel->toolbar().width();
        // A longer caption on the menu button must make the toolbar grow to fit it.
        panel->chooseMenuEntry(3, QStringLiteral("甲甲甲甲甲甲甲甲"));
        QVERIFY(panel->toolbar().width() > before);
    }

    void repliesWriteCellsOnlyOfTheShownView() {
        panel->writeShownCell(View::Trunks, 2, 3, QStringLiteral("new"));
        QCOMPARE(grid().text(2, 3), QStringLiteral("new"));
        // A reply for a view that is not shown must not touch the grid, even though the cell
        // position exists there.
        panel->writeShownCell(View::Accounts, 2, 3, QStringLiteral("other"));
        QCOMPARE(grid().text(2, 3), QStringLiteral("new"));
    }

    // The balloon tip is made again only when the mouse enters another column, and never while
    // the signal monitor records.
    void balloonTipFollowsColumns() {
        // The callback is read on each hover, so flipping the local flag switches recording on and
        // off between moves.
        bool recording = false;
        panel->setMonitorRecording([&] { return recording; });
        Tooltip& tip = panel->tooltip();
        moveMouse(2, 2);
        QPointer<QWidget> first = tip.window();
        QVERIFY(first);
        QCOMPARE(tip.Title(), QStringLiteral("列2"));
        QCOMPARE(tip.TipText(), QStringLiteral("说明"));
        QCOMPARE(tip.Icon(), int(Tooltip::InformationIcon));
        QCOMPARE(tip.Style(), Tooltip::BalloonStyle);
        QCOMPARE(tip.ParentControl(), &grid());
        // Row 4 is still column 2, so the tip window must be the same object.
        moveMouse(4, 2);
        QCOMPARE(tip.window(), first.data());
        // A new column destroys the old window, which the QPointer shows by becoming null, and a
        // new window is made.
        moveMouse(4, 3);
        QVERIFY(!first);
        QPointer<QWidget> second = tip.window();
        QVERIFY(second);
        // While recording, the tip's title and text still follow the column, but no new window is
        // made.
        recording = true;
        moveMouse(4, 4);
        QCOMPARE(tip.window(), second.data()); // not made again
        QCOMPARE(tip.Title(), QStringLiteral("列4"));
        recording = false;
        // Column 4 was already seen while recording, so it counts as the last column and nothing
        // is rebuilt.
        moveMouse(4, 4);
        QCOMPARE(tip.window(), second.data()); // same column as last time
        // A column without a tip must clear the title and text and not keep the previous column's.
        view->withTips = false;
        moveMouse(4, 5);
        QCOMPARE(tip.Title(), QString());
        QCOMPARE(tip.TipText(), QString());
    }

    // Data row 1 takes the odd band colour and row 2 the even one, while fixed column 0 keeps its
    // own colour. The cursor stays where build put it.
    void bandingShadesDataRows() {
        FlexGrid& g = grid();
        BandGridRows(g);
        QCOMPARE(g.cellBackground(1, 1), BandOddColour);
        QCOMPARE(g.cellBackground(2, 7), BandEvenColour);
        QCOMPARE(g.cellBackground(2, 0), FixedCellColour);
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), 1);
        // Painting one cell red and banding again shows that banding rewrites every non-fixed
        // cell, and that the keep-cursor form puts the cursor at the given row and column.
        g.setCellBackground(2, 7, Qt::red);
        BandGridRowsKeepCursor(g, 4, 3);
        QCOMPARE(g.cellBackground(2, 7), BandEvenColour); // cols - fixedCols = 7
        QCOMPARE(g.row(), 4);
        QCOMPARE(g.col(), 3);
    }
};

QTEST_MAIN(ParameterPanelTest)
#include "tst_ParameterPanel.moc"
