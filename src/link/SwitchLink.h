#pragma once

#include "link/CommandSink.h"
#include "link/LineAssembler.h"
#include "link/LinkSettings.h"
#include "link/SignalMonitorLog.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace pabx {

class SwitchTransport;
class TicketForwarding;

// The one link to the switch: the send queue every subsystem writes to, the receive buffer that
// cuts received bytes into lines for the dispatcher, the keep-alive and the supervision that
// decide whether the switch is connected and reconnect a broken TCP connection.
//
// Three ticks drive it: sendTick and receiveTick every 50 ms, linkTick every 1 s while the link
// is down and every 10 s while it is up. The program runs them from timers (startTimers); tests
// call them directly. Time comes from pabx::clock().
class SwitchLink final : public QObject, public CommandSink {
    Q_OBJECT
public:
    static constexpr int SendIntervalMs = 50;
    static constexpr int ReceiveIntervalMs = 50;
    static constexpr int LinkDownIntervalMs = 1000;
    static constexpr int LinkUpIntervalMs = 10000;
    // The switch counts as connected while its last sign of life is at most this old.
    static constexpr double AliveWindowSeconds = 31;
    // Every this many supervision ticks a dropped TCP connection is started again.
    static constexpr int ReconnectEveryTicks = 3;

    SwitchLink(LinkKind kind, std::unique_ptr<SwitchTransport> transport, QObject* parent = nullptr);
    ~SwitchLink() override;

    LinkKind kind() const { return kind_; }

    // --- Opening (once at start) ---------------------------------------------------------------
    // Opens the transport the link kind names.
    void open();
    // Serial: pane 1 "通讯未建立"; opens the port and queues a keep-alive; pane 2 names the port,
    // or "串口不可用" when it cannot be opened (it is not retried until the next start).
    void OpenSerialLink();
    // Network: starts connecting; pane 2 names host:port, or the failure; queues a keep-alive,
    // which waits in the queue until the connection is up.
    void OpenNetworkLink();

    // --- Sending -------------------------------------------------------------------------------
    // Queues one line (a CR is added; a CR inside the text splits it into two lines). Dropped
    // while SendSuspended. Lines queued while the transport is down wait and go out in order.
    void SendCommand(const QString& line) override;
    // Writes bytes straight to the open transport, past the queue and the monitor (binary
    // transfers only). False when the transport is down or refused them.
    bool SendRaw(const QByteArray& bytes);
    // Bytes still waiting in the transport's output buffer.
    qint64 OutputPending() const;
    // Empties the send queue (binary transfers, when they suspend sending).
    void ClearSendQueue();
    // Start of the program: empty send queue and receive buffer.
    void ClearBuffers();
    // Lines waiting in the send queue, oldest first, without their CR.
    QStringList queuedLines() const;

    bool SendSuspended() const { return sendSuspended_; }
    void setSendSuspended(bool suspended) { sendSuspended_ = suspended; }
    // Set whenever the TCP transport reports a completed send; cleared by the voice download.
    bool SendDone() const { return sendDone_; }
    void setSendDone(bool done) { sendDone_ = done; }

    // --- Received lines ------------------------------------------------------------------------
    // Where every complete received line goes (the dispatcher).
    void setLineHandler(std::function<void(const QString&)> handler) { lineHandler_ = std::move(handler); }
    // The most recent received line that is neither a keep-alive ("CC09…") nor a sign of life
    // ("CC13…"), with a stray leading character removed; and when it arrived (clock seconds).
    const QString& LastLine() const { return lastLine_; }
    // Characters received and not yet handed on as lines (one line goes per receive tick).
    qsizetype receivedPending() const { return receiveBuffer_.pending(); }
    double LastLineTime() const { return lastLineTime_; }
    void clearLastLine() { lastLine_.clear(); }
    // Lines that have set LastLine so far in this run (the progress of a wait counts them).
    quint64 repliesReceived() const { return repliesReceived_; }

    // --- Echo of a confirmed send --------------------------------------------------------------
    // Names the line whose echo a wait is about to look for; call it before queueing the line.
    // The link notes the echo in the receive tick where it arrives, so it is seen even when other
    // lines follow at once and replace LastLine before the wait looks again. Only an echo
    // received after the line went out counts: an earlier echo of the same text does not.
    void awaitEcho(const QString& line);
    // True once the awaited line has come back after it was sent.
    bool echoReceived(const QString& line) const;

    // --- Supervision ---------------------------------------------------------------------------
    // Result of the last supervision tick: a sign of life arrived within the last 31 s.
    bool LinkUp() const { return linkUp_; }
    // The switch has just shown a sign of life: LastAliveTime := now, in whole seconds. The receive
    // tick calls it as soon as a keep-alive or type-13 line arrives, even while older lines still
    // wait their turn in the receive buffer (a block reply of 512 lines takes 25.6 s to work
    // through), and the dispatcher again when the line's turn comes.
    void markAlive();
    std::optional<qint64> LastAliveTime() const { return lastAliveTime_; }

    // One-shot actions for the first time the link is seen up in this run.
    bool TimeSyncPending() const { return timeSyncPending_; }
    void setTimeSyncPending(bool pending) { timeSyncPending_ = pending; }
    bool ParameterCheckPending() const { return parameterCheckPending_; }
    void setParameterCheckPending(bool pending) { parameterCheckPending_ = pending; }
    // What "open the parameter verification" does; it runs inside the supervision tick, so a
    // window that waits for replies should post its work rather than wait in place.
    void setParameterCheckAction(std::function<void()> action) { parameterCheck_ = std::move(action); }

    // The ticket forwarding service, or nullptr when there is none.
    void setForwarding(TicketForwarding* forwarding) { forwarding_ = forwarding; }
    TicketForwarding* forwarding() const { return forwarding_; }

    // --- Signal monitor ------------------------------------------------------------------------
    bool MonitorOn() const { return monitorOn_; }
    void setMonitorOn(bool on) { monitorOn_ = on; }
    SignalMonitorLog& monitorLog() { return monitorLog_; }
    // Adds a received line to the monitor while MonitorOn (the dispatcher calls it for every line).
    void monitorReceived(const QString& line);

    // --- Ticks ---------------------------------------------------------------------------------
    void sendTick();
    void receiveTick();
    void linkTick();
    // True while receiveTick runs; waits must not run then.
    bool inReceiveTick() const { return inReceiveTick_; }
    bool sendTimerEnabled() const { return sendTimerEnabled_; }
    int linkIntervalMs() const { return linkIntervalMs_; }
    // Creates and starts the three timers of the running program.
    void startTimers();

    // Texts of status panes 1 (communication state) and 2 (communication port).
    const QString& stateText() const { return stateText_; }
    const QString& portText() const { return portText_; }

signals:
    void stateTextChanged(const QString& text);
    void portTextChanged(const QString& text);

private:
    bool aliveWithinWindow() const;
    void setSendTimerEnabled(bool enabled);
    void setLinkInterval(int milliseconds);
    void setStateText(const QString& text);
    void setPortText(const QString& text);
    void rememberLastLine(const QString& line);
    // Marks the link alive for every keep-alive or sign of life among the bytes just read.
    void noteSignsOfLife(const QByteArray& bytes);

    // Where the awaited line stands: still queued, written to the transport, received back.
    enum class EchoState { None, Queued, Sent, Received };

    LinkKind kind_;
    std::unique_ptr<SwitchTransport> transport_;
    std::deque<QString> sendQueue_;
    LineAssembler receiveBuffer_;
    LineAssembler arrivals_; // the same bytes, cut into lines as they arrive
    std::function<void(const QString&)> lineHandler_;
    std::function<void()> parameterCheck_;
    TicketForwarding* forwarding_ = nullptr;
    SignalMonitorLog monitorLog_;

    bool sendSuspended_ = false;
    bool sendDone_ = false;
    bool linkUp_ = false;
    bool monitorOn_ = false;
    bool timeSyncPending_ = false;
    bool parameterCheckPending_ = false;
    bool inReceiveTick_ = false;
    std::optional<qint64> lastAliveTime_; // nothing until the switch's first sign of life
    QString lastLine_;
    double lastLineTime_ = 0;
    quint64 repliesReceived_ = 0;
    QString awaitedEcho_;
    EchoState echoState_ = EchoState::None;
    int reconnectCounter_ = 0;

    bool sendTimerEnabled_ = false;
    int linkIntervalMs_ = LinkDownIntervalMs;
    QTimer* sendTimer_ = nullptr;
    QTimer* receiveTimer_ = nullptr;
    QTimer* linkTimer_ = nullptr;

    QString stateText_;
    QString portText_;
};

} // namespace pabx
