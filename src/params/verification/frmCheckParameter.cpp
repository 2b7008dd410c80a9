/*
 * Builds the start-up verification window and connects it to a VerificationRun, acting itself as
 * the run's display. open() disables the main window through the hold hook, marks the verification
 * running and starts a one-second countdown. At zero, or on the check button, startVerification
 * locks the choices, runs synchronously with the checked directions and closes. Every way of
 * closing goes through closeEvent, which stops the timer, cancels the run and releases both hooks
 * once.
 */
#include "params/verification/frmCheckParameter.h"

#include "params/verification/VerificationTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace pabx {

// A dialog that stays above other windows and shows only a title and a close button.
frmCheckParameter::frmCheckParameter(VerificationLinks links, Hooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                          Qt::WindowStaysOnTopHint),
      run_(std::move(links)), hooks_(std::move(hooks)) {
    setWindowTitle(VerifyText::Caption);
    lblTotal = new QLabel(this);
    lblInfo = new QLabel(this);
    lblInfo->setWordWrap(true);
    lblInfo->setMinimumHeight(48);
    pgrReceiptSignal = new QProgressBar(this);
    pgrReceiptSignal->setValue(0);
    cmdCheckPara = new QPushButton(VerifyText::CheckNow, this);
    cmdOK = new QPushButton(VerifyText::EnterNow, this);
    cmdOK->setToolTip(VerifyText::EnterNowTip);
    Timer1 = new QTimer(this);
    Timer1->setInterval(TickMs);

    auto* frames = new QHBoxLayout;
    // The read frame starts with the default read items checked; the write frame starts with none
    // checked.
    frames->addWidget(buildChoices(VerifyText::ReadFrame, chkRead, true));
    frames->addWidget(buildChoices(VerifyText::WriteFrame, chkWrite, false));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCheckPara);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(lblTotal);
    layout->addWidget(lblInfo);
    layout->addWidget(pgrReceiptSignal);
    layout->addLayout(buttons);

    connect(Timer1, &QTimer::timeout, this, &frmCheckParameter::countdownTick);
    connect(cmdCheckPara, &QPushButton::clicked, this, &frmCheckParameter::startVerification);
    connect(cmdOK, &QPushButton::clicked, this, &frmCheckParameter::enterNow);
    resize(760, 420);
}

QWidget* frmCheckParameter::buildChoices(const QString& caption,
                                         std::array<QCheckBox*, VerifyItemCount>& boxes, bool read) {
    auto* frame = new QGroupBox(caption, this);
    auto* layout = new QVBoxLayout(frame);
    for (const VerifyItem& item : verifyItems()) {
        auto* box = new QCheckBox(item.caption, frame);
        box->setProperty("tag", item.tag);
        box->setChecked(read && item.readByDefault);
        // Write boxes of items that cannot be written, such as the trunks without a converter,
        // stay disabled from the start.
        box->setEnabled(read || run_.canWrite(item.index));
        boxes[item.index] = box;
        layout->addWidget(box);
        // Read and write of one item exclude each other.
        connect(box, &QCheckBox::toggled, this, [this, index = item.index, read](bool checked) {
            if (checked)
                (read ? chkWrite : chkRead)[index]->setChecked(false);
        });
    }
    layout->addStretch();
    return frame;
}

VerifyChoices frmCheckParameter::choices() const {
    VerifyChoices chosen;
    for (int index = 0; index < VerifyItemCount; ++index)
        chosen[index] = {chkRead[index]->isChecked(), chkWrite[index]->isChecked()};
    return chosen;
}

void frmCheckParameter::open() {
    if (hooks_.hold)
        hooks_.hold(true);
    countdown_ = CountdownSeconds;
    if (hooks_.running)
        hooks_.running(true);
    // Lets closeEvent release the hooks only for a window that took them, and only once.
    open_ = true;
    // Centred on the available area of its screen before it is shown.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    Timer1->start();
}

void frmCheckParameter::countdownTick() {
    // The label shows 30 down to 1, one value per tick, and the run starts on the following tick,
    // about 31 seconds after open.
    if (countdown_ <= 0) {
        startVerification();
        return;
    }
    lblInfo->setText(QString::number(countdown_) + VerifyText::CountdownSuffix);
    --countdown_;
}

void frmCheckParameter::startVerification() {
    cmdCheckPara->setEnabled(false);
    cmdCheckPara->setText(VerifyText::Checking);
    lblInfo->setText(VerifyText::Starting);
    // Stopped before the run, because the run keeps events going while it waits and a further tick
    // would otherwise call this method again.
    Timer1->stop();
    setChoicesEnabled(false);
    // Blocks until the run ends or is cancelled; a close during the run cancels it, and the close
    // that follows finds open_ already cleared.
    run_.run(choices(), *this);
    close();
}

void frmCheckParameter::enterNow() {
    close();
}

// By any means: the run stops at its next line and the main window is free again.
void frmCheckParameter::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    // Has no lasting effect when no run is going, since run() clears the flag at its start.
    run_.cancel();
    if (open_) {
        open_ = false;
        if (hooks_.running)
            hooks_.running(false);
        if (hooks_.hold)
            hooks_.hold(false);
    }
    QWidget::closeEvent(event);
}

void frmCheckParameter::setChoicesEnabled(bool enabled) {
    for (int index = 0; index < VerifyItemCount; ++index) {
        chkRead[index]->setEnabled(enabled);
        // Even when enabled again, the write boxes of items that cannot be written stay disabled.
        chkWrite[index]->setEnabled(enabled && run_.canWrite(index));
    }
}

void frmCheckParameter::showTotal(const QString& text) {
    lblTotal->setText(text);
}

void frmCheckParameter::showStep(const QString& text) {
    lblInfo->setText(text);
}

void frmCheckParameter::showProgress(int value, int maximum) {
    // The maximum is set before the value so that the new value is not rejected against an older,
    // smaller range.
    pgrReceiptSignal->setMaximum(maximum);
    pgrReceiptSignal->setValue(value);
}

} // namespace pabx
