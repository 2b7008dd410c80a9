#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;

namespace pabx {

// The announcement of failed wake-ups across the top of the main window: red, shown from the
// first failure until an operator presses "已处理", whatever view is open. It never waits for
// anyone, so it can be fed from inside the receive tick.
class WakeAlarmBar final : public QFrame {
    Q_OBJECT
public:
    // The newest failures listed; older ones are counted.
    static constexpr int ListedEntries = 5;

    explicit WakeAlarmBar(QWidget* parent = nullptr);

    // Adds one failure and shows the bar.
    void announce(const QString& entry);
    // "已处理": forgets the failures shown and hides the bar.
    void acknowledge();

    const QStringList& pending() const { return entries_; }
    QString text() const;
    QPushButton* acknowledgeButton() const { return btnAcknowledge; }

private:
    void showEntries();

    QLabel* lblAlarm;
    QPushButton* btnAcknowledge;
    QStringList entries_;
};

} // namespace pabx
