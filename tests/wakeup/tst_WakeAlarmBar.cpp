#include "wakeup/WakeAlarmBar.h"
#include "wakeup/WakeTexts.h"

#include <QPushButton>
#include <QtTest>

using namespace pabx;

// The announcement of failed wake-ups: shown from the first failure until "已处理", the newest
// failures listed and the older ones counted.
class WakeAlarmBarTest : public QObject {
    Q_OBJECT
private slots:
    void showsFailuresUntilAcknowledged() {
        WakeAlarmBar bar;
        QVERIFY(bar.isHidden());
        bar.announce(QStringLiteral("A"));
        bar.announce(QStringLiteral("B"));
        QVERIFY(!bar.isHidden());
        QCOMPARE(bar.text(), WakeText::AlarmHeading + QStringLiteral("A；B"));
        for (int i = 0; i < 5; ++i)
            bar.announce(QString::number(i));
        QCOMPARE(bar.text(),
                 WakeText::AlarmHeading + QStringLiteral("0；1；2；3；4；") + WakeText::alarmMore(2));
        bar.acknowledgeButton()->click();
        QVERIFY(bar.isHidden());
        QVERIFY(bar.pending().isEmpty());
        bar.announce(QStringLiteral("C"));
        QCOMPARE(bar.text(), WakeText::AlarmHeading + QStringLiteral("C"));
    }
};

QTEST_MAIN(WakeAlarmBarTest)
#include "tst_WakeAlarmBar.moc"
