#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace pabx {

class ProgressDisplay;
class SwitchLink;

// Long series of commands to the switch: each command is sent and its echo awaited before the
// next one, with a progress window the operator can close to cancel. The waits keep processing
// window events, so the link's ticks run while they wait; they refuse to wait inside the
// receive tick, where no reply could ever arrive.
//
// A batch: ShowProgress(steps); for each command { if (TransferCancelled()) break;
// SendAndConfirm(command); } HideProgress().
class PacedSender {
public:
    static constexpr int Tries = 4;
    static constexpr double RetryPauseSeconds = 0.2;
    static constexpr double PollSeconds = 0.1;
    // A poll counts as quiet when nothing (besides keep-alives) arrived for this long.
    static constexpr double QuietGapSeconds = 0.9;
    static constexpr int QuietPollLimit = 11;

    // Runs pending events for at most the given seconds (tests replace it to move a fake clock).
    using EventPump = std::function<void(double maxSeconds)>;

    explicit PacedSender(SwitchLink& link);
    ~PacedSender();

    // Sends the command and waits for its echo, up to four tries; true once echoed.
    bool SendAndConfirm(const QString& command);
    // Waits while the switch keeps talking; true as soon as the link has received the echo of the
    // command SendAndConfirm sent (whatever lines followed it), false about 1.1 s after the switch
    // fell silent. Every reply line received meanwhile moves the progress bar one step.
    bool WaitForEcho(const QString& command);
    // Processes events until the seconds have passed.
    void WaitSeconds(double seconds);

    void ShowProgress(int maximum);
    // One step further; a bar at its maximum stays there.
    void SetProgressBarValue();
    void HideProgress();
    // The operator closed the progress window, or the link is down.
    bool TransferCancelled() const;

    // The progress window to use (not owned); by default a frmProgressBar made on first use.
    void setProgressDisplay(ProgressDisplay* display) { display_ = display; }
    void setEventPump(EventPump pump) { pump_ = std::move(pump); }

private:
    ProgressDisplay& display();
    // One step per reply line received since the last look.
    void stepForNewReplies();

    SwitchLink& link_;
    ProgressDisplay* display_ = nullptr;
    std::unique_ptr<ProgressDisplay> ownDisplay_;
    EventPump pump_;
    quint64 countedReplies_ = 0; // reply lines the bar has already moved for
};

} // namespace pabx
