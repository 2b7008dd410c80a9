/*
 * Tests how WakeService handles the switch's report lines and how QuickWakeupWithCount builds
 * setting lines, against the fixture database on a fake clock. A report is logged in WakeRecord
 * and updates its port's wake fields in InsideExt; on failure it also emits failureAnnounced.
 * recordLogged and wakeUsersChanged are emitted only while the window is marked open. Setting
 * lines are checked, then sent through a ConfirmedSend callback whose return value decides whether
 * the setting counts as confirmed.
 */
#include "support/FakeClock.h"
#include "wakeup/WakeFixture.h"
#include "wakeup/WakeService.h"
#include "wakeup/WakeTexts.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pabx;

// StoreWakeResult (the switch's type-81 reports into WakeRecord and InsideExt) and
// QuickWakeupWithCount (the setting lines of one extension).
class WakeServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WakeFixture> fixture;
    std::unique_ptr<test::ScopedFakeClock> clock;
    std::unique_ptr<WakeService> service;

private slots:
    void init() {
        fixture = std::make_unique<test::WakeFixture>();
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        clock = std::make_unique<test::ScopedFakeClock>();
        (*clock)->setDateTime(QDateTime(QDate(2026, 12, 14), QTime(7, 30, 5)));
        service = std::make_unique<WakeService>(switchDb());
    }
    void cleanup() {
        service.reset();
        clock.reset();
        fixture.reset();
    }

    void reportIsLoggedAndUpdatesTheExtension_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("portHasRow");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shownTime");
        QTest::addColumn<QString>("wakeTime"); // InsideExt afterwards
        QTest::addColumn<QString>("wakeType");
        QTest::addColumn<bool>("announced");
        // As the rows show, a report line is CC81, a decimal result at offset 4, the port as four
        // hex digits at 6, the wake time as hex hour and minute at 10, and the days left as two
        // hex digits at 14.
        QTest::newRow("answered, days left") << "CC81010005071E02" << true << 1 << 5 << "8005"
                                             << "7:30"
                                             << "071E"
                                             << "02" << false;
        // A success with 00 days left clears the wake-up to FFFF with type 00.
        QTest::newRow("answered, last day: wake-up cleared") << "CC81010005071E00" << true << 1 << 5 << "8005"
                                                             << "7:30"
                                                             << "FFFF"
                                                             << "00" << false;
        // A failure with days left keeps the time, and the type takes the new count.
        QTest::newRow("not answered (2)") << "CC81020005071E01" << true << 2 << 5 << "8005"
                                          << "7:30"
                                          << "071E"
                                          << "01" << true;
        QTest::newRow("other failure code (3)") << "CC81030005071E00" << true << 3 << 5 << "8005"
                                                << "7:30"
                                                << "FFFF"
                                                << "00" << true;
        // InsideExt keeps its own 071E; the report's 1700 shows only in the log, as 23:00.
        QTest::newRow("without limit") << "CC810100051700FF" << true << 1 << 5 << "8005"
                                       << "23:00"
                                       << "071E"
                                       << "FF" << false;
        // With no InsideExt row for the port, the report is still logged, with an empty number,
        // and announced.
        QTest::newRow("port without a row: logged with no number")
            << "CC81020007071E00" << false << 2 << 7 << ""
            << "7:30"
            << "<no row>"
            << "<no row>" << true;
    }
    void reportIsLoggedAndUpdatesTheExtension() {
        QFETCH(QString, line);
        QFETCH(bool, portHasRow);
        QFETCH(int, code);
        QFETCH(int, port);
        QFETCH(QString, number);
        QFETCH(QString, shownTime);
        QFETCH(QString, wakeTime);
        QFETCH(QString, wakeType);
        QFETCH(bool, announced);
        // Port 5 starts at 071E with type 03, so each row shows what the report changes.
        fixture->setWake(5, QStringLiteral("071E"), QStringLiteral("03"));
        if (!portHasRow)
            fixture->removeRow(port);
        QSignalSpy announcements(service.get(), &WakeService::failureAnnounced);
        QSignalSpy logged(service.get(), &WakeService::recordLogged);

        service->StoreWakeResult(line);

        const QVector<WakeRecordRow> log = fixture->log();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].code, code);
        QCOMPARE(log[0].time, QStringLiteral("2026-12-14 07:30:05"));
        QCOMPARE(log[0].port, port);
        QCOMPARE(log[0].number, number);
        QCOMPARE(log[0].wakeTime, shownTime);
        QCOMPARE(fixture->field(port, "CsWakeTime"), wakeTime);
        QCOMPARE(fixture->field(port, "CsWakeType"), wakeType);
        // Only code 1 maps to the success text; 2 and 3 both read as failed.
        QCOMPARE(WakeResultText(code), code == 1 ? WakeText::Succeeded : WakeText::Failed);
        QCOMPARE(announcements.size(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(announcements[0][0].toString(),
                     WakeText::alarmEntry(number, port, shownTime, QStringLiteral("2026-12-14 07:30:05")));
        QCOMPARE(logged.size(), 0); // the window is closed
    }

    // The first echo comes before the window is marked open and emits nothing. After
    // setWindowOpen(true), one report gives one recordLogged and one echo gives one
    // wakeUsersChanged.
    void openWindowFollowsReportsAndSettings() {
        QSignalSpy logged(service.get(), &WakeService::recordLogged);
        QSignalSpy users(service.get(), &WakeService::wakeUsersChanged);
        service->wakeSettingEchoed();
        service->setWindowOpen(true);
        service->StoreWakeResult(QStringLiteral("CC81010005071E00"));
        service->wakeSettingEchoed();
        QCOMPARE(logged.size(), 1);
        QCOMPARE(users.size(), 1);
    }

    void unreadableReportIsAnnouncedNotLogged_data() {
        QTest::addColumn<QString>("line");
        // Each line breaks the report layout once: too short, a result that is not decimal, or a
        // port or day count that is not hexadecimal.
        QTest::newRow("short") << "CC8101000507";
        QTest::newRow("result not decimal") << "CC81A10005071E00";
        QTest::newRow("port not hexadecimal") << "CC8101000G071E00";
        QTest::newRow("days not hexadecimal") << "CC81010005071EZZ";
    }
    void unreadableReportIsAnnouncedNotLogged() {
        QFETCH(QString, line);
        QSignalSpy announcements(service.get(), &WakeService::failureAnnounced);
        service->StoreWakeResult(line);
        QVERIFY(fixture->log().isEmpty());
        // Port 5's type is still 00, so InsideExt was not touched.
        QCOMPARE(fixture->field(5, "CsWakeType"), QStringLiteral("00"));
        QCOMPARE(announcements.size(), 1);
        // The announcement is AlarmUnreadable followed by the raw line.
        QCOMPARE(announcements[0][0].toString(), WakeText::AlarmUnreadable + line);
    }

    void settingLines_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("sent"); // empty: nothing
        const int confirmed = int(WakeSetResult::Confirmed);
        const int refused = int(WakeSetResult::Refused);
        const int notFound = int(WakeSetResult::NotFound);
        // Setting lines are CC2218, then the port as four hex digits, hour and minute as two hex
        // digits each, and days as two hex digits. For example, 8300 is port 012C, 23:59 is 173B
        // and 255 days is FF.
        QTest::newRow("07:30 for 3 days") << "8005"
                                          << "0730"
                                          << "3" << confirmed << "CC22180005071E03";
        // FFFF with 00 days passes through as the cancel line, even though other letters in a time
        // are refused.
        QTest::newRow("cancel") << "8005"
                                << "FFFF"
                                << "00" << confirmed << "CC22180005FFFF00";
        QTest::newRow("0 days is sent") << "8005"
                                        << "0730"
                                        << "0" << confirmed << "CC22180005071E00";
        QTest::newRow("23:59 without limit") << "8300"
                                             << " 2359 "
                                             << "255" << confirmed << "CC2218012C173BFF";
        QTest::newRow("three-digit time") << "8005"
                                          << "730"
                                          << "3" << refused << "";
        QTest::newRow("hour 24") << "8005"
                                 << "2400"
                                 << "3" << refused << "";
        QTest::newRow("minute 60") << "8005"
                                   << "0760"
                                   << "3" << refused << "";
        QTest::newRow("letter in the time") << "8005"
                                            << "07a0"
                                            << "3" << refused << "";
        QTest::newRow("256 days") << "8005"
                                  << "0730"
                                  << "256" << refused << "";
        QTest::newRow("days not a number") << "8005"
                                           << "0730"
                                           << "1x" << refused << "";
        // An empty days field is refused, while 0 is sent.
        QTest::newRow("no days") << "8005"
                                 << "0730"
                                 << "" << refused << "";
        QTest::newRow("unknown number") << "9999"
                                        << "0730"
                                        << "3" << notFound << "";
        // A blank number finds no row either, so nothing is sent.
        QTest::newRow("blank number") << ""
                                      << "0730"
                                      << "3" << notFound << "";
    }
    void settingLines() {
        QFETCH(QString, number);
        QFETCH(QString, time);
        QFETCH(QString, days);
        QFETCH(int, result);
        QFETCH(QString, sent);
        QStringList lines;
        // Records each line and reports it as confirmed, so every valid setting returns Confirmed.
        const ConfirmedSend send = [&](const QString& line) {
            lines.append(line);
            return true;
        };
        // The results are compared as ints, matching the int column filled in the data function.
        QCOMPARE(int(QuickWakeupWithCount(number, time, days, send, switchDb())), result);
        QCOMPARE(lines, sent.isEmpty() ? QStringList() : QStringList{sent});
    }

    // A send that returns false makes even a valid setting NotConfirmed.
    void unconfirmedSettingIsReported() {
        const ConfirmedSend never = [](const QString&) {
            return false;
        };
        QCOMPARE(QuickWakeupWithCount(QStringLiteral("8005"), QStringLiteral("0730"), QStringLiteral("1"),
                                      never, switchDb()),
                 WakeSetResult::NotConfirmed);
    }
};

// Builds a main that runs every private slot, with init and cleanup around each test function.
QTEST_MAIN(WakeServiceTest)
#include "tst_WakeService.moc"
