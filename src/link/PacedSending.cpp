#include "link/PacedSending.h"

#include "core/Clock.h"
#include "link/SwitchLink.h"
#include "link/frmProgressBar.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace pabx {

namespace {
// Runs the event loop until the time is up; timers and sockets are served meanwhile.
void runEventLoopFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(qMax(1, int(std::ceil(seconds * 1000))), &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

PacedSender::PacedSender(SwitchLink& link) : link_(link), pump_(runEventLoopFor) {}

PacedSender::~PacedSender() = default;

bool PacedSender::SendAndConfirm(const QString& command) {
    link_.clearLastLine();
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        link_.SendCommand(command);
        if (WaitForEcho(command)) {
            SetProgressBarValue();
            return true;
        }
        if (attempt < Tries)
            WaitSeconds(RetryPauseSeconds);
    }
    return false;
}

bool PacedSender::WaitForEcho(const QString& command) {
    if (link_.inReceiveTick())
        return false;
    int quietPolls = 0;
    for (;;) {
        if (link_.LastLine() == command)
            return true;
        if (link_.LastLine() != rememberedLine_) {
            rememberedLine_ = link_.LastLine();
            SetProgressBarValue(); // any new reply moves the bar
        }
        if (clock().now() - link_.LastLineTime() >= QuietGapSeconds)
            ++quietPolls;
        WaitSeconds(PollSeconds);
        if (quietPolls >= QuietPollLimit)
            return false;
    }
}

void PacedSender::WaitSeconds(double seconds) {
    if (link_.inReceiveTick())
        return;
    const double deadline = clock().now() + seconds;
    for (double now = clock().now(); now < deadline; now = clock().now())
        pump_(deadline - now);
}

ProgressDisplay& PacedSender::display() {
    if (!display_) {
        ownDisplay_ = std::make_unique<frmProgressBar>();
        display_ = ownDisplay_.get();
    }
    return *display_;
}

void PacedSender::ShowProgress(int maximum) {
    display().showProgress(maximum);
}

void PacedSender::SetProgressBarValue() {
    if (!display_)
        return; // no progress window was ever shown: nothing to move
    ProgressDisplay& bar = *display_;
    bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + 1);
}

void PacedSender::HideProgress() {
    display().hideProgress();
}

bool PacedSender::TransferCancelled() const {
    return !display_ || !display_->isShown() || !link_.LinkUp();
}

} // namespace pabx
