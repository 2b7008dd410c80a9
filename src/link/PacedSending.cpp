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
        link_.awaitEcho(command);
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
        if (link_.echoReceived(command))
            return true;
        stepForNewReplies();
        if (clock().now() - link_.LastLineTime() >= QuietGapSeconds)
            ++quietPolls;
        WaitSeconds(PollSeconds);
        if (quietPolls >= QuietPollLimit)
            return false;
    }
}

void PacedSender::stepForNewReplies() {
    for (; countedReplies_ < link_.repliesReceived(); ++countedReplies_)
        SetProgressBarValue();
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
    countedReplies_ = link_.repliesReceived(); // what came before the batch does not move its bar
    display().showProgress(maximum);
}

void PacedSender::SetProgressBarValue() {
    if (!display_)
        return; // no progress window was ever shown: nothing to move
    ProgressDisplay& bar = *display_;
    // Lines the batch did not count (a ticket, a line-state event) must not wrap the bar to 0.
    if (bar.value() < bar.maximum())
        bar.setValue(bar.value() + 1);
}

void PacedSender::HideProgress() {
    display().hideProgress();
}

bool PacedSender::TransferCancelled() const {
    return !display_ || !display_->isShown() || !link_.LinkUp();
}

} // namespace pabx
