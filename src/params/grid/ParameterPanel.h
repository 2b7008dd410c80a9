#pragma once

#include "params/grid/ParameterView.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QToolBar;

namespace pabx {

class FlexGrid;
class Tooltip;

// The content of the group box grpPara: the tool bar Toolbar1, the parameter grid MSFlexGrid2,
// the floating text editor txtInput and the floating list cboHeadType. It shows one table view
// at a time (CurrentView) and runs the edit cycle shared by all of them.
class ParameterPanel : public QWidget {
    Q_OBJECT
public:
    explicit ParameterPanel(QWidget* parent = nullptr);
    ~ParameterPanel() override;

    void addView(std::unique_ptr<ParameterView> view);
    ParameterView* view(int code) const;
    // The view of CurrentView; nullptr when none is registered for it.
    ParameterView* currentView() const;

    // The panel's part of opening a view: hides the floating controls, sets CurrentView, runs
    // the view's builder and fits the tool bar. False when no view has the code (the grid and
    // tool bar are then left empty).
    bool showView(int code);

    FlexGrid& grid() const { return *grid_; }
    QToolBar& toolbar() const { return *toolbar_; }
    QLineEdit& editor() const { return *txtInput_; }
    QComboBox& cellList() const { return *cboHeadType_; }
    Tooltip& tooltip() const { return *tooltip_; }

    // Toolbar1. Buttons are numbered from 1 in the order added; separators count.
    void clearToolbar();
    int addButton(const QString& caption, const QString& tip);
    int addSeparator();
    int addMenuButton(const QString& caption, const QString& tip, const QStringList& entries);
    int buttonCount() const { return buttons_.size(); }
    QString buttonCaption(int index) const;
    void setButtonCaption(int index, const QString& caption);
    bool buttonEnabled(int index) const;
    void setButtonEnabled(int index, bool enabled);
    QStringList menuEntries(int index) const;
    void FitToolbar();
    // What a click on a button, or on an entry of its menu, does (also reached from the tool bar).
    void clickButton(int index);
    void chooseMenuEntry(int index, const QString& entry);

    // Floating controls over the cursor's cell.
    void ShowCellEditor();
    void HideCellEditor();
    void ShowCellList();
    void HideCellList();
    void hideFloatingControls();
    bool editorVisible() const;
    bool listVisible() const;
    // Set by a begin-edit that opened a dialog, so the cursor stays on the row.
    void setSuppressRowAdvance(bool suppress) { suppressRowAdvance_ = suppress; }
    bool suppressRowAdvance() const { return suppressRowAdvance_; }

    // Double-click on the grid or Enter while it has the focus.
    void beginEdit();

    // A reply handler's write: only while the given view is the current one.
    void writeShownCell(int viewCode, int row, int col, const QString& text);

    // Whether the signal monitor is open and recording (balloon tips are not created then).
    void setMonitorRecording(std::function<bool()> recording) { monitorRecording_ = std::move(recording); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitEditor();
    void showTipForColumn(int column);
    GridCell cursorCell() const;
    QAction* button(int index) const;

    FlexGrid* grid_;
    QToolBar* toolbar_;
    QLineEdit* txtInput_;
    QComboBox* cboHeadType_;
    Tooltip* tooltip_;
    QList<QAction*> buttons_;
    std::map<int, std::unique_ptr<ParameterView>> views_;
    std::function<bool()> monitorRecording_;
    GridCell editCell_;
    bool suppressRowAdvance_ = false;
    int lastTipColumn_ = -1;
};

} // namespace pabx
