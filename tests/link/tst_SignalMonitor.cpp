/*
 * Checks the signal monitor: the SignalMonitorLog model's row limits, headers and cell roles, and
 * the frmSignalMonitor window on top of a fixture link. Opening the window clears the log and
 * turns capture on, and closing it turns capture off and saves its position in twips through
 * SaveClass. Pause toggles capture, Clear empties the log, and a double-clicked cell is copied
 * into the send box, from which the Send button queues it on the link.
 */
#include "core/SaveClass.h"
#include "link/Twips.h"
#include "link/frmSignalMonitor.h"
#include "support/LinkFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QtTest>

using namespace pabx;

namespace {
// Zero-padded decimal, so line(7) is "CC130007"; each n gives a different line, which lets a test
// tell which received line sits in a given row.
QString line(int n) {
    return QStringLiteral("CC13%1").arg(n, 4, 10, QLatin1Char('0'));
}

struct MonitorFixture : test::LinkFixture {
    // The window gets the fixture's link and a SaveClass over the fixture's own settings
    // directory, so stored positions do not leak between tests.
    MonitorFixture() : window(link, SaveClass(settingsDirectory)) {}
    frmSignalMonitor window;
};
} // namespace

class SignalMonitorTest : public QObject {
    Q_OBJECT
private slots:
    // Grid rows count the header: received lines keep at most 5000, a sent line drops grid row
    // 1000 whenever the grid holds more than 1000 rows.
    void rowLimits_data() {
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("sent");
        // rows is the model's row count, one fewer than the grid rows, since the grid also counts
        // the header.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastRowReceived");
        QTest::newRow("below both limits") << 10 << 0 << 10 << line(0);
        // Newest rows come first, so the last row holds the oldest line still kept: 5000 received
        // keeps 4999 with line(1) oldest, and 6000 keeps line(1001) oldest.
        QTest::newRow("4999 received") << 4999 << 0 << 4999 << line(0);
        QTest::newRow("5000 received") << 5000 << 0 << 4999 << line(1);
        QTest::newRow("6000 received") << 6000 << 0 << 4999 << line(1001);
        // Here the grid holds 1502 rows once the sent row is in, so one row goes and the count
        // stays at 1500, with line(0) still last because the dropped row is not the oldest.
        QTest::newRow("1500 received, one sent") << 1500 << 1 << 1500 << line(0);
        QTest::newRow("999 sent") << 0 << 999 << 999 << QString();
        // After 999 sends the grid holds exactly 1000 rows, and every further send keeps the count
        // at 999.
        QTest::newRow("1200 sent") << 0 << 1200 << 999 << QString();
    }
    void rowLimits() {
        QFETCH(int, received);
        QFETCH(int, sent);
        QFETCH(int, rows);
        QFETCH(QString, lastRowReceived);
        SignalMonitorLog log;
        for (int i = 0; i < received; ++i)
            log.addReceived("t", line(i));
        for (int i = 0; i < sent; ++i)
            log.addSent("t", QStringLiteral("CC0909\r"));
        QCOMPARE(log.rowCount(), rows);
        // Sent rows leave the received cell empty, so the sent-only rows expect an empty QString.
        QCOMPARE(log.cellText(rows - 1, SignalMonitorLog::ReceivedColumn), lastRowReceived);
        // The newest sent row sits on top and keeps its trailing CR in the cell text.
        if (sent)
            QCOMPARE(log.cellText(0, SignalMonitorLog::SentColumn), QString("CC0909\r"));
    }

    void sentLineDropsGridRow1000NotTheOldest() {
        SignalMonitorLog log;
        for (int i = 0; i < 1500; ++i)
            log.addReceived("t", line(i));
        log.addSent("t", "CC0909\r");
        // Grid row 1000 is body row 999: received line 1499 - 998 = 501 went, 500 moved up.
        QCOMPARE(log.cellText(999, SignalMonitorLog::ReceivedColumn), line(500));
        QCOMPARE(log.cellText(1499, SignalMonitorLog::ReceivedColumn), line(0));
    }

    // Column 0 is centred, and the sent column displays the line without its CR while EditRole
    // still returns it with the CR.
    void headersAndAlignment() {
        SignalMonitorLog log;
        log.addSent("12:00:00 001", "CC0909\r");
        QCOMPARE(log.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("时间戳"));
        QCOMPARE(log.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("接收数据"));
        QCOMPARE(log.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("发送数据"));
        QCOMPARE(log.data(log.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(log.data(log.index(0, 2), Qt::DisplayRole).toString(), QString("CC0909"));
        QCOMPARE(log.data(log.index(0, 2), Qt::EditRole).toString(), QString("CC0909\r"));
    }

    // Opening clears rows left in the log and turns capture on; closing turns it off and writes
    // the position to settings.
    void openingStartsCaptureAtTheStoredPlace() {
        MonitorFixture f;
        f.link.monitorLog().addReceived("t", "left over");
        f.window.open();
        QVERIFY(f.link.MonitorOn());
        QCOMPARE(f.link.monitorLog().rowCount(), 0);
        // First time (no place stored): the lower right corner of the screen, clear of the ribbon.
        const QRect screen = f.window.screen()->availableGeometry();
        QCOMPARE(f.window.pos(),
                 screen.bottomRight() - QPoint(f.window.width(), f.window.height()) + QPoint(1, 1));
        QCOMPARE(f.window.windowTitle(), QString("信令监控"));
        QVERIFY(f.window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(f.window.windowFlags() & Qt::WindowMinimizeButtonHint));

        // Moving by converted twips makes the saved values come back exactly as 1500 and 3000.
        f.window.move(twipsToPixelsX(1500, &f.window), twipsToPixelsY(3000, &f.window));
        f.window.close();
        QVERIFY(!f.link.MonitorOn());
        const SaveClass settings(f.settingsDirectory);
        QCOMPARE(settings.readLong(LongSlot::MonitorLeft), 1500);
        QCOMPARE(settings.readLong(LongSlot::MonitorTop), 3000);

        // A second fixture with a stored place checks that opening converts the stored twips back
        // to pixels.
        MonitorFixture again;
        SaveClass(again.settingsDirectory).writeLong(LongSlot::MonitorLeft, 1500);
        SaveClass(again.settingsDirectory).writeLong(LongSlot::MonitorTop, 3000);
        again.window.open();
        QCOMPARE(again.window.pos(),
                 QPoint(twipsToPixelsX(1500, &again.window), twipsToPixelsY(3000, &again.window)));
    }

    void pauseStopsAndResumesCapture() {
        MonitorFixture f;
        f.window.open();
        f.receive("CC0909");
        // While paused, capture is off, so the CC13 received and the CC0909 sent are not logged.
        f.window.chkPause->setChecked(true);
        QVERIFY(!f.link.MonitorOn());
        f.receive("CC13");
        f.link.SendCommand("CC0909");
        f.link.sendTick();
        // Unchecking turns capture back on; the log then holds only CC2201 (newest) and the CC0909
        // from before the pause.
        f.window.chkPause->setChecked(false);
        f.receive("CC2201");
        QCOMPARE(f.link.monitorLog().rowCount(), 2);
        QCOMPARE(f.link.monitorLog().cellText(0, SignalMonitorLog::ReceivedColumn), QString("CC2201"));
        QCOMPARE(f.link.monitorLog().cellText(1, SignalMonitorLog::ReceivedColumn), QString("CC0909"));

        f.window.cmdClear->click();
        QCOMPARE(f.link.monitorLog().rowCount(), 0);
    }

    // The received cell is copied unchanged into the send box, and Send only queues it; its sent
    // row appears when the send tick writes it, carrying the CR.
    void doubleClickedLineIsSentBackUnchanged() {
        MonitorFixture f;
        f.window.open();
        f.receive("CC2218000538001FFF");
        const QModelIndex cell = f.link.monitorLog().index(0, SignalMonitorLog::ReceivedColumn);
        emit f.window.msgCont->doubleClicked(cell);
        QCOMPARE(f.window.txtSend->text(), QString("CC2218000538001FFF"));
        f.window.cmdSend->click();
        QCOMPARE(f.link.queuedLines(), QStringList{"CC2218000538001FFF"});
        QCOMPARE(f.link.monitorLog().rowCount(), 1); // the sent row appears once it is sent
        f.link.sendTick();
        QCOMPARE(f.link.monitorLog().rowCount(), 2);
        QCOMPARE(f.link.monitorLog().cellText(0, SignalMonitorLog::SentColumn),
                 QString("CC2218000538001FFF\r"));

        // A sent line copies without its CR; the typed text is trimmed of blanks.
        emit f.window.msgCont->doubleClicked(f.link.monitorLog().index(0, SignalMonitorLog::SentColumn));
        QCOMPARE(f.window.txtSend->text(), QString("CC2218000538001FFF"));
        // Typed blanks are trimmed, and an empty box still queues an empty line.
        f.window.txtSend->setText("  CC0909 ");
        f.window.cmdSend->click();
        f.window.txtSend->clear();
        f.window.cmdSend->click();
        QCOMPARE(f.link.queuedLines(), (QStringList{"CC0909", ""}));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(SignalMonitorTest)
#include "tst_SignalMonitor.moc"
