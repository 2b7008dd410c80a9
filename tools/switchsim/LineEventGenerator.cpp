/*
 * Builds simulated line-state report strings and hands them out one at a time. The static builders
 * fill a fixed 34-character template and overwrite hex fields at 1-based positions. planCall picks
 * one of four scenarios and queues the whole sequence of lines in pending_. next drains that queue
 * and plans again only when it is empty, so one call's lines never interleave with another's. All
 * randomness comes from the seeded generator, so the same seed and counts give the same sequence
 * of lines.
 */
#include "LineEventGenerator.h"

#include "link/Codecs.h"

namespace pabx::sim {

namespace {
constexpr int EventLength = 34;
constexpr int DialledFrom = 21; // dialled or calling digits run from here to the end

// A type-91 line with its event code; unused fields hold zeros, digit fields the fill F.
QString eventTemplate(const QString& code) {
    // The lengths add up to 34: "CC9100" (6) plus the code (2) gives 8, twelve zeros bring it to
    // 20, and 34 - 21 + 1 = 14 fill characters cover positions 21-34.
    return QStringLiteral("CC9100") + code + QString(12, QLatin1Char('0')) +
           QString(EventLength - DialledFrom + 1, QLatin1Char('F'));
}

void put(QString& line, int position, const QString& field) {
    // Turns the 1-based position into a 0-based index and replaces exactly field.size()
    // characters, so the line keeps its length; put(line, 9, field) overwrites from index 8.
    line.replace(position - 1, field.size(), field);
}

QString dialField(const QString& digits) {
    // Padding to 14 and then cutting to 14 gives the field a fixed width: longer numbers lose
    // their tail, and an empty number leaves all 14 characters as F.
    return PadRight(DialToWire(digits), EventLength - DialledFrom + 1, QLatin1Char('F'))
        .left(EventLength - DialledFrom + 1);
}
} // namespace

LineEventGenerator::LineEventGenerator(quint32 seed, int extensions, int trunks)
    : random_(seed), extensions_(qMax(2, extensions)), trunks_(qMax(1, trunks)) {}

QString LineEventGenerator::extensionEvent(const QString& code, int extension) {
    QString line = eventTemplate(code);
    put(line, 9, Hex4(extension));
    return line;
}

QString LineEventGenerator::ringingEvent(int extension) {
    QString line = eventTemplate(QStringLiteral("03"));
    // Unlike the other extension events, the ringing extension goes into the second slot at
    // position 13.
    put(line, 13, Hex4(extension));
    return line;
}

QString LineEventGenerator::talkingEvent(int first, int second) {
    QString line = eventTemplate(QStringLiteral("04"));
    put(line, 9, Hex4(first));
    put(line, 13, Hex4(second));
    return line;
}

QString LineEventGenerator::trunkSeizedEvent(int trunk) {
    QString line = eventTemplate(QStringLiteral("12"));
    put(line, 15, Hex2(trunk));
    return line;
}

QString LineEventGenerator::outgoingEvent(int extension, int trunk, const QString& dialled) {
    QString line = eventTemplate(QStringLiteral("13"));
    put(line, 9, Hex4(extension));
    put(line, 15, Hex2(trunk));
    put(line, DialledFrom, dialField(dialled));
    return line;
}

QString LineEventGenerator::trunkEvent(const QString& code, int trunk) {
    QString line = eventTemplate(code);
    // The trunk is written as four hex characters at position 9, the extension slot, not as the
    // two-character trunk field at 15 or 11.
    put(line, 9, Hex4(trunk));
    return line;
}

QString LineEventGenerator::incomingEvent(int trunk, int extension, const QString& caller) {
    QString line = eventTemplate(QStringLiteral("23"));
    put(line, 11, Hex2(trunk));
    put(line, 13, Hex4(extension));
    put(line, DialledFrom, dialField(caller));
    return line;
}

QString LineEventGenerator::answeredEvent(int trunk, int extension) {
    QString line = eventTemplate(QStringLiteral("24"));
    put(line, 11, Hex2(trunk));
    put(line, 13, Hex4(extension));
    return line;
}

QString LineEventGenerator::indicatorEvent(int indicator, bool on) {
    // A type-92 line is short: four characters, the indicator in two hex characters, then 01 or
    // 00.
    return QStringLiteral("CC92") + Hex2(indicator) + (on ? QStringLiteral("01") : QStringLiteral("00"));
}

void LineEventGenerator::planCall() {
    const int a = port(extensions_);
    // The offset 1 + port(n - 1) lies between 1 and n - 1, so b never equals a; with 4 extensions,
    // a = 3 and a draw of 2 give b = (3 + 1 + 2) % 4 = 2.
    const int b = (a + 1 + port(extensions_ - 1)) % extensions_;
    const int trunk = port(trunks_);
    const QString idle = QStringLiteral("00");
    // The four cases are equally likely; the default case takes draw 3.
    switch (random_.bounded(4)) {
    case 0: // internal call
        pending_ << extensionEvent(QStringLiteral("01"), a) << ringingEvent(b) << talkingEvent(a, b)
                 << extensionEvent(idle, a) << extensionEvent(idle, b);
        break;
    case 1: { // outgoing call over a trunk
        // bounded(8999999) gives 0 to 8999998, so the number runs from 61000000 to 69999998:
        // always eight digits.
        const QString dialled = QStringLiteral("6") + QString::number(1000000 + random_.bounded(8999999));
        pending_ << extensionEvent(QStringLiteral("01"), a) << trunkSeizedEvent(trunk)
                 << outgoingEvent(a, trunk, dialled) << extensionEvent(idle, a)
                 << trunkEvent(QStringLiteral("20"), trunk);
        break;
    }
    case 2: { // incoming call, with or without the caller's number
        // One incoming call in three has no caller, which leaves the digit field all F; the others
        // carry "13" and nine digits, eleven in all.
        const QString caller =
            random_.bounded(3) == 0
                ? QString()
                : QStringLiteral("13") + QString::number(100000000 + random_.bounded(899999999));
        pending_ << trunkEvent(QStringLiteral("22"), trunk) << incomingEvent(trunk, b, caller)
                 << answeredEvent(trunk, b) << extensionEvent(idle, b)
                 << trunkEvent(QStringLiteral("20"), trunk);
        break;
    }
    default: { // an indicator lights up and goes out again
        // Indicators are drawn from 0 to 7.
        const int indicator = port(8);
        pending_ << indicatorEvent(indicator, true) << indicatorEvent(indicator, false);
        break;
    }
    }
}

QString LineEventGenerator::next() {
    if (pending_.isEmpty())
        planCall();
    return pending_.dequeue();
}

} // namespace pabx::sim
