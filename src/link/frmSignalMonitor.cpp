/*
 * Shows the link's monitor log in a read-only table and lets the operator send a typed line
 * through the link. open() clears the log and turns capture on, the pause box turns capture off
 * and back on, and closing the window stores its position in twips and turns capture off.
 * Double-clicking any cell copies its text into the send field, so a captured line can be edited
 * and sent again.
 */
#include "link/frmSignalMonitor.h"

#include "link/LinkTexts.h"
#include "link/SwitchLink.h"
#include "link/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int ColumnTwips[] = {1400, 5300, 5300};
constexpr int HeightTwips = 7200;
// A ticket line and the margin around it.
constexpr int WholeLineCharacters = 92;
} // namespace

frmSignalMonitor::frmSignalMonitor(SwitchLink& link, SaveClass settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint),
      chkPause(new QCheckBox(LinkText::MonitorPause, this)),
      cmdClear(new QPushButton(LinkText::MonitorClear, this)), txtSend(new QLineEdit(this)),
      cmdSend(new QPushButton(LinkText::MonitorSend, this)), msgCont(new QTableView(this)), link_(link),
      settings_(std::move(settings)) {
    setWindowTitle(LinkText::MonitorCaption);

    auto* controls = new QHBoxLayout;
    controls->addWidget(chkPause);
    controls->addWidget(cmdClear);
    controls->addWidget(txtSend, 1);
    controls->addWidget(cmdSend);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(msgCont, 1);

    msgCont->setModel(&link_.monitorLog());
    msgCont->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgCont->setSelectionMode(QAbstractItemView::SingleSelection);
    msgCont->setWordWrap(false);
    msgCont->verticalHeader()->hide();
    msgCont->verticalHeader()->setDefaultSectionSize(msgCont->fontMetrics().height() + 4);
    msgCont->horizontalHeader()->setHighlightSections(false);
    // A ticket line is 88 characters: the line columns are wide enough to show one whole, never
    // cut with "…"; a narrow screen scrolls the table sideways instead.
    msgCont->setTextElideMode(Qt::ElideNone);
    msgCont->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The width of 92 zero digits in the table font, which is the room a whole ticket line needs
    // in a line column.
    const int wholeLine =
        msgCont->fontMetrics().horizontalAdvance(QString(WholeLineCharacters, QLatin1Char('0')));
    int width = 0;
    for (int column = 0; column < SignalMonitorLog::ColumnCount; ++column) {
        const int twips = twipsToPixelsX(ColumnTwips[column], this);
        // The time column keeps its twips width; each of the two line columns widens to the
        // whole-line width if that is larger.
        msgCont->setColumnWidth(column,
                                column == SignalMonitorLog::TimeColumn ? twips : std::max(twips, wholeLine));
        width += msgCont->columnWidth(column);
    }
    msgCont->horizontalHeader()->setStretchLastSection(true);
    const QRect screen = this->screen()->availableGeometry();
    // Adds 40 pixels of slack for the frame and scroll bar but is never wider than the available
    // screen; the height is 7200 twips, which is 480 pixels at 96 DPI.
    resize(std::min(width + 40, screen.width()), twipsToPixelsY(HeightTwips, this));

    // Pausing only turns capture off in the link; rows already shown stay in the table.
    connect(chkPause, &QCheckBox::toggled, this, [this](bool paused) { link_.setMonitorOn(!paused); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { link_.monitorLog().clear(); });
    connect(cmdSend, &QPushButton::clicked, this, &frmSignalMonitor::send);
    connect(txtSend, &QLineEdit::returnPressed, this, &frmSignalMonitor::send);
    connect(msgCont, &QTableView::doubleClicked, this, &frmSignalMonitor::copyCell);
}

void frmSignalMonitor::open() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    link_.monitorLog().clear();
    // Unchecking a box that is already unchecked emits no toggled signal, so capture is turned on
    // explicitly on the next line.
    chkPause->setChecked(false);
    link_.setMonitorOn(true);
    move(openingPosition());
    show();
    raise();
}

QPoint frmSignalMonitor::openingPosition() const {
    const QRect screen = this->screen()->availableGeometry();
    const QPoint stored(twipsToPixelsX(settings_.readLong(LongSlot::MonitorLeft), this),
                        twipsToPixelsY(settings_.readLong(LongSlot::MonitorTop), this));
    // Never placed yet (or placed off this screen): the lower right corner, clear of the ribbon.
    const QRect placed(stored, size());
    // A stored (0,0) counts as never placed, and so does a stored rectangle that misses the
    // available area of this screen.
    if (stored.isNull() || !screen.intersects(placed))
        return screen.bottomRight() - QPoint(width(), height()) + QPoint(1, 1);
    return stored;
}

void frmSignalMonitor::closeEvent(QCloseEvent* event) {
    // The position is saved in twips, so on the next open it is converted back with the logical
    // DPI current then.
    settings_.writeLong(LongSlot::MonitorLeft, pixelsToTwipsX(x(), this));
    settings_.writeLong(LongSlot::MonitorTop, pixelsToTwipsY(y(), this));
    link_.setMonitorOn(false);
    event->accept();
}

void frmSignalMonitor::send() {
    link_.SendCommand(txtSend->text().trimmed());
}

void frmSignalMonitor::copyCell(const QModelIndex& index) {
    // Takes the display text of whichever column was double-clicked, so a time cell is copied as
    // readily as a line.
    txtSend->setText(index.data(Qt::DisplayRole).toString());
}

} // namespace pabx
