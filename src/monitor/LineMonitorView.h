#pragma once

#include <QPointer>
#include <QWidget>

class QTabBar;
class QTableWidget;

namespace pabx {

class LineState;

// The content of the line-monitoring view: trunk grid, extension grid with its two pages and
// the indicator column, the legend of the state colours, the call overview, and below them the
// place of the live ticket grid (which its owner hands in).
class LineMonitorView : public QWidget {
    Q_OBJECT
public:
    explicit LineMonitorView(LineState& state, QWidget* parent = nullptr);

    // Puts the live ticket grid below the line grids; it fills the rest of the view.
    void setLiveTicketGrid(QWidget* grid);

    QTableWidget* trunkGrid() const { return trunkGrid_; }
    QTableWidget* extGrid() const { return extGrid_; }
    QTableWidget* overviewGrid() const { return overviewGrid_; }
    QTabBar* pageTabs() const { return tabUserDisplaySwitch_; }
    // First port of the page shown: 0 or 256.
    int pageStart() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTrunkGrid();
    void buildExtGrid();
    void buildOverviewGrid();
    QWidget* buildLegend();
    void placeControls();

    void drawExtCell(int port);
    void drawTrunkCell(int trunk);
    void drawIndicator(int indicator);
    void drawOverview(int slot);
    void showPage();

    LineState& state_;
    QTableWidget* trunkGrid_;
    QTabBar* tabUserDisplaySwitch_;
    QTableWidget* extGrid_;
    QTableWidget* overviewGrid_;
    QWidget* legend_;
    QPointer<QWidget> liveTicketGrid_;
};

} // namespace pabx
