#pragma once

#include "link/SwitchTransport.h"

#include <QByteArrayList>
#include <QStringList>
#include <utility>

namespace pabx::test {

// A transport the test drives by hand: it decides whether opening works and whether the link is
// connected, feeds received bytes, and reads back every send.
class FakeTransport final : public SwitchTransport {
public:
    bool open() override {
        ++openCount;
        connected = openSucceeds && connectOnOpen;
        return openSucceeds;
    }
    bool isConnected() const override { return connected; }
    QByteArray readAll() override { return std::exchange(incoming, {}); }
    bool write(const QByteArray& bytes) override {
        if (refuseWrites)
            return false;
        written.append(bytes);
        if (buffersOutput)
            pendingOutput += bytes.size();
        return true;
    }
    qint64 bytesToWrite() const override { return pendingOutput; }
    QString target() const override { return targetText; }

    // Bytes from the switch, read at the next receive tick.
    void feed(const QByteArray& bytes) { incoming.append(bytes); }
    void feedLine(const QString& line) { feed(line.toLatin1() + '\r'); }
    void completeSend() const { reportSendCompleted(); }
    // Every send as text, CR included.
    QStringList writtenTexts() const {
        QStringList texts;
        for (const QByteArray& bytes : written)
            texts.append(QString::fromLatin1(bytes));
        return texts;
    }
    // Sent lines without their CR.
    QStringList writtenLines() const {
        QStringList lines;
        for (const QString& text : writtenTexts())
            lines.append(text.chopped(text.endsWith(QLatin1Char('\r')) ? 1 : 0));
        return lines;
    }

    bool openSucceeds = true;
    bool connectOnOpen = true; // a TCP connection may come up only later: set `connected` then
    bool connected = false;
    bool refuseWrites = false;
    int openCount = 0;
    qint64 pendingOutput = 0;
    bool buffersOutput = false; // each write waits in pendingOutput until the test drains it
    QString targetText = QStringLiteral("1");
    QByteArray incoming;
    QByteArrayList written;
};

} // namespace pabx::test
