/*
 * Hosts the parameter views: one toolbar and one FlexGrid, with a line editor and a combo box
 * floating over the grid's viewport. These are shared by whichever view appState().CurrentView
 * names. showView has that view rebuild the panel through build(); toolbar clicks, menu entries,
 * list choices and grid edits then go back to the current view. The edit cycle runs from the
 * grid's editRequested, through beginEdit (where the view may open the editor or the list), to
 * commitEditor on Enter. commitEditor hands the trimmed text and the cell captured at opening to
 * the view, then moves the cursor down. Toolbar entries are numbered from 1 in the order added,
 * separators included.
 */
#include "params/grid/ParameterPanel.h"

#include "core/AppState.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParamTexts.h"
#include "params/grid/Tooltip.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pabx {

namespace {
// The editor's cyan, stored by the switch's own tools as blue-green-red &H00FFFF00&.
const QColor EditorColour(0, 255, 255);
// This dynamic property on a menu button's action keeps the button's entry list, so menuEntries
// can return it later.
const char* const MenuEntriesProperty = "menuEntries";
} // namespace

ParameterPanel::ParameterPanel(QWidget* parent)
    : QWidget(parent), grid_(new FlexGrid(this)), toolbar_(new QToolBar(this)), tooltip_(new Tooltip(this)) {
    setObjectName(QStringLiteral("grpParaContent"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolbar_->setMovable(false);
    grid_->setObjectName(QStringLiteral("MSFlexGrid2"));

    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->addWidget(toolbar_);
    barRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(barRow);
    layout->addWidget(grid_, 1);

    // The editor and the list are children of the viewport, so visualRect coordinates place them
    // directly over a cell.
    txtInput_ = new QLineEdit(grid_->viewport());
    txtInput_->setObjectName(QStringLiteral("txtInput"));
    txtInput_->setAlignment(Qt::AlignCenter);
    txtInput_->setFrame(false);
    QFont font(ParamText::EditorFontFamily);
    font.setPointSizeF(ParamText::EditorFontPoints);
    txtInput_->setFont(font);
    txtInput_->setToolTip(ParamText::EditorTip);
    QPalette palette = txtInput_->palette();
    palette.setColor(QPalette::Base, EditorColour);
    txtInput_->setPalette(palette);
    txtInput_->setAutoFillBackground(true);
    txtInput_->hide();
    // The filter turns Enter, Escape and focus loss on the editor into commit, cancel and hide.
    txtInput_->installEventFilter(this);

    cboHeadType_ = new QComboBox(grid_->viewport());
    cboHeadType_->setObjectName(QStringLiteral("cboHeadType"));
    cboHeadType_->hide();
    // activated fires only on a user's choice, never on the setCurrentIndex in ShowCellList, so
    // placing the list is not taken as a choice.
    connect(cboHeadType_, &QComboBox::activated, this, [this](int index) {
        if (ParameterView* view = currentView())
            view->listChosen(cboHeadType_->itemText(index));
    });

    connect(grid_, &FlexGrid::editRequested, this, &ParameterPanel::beginEdit);
    connect(grid_, &FlexGrid::pressed, this, &ParameterPanel::HideCellList);
    connect(grid_, &FlexGrid::scrolled, this, &ParameterPanel::hideFloatingControls);
    connect(grid_, &FlexGrid::mouseOverColumn, this, &ParameterPanel::showTipForColumn);
}

ParameterPanel::~ParameterPanel() = default;

void ParameterPanel::addView(std::unique_ptr<ParameterView> view) {
    const int code = view->viewCode();
    // A second view with the same code replaces the first.
    views_[code] = std::move(view);
}

ParameterView* ParameterPanel::view(int code) const {
    const auto found = views_.find(code);
    return found == views_.end() ? nullptr : found->second.get();
}

ParameterView* ParameterPanel::currentView() const {
    // Returns nullptr when no view is registered under the current code.
    return view(appState().CurrentView);
}

bool ParameterPanel::showView(int code) {
    // The floating controls are hidden before the rebuild, and the tip column is reset so the new
    // view's tip shows on the first hover.
    hideFloatingControls();
    appState().CurrentView = code;
    lastTipColumn_ = -1;
    ParameterView* shown = view(code);
    // An unknown code still becomes current, but it leaves an empty toolbar and a grid with no
    // columns.
    if (!shown) {
        clearToolbar();
        grid_->reset(0, 0);
        return false;
    }
    shown->build();
    FitToolbar();
    return true;
}

// ---- Toolbar1 ----

void ParameterPanel::clearToolbar() {
    toolbar_->clear();
    buttons_.clear();
    toolbar_->setMinimumWidth(0);
    toolbar_->setMaximumWidth(QWIDGETSIZE_MAX);
}

int ParameterPanel::addButton(const QString& caption, const QString& tip) {
    QAction* action = toolbar_->addAction(caption);
    action->setToolTip(tip);
    buttons_.append(action);
    // The index is the count after appending, so the first entry is 1. Separators also take
    // indices, and the lambda keeps the index by value.
    const int index = buttons_.size();
    connect(action, &QAction::triggered, this, [this, index] { clickButton(index); });
    return index;
}

int ParameterPanel::addSeparator() {
    buttons_.append(toolbar_->addSeparator());
    return buttons_.size();
}

int ParameterPanel::addMenuButton(const QString& caption, const QString& tip, const QStringList& entries) {
    const int index = addButton(caption, tip);
    QAction* action = buttons_.last();
    auto* menu = new QMenu(toolbar_);
    for (const QString& entry : entries)
        connect(menu->addAction(entry), &QAction::triggered, this,
                [this, index, entry] { chooseMenuEntry(index, entry); });
    action->setMenu(menu);
    action->setProperty(MenuEntriesProperty, entries);
    // The tool button exists only once the action is on the bar. MenuButtonPopup keeps the button
    // itself clickable, with the menu behind its arrow.
    if (auto* tool = qobject_cast<QToolButton*>(toolbar_->widgetForAction(action)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    return index;
}

QAction* ParameterPanel::button(int index) const {
    // Indices are 1-based. Index 0 or one past the end gives nullptr, and the accessors below then
    // do nothing or return empty or false.
    return index >= 1 && index <= buttons_.size() ? buttons_[index - 1] : nullptr;
}

QString ParameterPanel::buttonCaption(int index) const {
    const QAction* action = button(index);
    return action ? action->text() : QString();
}

void ParameterPanel::setButtonCaption(int index, const QString& caption) {
    if (QAction* action = button(index))
        action->setText(caption);
}

bool ParameterPanel::buttonEnabled(int index) const {
    const QAction* action = button(index);
    return action && action->isEnabled();
}

void ParameterPanel::setButtonEnabled(int index, bool enabled) {
    if (QAction* action = button(index))
        action->setEnabled(enabled);
}

QStringList ParameterPanel::menuEntries(int index) const {
    const QAction* action = button(index);
    return action ? action->property(MenuEntriesProperty).toStringList() : QStringList();
}

void ParameterPanel::FitToolbar() {
    int width = 0;
    for (QAction* action : std::as_const(buttons_))
        if (QWidget* widget = toolbar_->widgetForAction(action))
            width += widget->sizeHint().width();
    // The bar's own margins, handle and spacing come on top of the buttons.
    const QMargins margins = toolbar_->contentsMargins();
    const int spacing = toolbar_->layout() ? toolbar_->layout()->spacing() : 0;
    const int frame = toolbar_->layout() ? toolbar_->layout()->contentsMargins().left() +
                                               toolbar_->layout()->contentsMargins().right()
                                         : 0;
    // One spacing is added per entry, separators included. Buttons of 60 and 80 pixels, margins of
    // 2 and 2, layout margins of 4 and 4 and spacing 6 give 140 + 4 + 8 + 12 = 164.
    width += margins.left() + margins.right() + frame + spacing * std::max<qsizetype>(0, buttons_.size());
    // The fixed width keeps the bar from stretching; clearToolbar lifts the limits again.
    toolbar_->setFixedWidth(width);
}

void ParameterPanel::clickButton(int index) {
    const QAction* action = button(index);
    // Separators and disabled buttons never reach the view.
    if (!action || action->isSeparator() || !action->isEnabled())
        return;
    if (ParameterView* view = currentView())
        view->toolbarClicked(index);
}

void ParameterPanel::chooseMenuEntry(int index, const QString& entry) {
    HideCellEditor();
    ParameterView* view = currentView();
    if (!view || !button(index))
        return;
    // The chosen entry becomes the button's caption. That can change the button's width, so the
    // bar is refitted before the view reacts.
    setButtonCaption(index, entry);
    FitToolbar();
    view->menuChosen(index, entry);
}

// ---- Floating controls ----

void ParameterPanel::ShowCellEditor() {
    const QRect cell = grid_->visualRect(grid_->currentIndex());
    // With no current cell the rect is invalid, and the editor does not open.
    if (!cell.isValid())
        return;
    // The cell is recorded when the editor opens, so the commit goes to that cell even if the
    // cursor moves before Enter.
    editCell_ = cursorCell();
    // The editor is one pixel smaller on the right and bottom, so the cell's grid lines stay
    // visible.
    txtInput_->setGeometry(cell.adjusted(0, 0, -1, -1));
    txtInput_->setText(editCell_.text);
    txtInput_->selectAll();
    txtInput_->show();
    txtInput_->raise();
    txtInput_->setFocus();
}

void ParameterPanel::HideCellEditor() {
    if (!txtInput_->isVisible())
        return;
    txtInput_->hide();
    grid_->raise();
}

void ParameterPanel::ShowCellList() {
    const QRect cell = grid_->visualRect(grid_->currentIndex());
    if (!cell.isValid())
        return;
    editCell_ = cursorCell();
    cboHeadType_->setGeometry(cell.left(), cell.top(), cell.width() - 1, cboHeadType_->sizeHint().height());
    // findText gives -1 when the cell's text is not among the entries, and the list then shows no
    // current item.
    cboHeadType_->setCurrentIndex(cboHeadType_->findText(editCell_.text, Qt::MatchExactly));
    cboHeadType_->show();
    cboHeadType_->raise();
    cboHeadType_->setFocus();
}

void ParameterPanel::HideCellList() {
    if (!cboHeadType_->isVisible())
        return;
    cboHeadType_->hide();
    grid_->raise();
}

void ParameterPanel::hideFloatingControls() {
    HideCellEditor();
    HideCellList();
}

bool ParameterPanel::editorVisible() const {
    return txtInput_->isVisible();
}

bool ParameterPanel::listVisible() const {
    return cboHeadType_->isVisible();
}

GridCell ParameterPanel::cursorCell() const {
    return {grid_->row(), grid_->col(), grid_->text(grid_->row(), grid_->col())};
}

// ---- The edit cycle ----

void ParameterPanel::beginEdit() {
    // Reset before the view is asked, so a hold left by an earlier edit cannot keep the cursor
    // this time.
    suppressRowAdvance_ = false;
    if (ParameterView* view = currentView()) {
        const GridCell cell = cursorCell();
        // The view decides from the cell and the grid's row count whether the cell can be edited.
        if (view->acceptsEdit(cell, grid_->rows()))
            view->beginEdit(cell);
    }
    // A toggle, a read-only cell or nothing steps to the next row; an open editor or list keeps
    // the row, so the value chosen lands in the cell it was opened for.
    if (!editorVisible() && !listVisible() && !suppressRowAdvance_)
        grid_->advanceRow();
}

void ParameterPanel::commitEditor() {
    // Surrounding spaces are trimmed and never reach the view.
    const QString text = txtInput_->text().trimmed();
    HideCellEditor();
    if (ParameterView* view = currentView())
        view->commit(editCell_, text);
    // The cursor moves down after every commit, whatever the view did with the text. Focus returns
    // to the grid, so the next Enter continues the cycle there.
    grid_->advanceRow();
    grid_->setFocus();
}

bool ParameterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInput_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitEditor();
                // Returning true consumes the key, so the line edit does not handle it too.
                return true;
            }
            if (key == Qt::Key_Escape) {
                HideCellEditor();
                grid_->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Losing focus, for example through a click elsewhere, drops the edit without
            // committing. The event is still passed on.
            HideCellEditor();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ParameterPanel::writeShownCell(int viewCode, int row, int col, const QString& text) {
    // The text is written only while that view is on show, because the grid otherwise holds
    // another view's table.
    if (appState().CurrentView == viewCode)
        grid_->setText(row, col, text);
}

void ParameterPanel::showTipForColumn(int column) {
    // Moving within the same column does nothing, so the balloon is built once for each column
    // entered.
    if (column == lastTipColumn_)
        return;
    tooltip_->setParentControl(grid_);
    const ParameterView* view = currentView();
    // Without a current view the tip is empty.
    const ColumnTip tip = view ? view->columnTip(column) : ColumnTip{};
    tooltip_->setTitle(tip.title);
    tooltip_->setTipText(tip.text);
    tooltip_->setIcon(Tooltip::InformationIcon);
    tooltip_->setStyle(Tooltip::BalloonStyle);
    // No balloon is created while the monitor-recording check returns true. With no check set, the
    // balloon is always created.
    if (!monitorRecording_ || !monitorRecording_())
        tooltip_->Create();
    lastTipColumn_ = column;
}

} // namespace pabx
