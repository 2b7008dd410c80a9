#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace pabx {

// The byte pipe to the switch: a TCP connection to its network module, a serial port, or a
// fake in tests. Every call returns at once; nothing here waits.
class SwitchTransport {
public:
    virtual ~SwitchTransport() = default;

    // Serial: opens the port now; false when it cannot be opened. TCP: drops any connection that
    // is not closed and starts connecting again (the result shows later in isConnected()); false
    // when the connection cannot even be started.
    virtual bool open() = 0;
    // The TCP connection is established, or the serial port is open.
    virtual bool isConnected() const = 0;
    // Everything received and not read yet.
    virtual QByteArray readAll() = 0;
    // Writes the bytes as one send; false when the transport refused them.
    virtual bool write(const QByteArray& bytes) = 0;
    // Bytes still waiting in the output buffer (0 when drained).
    virtual qint64 bytesToWrite() const = 0;
    // What the status bar names: the serial port number, or host:port.
    virtual QString target() const = 0;

    // Called whenever the transport reports that a send has been handed to the network.
    void setSendCompletedHandler(std::function<void()> handler) { sendCompleted_ = std::move(handler); }

protected:
    void reportSendCompleted() const {
        if (sendCompleted_)
            sendCompleted_();
    }

private:
    std::function<void()> sendCompleted_;
};

} // namespace pabx
