#pragma once

#include <QQueue>
#include <QRandomGenerator>
#include <QString>

namespace pabx::sim {

// Line-state reports as the switch makes them while calls come and go: type-91 events of whole
// calls (internal, outgoing over a trunk, incoming over a trunk) one step at a time, and now and
// then a type-92 indicator change.
class LineEventGenerator {
public:
    LineEventGenerator(quint32 seed, int extensions, int trunks);

    // The next report; a new call starts when the last one has ended.
    QString next();

    // The layout of one type-91 line: 34 characters, fields at their 1-based positions.
    static QString extensionEvent(const QString& code, int extension);              // "00", "01"
    static QString ringingEvent(int extension);                                     // "03"
    static QString talkingEvent(int first, int second);                             // "04"
    static QString trunkSeizedEvent(int trunk);                                     // "12"
    static QString outgoingEvent(int extension, int trunk, const QString& dialled); // "13"
    static QString trunkEvent(const QString& code, int trunk);                      // "20", "22"
    static QString incomingEvent(int trunk, int extension, const QString& caller);  // "23"
    static QString answeredEvent(int trunk, int extension);                         // "24"
    static QString indicatorEvent(int indicator, bool on);                          // type 92

private:
    void planCall();
    int port(int count) { return random_.bounded(count); }

    QRandomGenerator random_;
    int extensions_;
    int trunks_;
    QQueue<QString> pending_;
};

} // namespace pabx::sim
