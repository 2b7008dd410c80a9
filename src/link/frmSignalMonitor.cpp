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
#include <QTableView>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int ColumnTwips[] = {1400, 5300, 5300};
constexpr int HeightTwips = 7200;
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
    int width = 0;
    for (int column = 0; column < SignalMonitorLog::ColumnCount; ++column) {
        msgCont->setColumnWidth(column, twipsToPixelsX(ColumnTwips[column], this));
        width += msgCont->columnWidth(column);
    }
    msgCont->horizontalHeader()->setStretchLastSection(true);
    resize(width + 40, twipsToPixelsY(HeightTwips, this));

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
    chkPause->setChecked(false);
    link_.setMonitorOn(true);
    move(twipsToPixelsX(settings_.readLong(LongSlot::MonitorLeft), this),
         twipsToPixelsY(settings_.readLong(LongSlot::MonitorTop), this));
    show();
    raise();
}

void frmSignalMonitor::closeEvent(QCloseEvent* event) {
    settings_.writeLong(LongSlot::MonitorLeft, pixelsToTwipsX(x(), this));
    settings_.writeLong(LongSlot::MonitorTop, pixelsToTwipsY(y(), this));
    link_.setMonitorOn(false);
    event->accept();
}

void frmSignalMonitor::send() {
    link_.SendCommand(txtSend->text().trimmed());
}

void frmSignalMonitor::copyCell(const QModelIndex& index) {
    txtSend->setText(index.data(Qt::DisplayRole).toString());
}

} // namespace pabx
