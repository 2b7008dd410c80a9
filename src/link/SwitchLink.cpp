/*
 * Drives one connection to the switch on three timers once startTimers has run. sendTick writes
 * one queued line per tick. receiveTick services forwarding, reads bytes, and hands at most one
 * complete line per tick to the line handler. linkTick queues a keep-alive and decides whether the
 * link is up from the time of the last sign of life. Echo tracking passes a command from Queued
 * through Sent to Received, across awaitEcho, sendTick and rememberLastLine, so paced sending can
 * tell when its command came back. Status texts are emitted only when they change.
 */
#include "link/SwitchLink.h"

#include "core/Clock.h"
#include "link/Codecs.h"
#include "link/LinkTexts.h"
#include "link/SwitchMessage.h"
#include "link/SwitchTime.h"
#include "link/SwitchTransport.h"
#include "link/TicketForwarding.h"

#include <QTimer>
#include <cmath>

namespace pabx {

namespace {
// Runs one step of a tick whose failure must not stop the steps after it.
template <typename Step> void guarded(Step&& step) {
    // Every exception is swallowed, so a failing step still lets the later steps run and the
    // receive timer restart.
    try {
        step();
    } catch (...) {
    }
}
} // namespace

SwitchLink::SwitchLink(LinkKind kind, std::unique_ptr<SwitchTransport> transport, QObject* parent)
    : QObject(parent), kind_(kind), transport_(std::move(transport)), monitorLog_(this) {
    // The transport reports a finished send through this flag.
    transport_->setSendCompletedHandler([this] { sendDone_ = true; });
}

SwitchLink::~SwitchLink() = default;

void SwitchLink::open() {
    if (kind_ == LinkKind::Network)
        OpenNetworkLink();
    else
        OpenSerialLink();
}

void SwitchLink::OpenSerialLink() {
    // Only the serial path resets the state text before opening.
    setStateText(LinkText::LinkNotEstablished);
    if (!transport_->open()) {
        setPortText(LinkText::SerialPortUnavailable);
        return;
    }
    // Nothing is queued when the port failed to open; otherwise the first keep-alive goes out
    // without waiting for a link tick.
    SendCommand(KeepAliveLine);
    setPortText(LinkText::SerialPortPrefix + transport_->target());
}

void SwitchLink::OpenNetworkLink() {
    if (!transport_->open()) {
        setPortText(LinkText::NetworkFailedPrefix + transport_->target());
        return;
    }
    setPortText(LinkText::NetworkPrefix + transport_->target());
    SendCommand(KeepAliveLine);
}

void SwitchLink::SendCommand(const QString& line) {
    // While sending is suspended, commands are dropped rather than kept for later.
    if (sendSuspended_)
        return;
    // The queue is text with a CR after each command; a CR inside a command ends a line there.
    for (const QString& piece : line.split(QLatin1Char('\r')))
        sendQueue_.push_back(piece);
    setSendTimerEnabled(true);
}

bool SwitchLink::SendRaw(const QByteArray& bytes) {
    // Bypasses the queue and the monitor, and fails at once when the transport is not connected.
    return transport_->isConnected() && transport_->write(bytes);
}

qint64 SwitchLink::OutputPending() const {
    return transport_->bytesToWrite();
}

void SwitchLink::ClearSendQueue() {
    sendQueue_.clear();
}

void SwitchLink::ClearBuffers() {
    // Also discards partly received lines in both buffers, so the next bytes start fresh lines.
    sendQueue_.clear();
    receiveBuffer_.clear();
    arrivals_.clear();
}

QStringList SwitchLink::queuedLines() const {
    return QStringList(sendQueue_.begin(), sendQueue_.end());
}

void SwitchLink::markAlive() {
    // Rounded to whole seconds: a clock at 12.6 records 13.
    lastAliveTime_ = qint64(std::llround(clock().now()));
}

void SwitchLink::monitorReceived(const QString& line) {
    if (monitorOn_)
        monitorLog_.addReceived(TimeStamp(), line);
}

void SwitchLink::sendTick() {
    // The send timer keeps running while disconnected, so the queue is written as soon as the
    // transport connects.
    if (!transport_->isConnected())
        return; // the queue waits for the transport
    if (sendQueue_.empty()) {
        // The timer stops on an empty queue; SendCommand starts it again.
        setSendTimerEnabled(false);
        return;
    }
    const QString text = sendQueue_.front() + QLatin1Char('\r');
    if (!transport_->write(text.toLatin1()))
        return; // kept at the front, tried again next tick
    // The awaited command becomes Sent only when that exact line leaves the queue. A matching line
    // that arrives before then cannot complete the echo.
    if (echoState_ == EchoState::Queued && sendQueue_.front() == awaitedEcho_)
        echoState_ = EchoState::Sent;
    sendQueue_.pop_front();
    if (monitorOn_)
        monitorLog_.addSent(TimeStamp(), text);
}

void SwitchLink::receiveTick() {
    // A handler that pumps events must not start a second receive tick inside this one.
    if (inReceiveTick_)
        return;
    // The timer is stopped while handlers run, which may pump events, and restarted at the end;
    // the guard also covers every exit path through guarded.
    inReceiveTick_ = true;
    if (receiveTimer_)
        receiveTimer_->stop();

    if (forwarding_)
        guarded([this] { forwarding_->ServiceRetrans(); });
    if (transport_->isConnected()) {
        guarded([this] {
            const QByteArray bytes = transport_->readAll();
            receiveBuffer_.append(bytes);
            // All bytes are scanned for signs of life in a separate buffer, so the link counts as
            // alive even while complete lines still wait in receiveBuffer_.
            noteSignsOfLife(bytes);
        });
        // Only one line is taken per tick; any further complete lines wait for later ticks.
        if (const std::optional<QString> line = receiveBuffer_.takeLine()) {
            rememberLastLine(*line);
            if (lineHandler_)
                guarded([&] { lineHandler_(*line); });
        }
    }

    inReceiveTick_ = false;
    if (receiveTimer_)
        receiveTimer_->start();
}

void SwitchLink::noteSignsOfLife(const QByteArray& bytes) {
    arrivals_.append(bytes);
    while (const std::optional<QString> line = arrivals_.takeLine()) {
        const std::optional<QString> frame = correctedFrame(*line);
        if (frame && isSignOfLife(*frame))
            markAlive();
    }
}

void SwitchLink::rememberLastLine(const QString& line) {
    // A line the correction cannot frame is kept as it came.
    const QString frame = correctedFrame(line).value_or(line);
    // Lines isSupervisionLine picks out leave the last line, its time and the reply count alone,
    // so they move neither the progress bar nor the quiet-gap check.
    if (isSupervisionLine(frame))
        return;
    lastLine_ = frame;
    lastLineTime_ = clock().now();
    ++repliesReceived_;
    // Received needs both the Sent state and an exact match of the corrected frame.
    if (echoState_ == EchoState::Sent && frame == awaitedEcho_)
        echoState_ = EchoState::Received;
}

void SwitchLink::awaitEcho(const QString& line) {
    // A new wait replaces any earlier one, including an echo that was already received.
    awaitedEcho_ = line;
    echoState_ = EchoState::Queued;
}

bool SwitchLink::echoReceived(const QString& line) const {
    return echoState_ == EchoState::Received && awaitedEcho_ == line;
}

bool SwitchLink::aliveWithinWindow() const {
    // With no sign of life yet, the link counts as not alive.
    return lastAliveTime_ && clock().now() - double(*lastAliveTime_) <= AliveWindowSeconds;
}

void SwitchLink::linkTick() {
    // A keep-alive is queued on every tick, whether the link is up or down.
    SendCommand(KeepAliveLine);
    if (aliveWithinWindow()) {
        // Time sync and the parameter check run once, on the first tick that finds the link alive.
        // Each flag is cleared before its step runs, so a step that throws is not retried.
        if (timeSyncPending_) {
            timeSyncPending_ = false;
            SyncSwitchTime(*this);
        }
        if (parameterCheckPending_) {
            parameterCheckPending_ = false;
            if (parameterCheck_)
                guarded(parameterCheck_);
        }
        linkUp_ = true;
        setLinkInterval(LinkUpIntervalMs);
        setStateText(LinkText::SwitchConnected);
        if (forwarding_)
            guarded([this] { forwarding_->reopenNetworkIfDown(); });
    } else {
        linkUp_ = false;
        setLinkInterval(LinkDownIntervalMs);
        setStateText(LinkText::SwitchLinkLost);
    }

    // The counter advances on every tick, up or down. Only a disconnected network transport is
    // reopened here; a serial transport is not.
    if (++reconnectCounter_ < ReconnectEveryTicks)
        return;
    if (kind_ == LinkKind::Network && !transport_->isConnected())
        transport_->open();
    if (forwarding_)
        guarded([this] { forwarding_->reopenNetworkIfDown(); });
    reconnectCounter_ = 0;
}

void SwitchLink::startTimers() {
    // A second call changes nothing.
    if (sendTimer_)
        return;
    sendTimer_ = new QTimer(this);
    receiveTimer_ = new QTimer(this);
    linkTimer_ = new QTimer(this);
    sendTimer_->setInterval(SendIntervalMs);
    receiveTimer_->setInterval(ReceiveIntervalMs);
    // Uses the interval setLinkInterval may already have chosen before the timers existed.
    linkTimer_->setInterval(linkIntervalMs_);
    connect(sendTimer_, &QTimer::timeout, this, &SwitchLink::sendTick);
    connect(receiveTimer_, &QTimer::timeout, this, &SwitchLink::receiveTick);
    connect(linkTimer_, &QTimer::timeout, this, &SwitchLink::linkTick);
    // A command queued before the timers existed left sendTimerEnabled_ set, so sending starts at
    // once.
    if (sendTimerEnabled_)
        sendTimer_->start();
    receiveTimer_->start();
    linkTimer_->start();
}

void SwitchLink::setSendTimerEnabled(bool enabled) {
    sendTimerEnabled_ = enabled;
    // Before startTimers only the flag is recorded; startTimers honours it.
    if (!sendTimer_ || sendTimer_->isActive() == enabled)
        return;
    if (enabled)
        sendTimer_->start();
    else
        sendTimer_->stop();
}

void SwitchLink::setLinkInterval(int milliseconds) {
    if (linkIntervalMs_ == milliseconds)
        return;
    linkIntervalMs_ = milliseconds;
    if (linkTimer_)
        linkTimer_->setInterval(milliseconds);
}

void SwitchLink::setStateText(const QString& text) {
    // Repeated texts emit nothing, so listeners see only real changes.
    if (stateText_ == text)
        return;
    stateText_ = text;
    emit stateTextChanged(text);
}

void SwitchLink::setPortText(const QString& text) {
    if (portText_ == text)
        return;
    portText_ = text;
    emit portTextChanged(text);
}

} // namespace pabx
