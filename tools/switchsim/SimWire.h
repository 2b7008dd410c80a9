#pragma once

#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace pabx::sim {

// The switch's end of its serial line (115200 baud, ten bits a character): lines leave one after
// another, each once the one before it has crossed the wire. So the lines of one reply, such as
// the echo of a block read and its block lines, reach the console back to back at wire speed,
// and a line from an idle wire goes at once. Time comes from pabx::clock(); lines fall due when
// deliverDue() runs (from the simulator's tick, and from a timer of its own when they are due).
class SimWire final : public QObject {
    Q_OBJECT
public:
    static constexpr double CharactersPerSecond = 115200 / 10.0;

    // Hands one line (without its CR) to the endpoints.
    using Transmit = std::function<void(const QString& line)>;

    explicit SimWire(Transmit transmit, QObject* parent = nullptr);

    // Queues the lines in order behind whatever is still on the wire.
    void send(const QStringList& lines);
    // Transmits every line whose time has come.
    void deliverDue();
    bool idle() const { return queue_.isEmpty(); }

    // Seconds a line and its CR take on the wire.
    static double duration(const QString& line);

private:
    struct Pending {
        QString line;
        double due = 0;
    };
    void armTimer();

    Transmit transmit_;
    QQueue<Pending> queue_;
    double freeAt_ = 0; // when the last queued line has crossed the wire
    QTimer timer_;
};

} // namespace pabx::sim
