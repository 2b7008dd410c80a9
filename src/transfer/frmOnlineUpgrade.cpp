/*
 * Builds the firmware upgrade dialog and connects it to FirmwareUpgrade, which does all the
 * sending. The dialog has a row of buttons with the file label, three frame counters, a progress
 * bar and a fixed-size hex dump. loadFile asks FirmwareUpgrade to accept a chosen file and then
 * hands the accepted image's bytes to the dump model. From then on the dialog only follows
 * signals: started sets the total and locks both buttons, sendingFrames and sendingEnded show and
 * hide the progress bar, each acknowledged frame moves the bar and the counters, and finished
 * unlocks the buttons. done cancels the upgrade before the window closes.
 */
#include "transfer/frmOnlineUpgrade.h"

#include "link/Twips.h"
#include "transfer/FirmwareDumpModel.h"
#include "transfer/FirmwareUpgrade.h"
#include "transfer/TransferProgressBar.h"
#include "transfer/TransferTexts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace pabx {

namespace {
// Widths are in twips, so twipsToPixelsX turns them into pixels for the current screen; the dump
// is sized to show 20 rows without scrolling.
constexpr int AddressColumnTwips = 1000;
constexpr int ByteColumnTwips = 490;
constexpr int VisibleDumpRows = 20;
constexpr int CellMargin = 12;
const QColor FileLabelColour(0, 128, 0);

// One of the three frame counts: a sunken, centred panel that starts at "0" before any upgrade has
// begun.
QLabel* counterLabel() {
    auto* label = new QLabel(QStringLiteral("0"));
    label->setMinimumWidth(48);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}
} // namespace

frmOnlineUpgrade::frmOnlineUpgrade(FirmwareUpgrade& upgrade, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      cmdLoadFile(new QPushButton(TransferText::LoadFile)),
      cmdUpgrade(new QPushButton(TransferText::StartUpgrade)),
      lblFileUrl(new QLabel(TransferText::FileNotLoaded)), lblTotalCount(counterLabel()),
      lblHasBeenSent(counterLabel()), lblSurplus(counterLabel()), ProgressBar1(new TransferProgressBar),
      msgFileInfo(new QTableView), upgrade_(upgrade), dump_(new FirmwareDumpModel(this)),
      chooseFile_(openFileDialog(this)) {
    setObjectName(QStringLiteral("frmOnlineUpgrade"));
    setWindowTitle(TransferText::UpgradeCaption);
    setModal(true);

    QPalette green = lblFileUrl->palette();
    green.setColor(QPalette::WindowText, FileLabelColour);
    lblFileUrl->setPalette(green);
    lblFileUrl->setWordWrap(true);
    // The upgrade button stays disabled until loadFile has had a file accepted.
    cmdUpgrade->setEnabled(false);
    buildDump();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdLoadFile);
    buttons->addWidget(cmdUpgrade);
    buttons->addWidget(lblFileUrl, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(buildCounters());
    layout->addWidget(ProgressBar1);
    layout->addWidget(msgFileInfo);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdLoadFile, &QPushButton::clicked, this, &frmOnlineUpgrade::loadFile);
    connect(cmdUpgrade, &QPushButton::clicked, this, &frmOnlineUpgrade::startUpgrade);
    // The total is stored before showCounts, so the remaining count reads total minus 0 from the
    // start.
    connect(&upgrade_, &FirmwareUpgrade::started, this, [this](int frames) {
        setTransferring(true);
        totalFrames_ = frames;
        showCounts(0);
    });
    connect(&upgrade_, &FirmwareUpgrade::sendingFrames, ProgressBar1, &TransferProgressBar::begin);
    // For example, with a total of 120 frames and 30 acknowledged, the counters read 120, 30 and
    // 90.
    connect(&upgrade_, &FirmwareUpgrade::frameAcknowledged, this, [this](int sent) {
        ProgressBar1->setValue(sent);
        showCounts(sent);
    });
    connect(&upgrade_, &FirmwareUpgrade::sendingEnded, ProgressBar1, &TransferProgressBar::end);
    connect(&upgrade_, &FirmwareUpgrade::finished, this, [this] { setTransferring(false); });
}

QLayout* frmOnlineUpgrade::buildCounters() {
    auto* counters = new QHBoxLayout;
    // Each count is laid out as its caption, the value panel and the unit label, followed by a
    // 24-pixel gap; the final stretch keeps the group at the left.
    const std::pair<QString, QLabel*> parts[] = {
        {TransferText::Total, lblTotalCount},
        {TransferText::HasBeenSent, lblHasBeenSent},
        {TransferText::Surplus, lblSurplus},
    };
    for (const auto& [caption, value] : parts) {
        counters->addWidget(new QLabel(caption));
        counters->addWidget(value);
        counters->addWidget(new QLabel(TransferText::Frames));
        counters->addSpacing(24);
    }
    counters->addStretch(1);
    return counters;
}

void frmOnlineUpgrade::buildDump() {
    msgFileInfo->setObjectName(QStringLiteral("msgFileInfo"));
    msgFileInfo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    msgFileInfo->setModel(dump_);
    msgFileInfo->verticalHeader()->hide();
    msgFileInfo->setSelectionMode(QAbstractItemView::NoSelection);
    msgFileInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgFileInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    msgFileInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* rows = msgFileInfo->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics(msgFileInfo->font());
    rows->setDefaultSectionSize(metrics.height() + 6);
    QHeaderView* columns = msgFileInfo->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    int width = 0;
    // The loop runs from 0 to BytesPerRow inclusive: column 0 holds the address and the rest hold
    // one byte each. width collects the total so the table can be given a fixed size.
    for (int column = 0; column <= FirmwareDumpModel::BytesPerRow; ++column) {
        int pixels = twipsToPixelsX(column == 0 ? AddressColumnTwips : ByteColumnTwips, this);
        if (column == 0) // wide enough for the address whatever the font
            pixels = qMax(pixels, metrics.horizontalAdvance(QStringLiteral("H00000000")) + CellMargin);
        msgFileInfo->setColumnWidth(column, pixels);
        width += pixels;
    }
    // The fixed size adds the scroll bar, which is always on, and the frame on both sides. As a
    // result, every byte column and exactly VisibleDumpRows rows fit with no horizontal bar.
    const int frame = 2 * msgFileInfo->frameWidth();
    msgFileInfo->setFixedSize(width + msgFileInfo->verticalScrollBar()->sizeHint().width() + frame,
                              columns->sizeHint().height() + VisibleDumpRows * rows->defaultSectionSize() +
                                  frame);
}

void frmOnlineUpgrade::loadFile() {
    // No file dialog opens while the link is down.
    if (!upgrade_.linkReady())
        return;
    const QString path = chooseFile_(TransferText::OpenFirmwareTitle, TransferText::FirmwareFilter);
    // An empty path means the chooser was cancelled. If a file is refused, the label, the upgrade
    // button and the dump all keep what they showed before.
    if (path.isEmpty() || !upgrade_.loadFile(path))
        return;
    lblFileUrl->setText(QDir::toNativeSeparators(path));
    cmdUpgrade->setEnabled(true);
    // image() is read only after loadFile has succeeded. The view scrolls back to the top so the
    // new image is shown from its first row.
    dump_->setImage(upgrade_.image()->bytes());
    msgFileInfo->scrollToTop();
}

void frmOnlineUpgrade::startUpgrade() {
    // The buttons are not changed here; they follow the started and finished signals instead.
    upgrade_.run();
}

void frmOnlineUpgrade::showCounts(int sent) {
    lblTotalCount->setText(QString::number(totalFrames_));
    lblHasBeenSent->setText(QString::number(sent));
    lblSurplus->setText(QString::number(totalFrames_ - sent));
}

// While frames go out neither button works: another file must not replace the image shown.
void frmOnlineUpgrade::setTransferring(bool transferring) {
    cmdUpgrade->setEnabled(!transferring);
    cmdLoadFile->setEnabled(!transferring);
}

void frmOnlineUpgrade::done(int result) {
    // The upgrade is cancelled before the dialog finishes, so every way of closing stops the
    // sending first.
    upgrade_.cancel();
    QDialog::done(result);
}

} // namespace pabx
