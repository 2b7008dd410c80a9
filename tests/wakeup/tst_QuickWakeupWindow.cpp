/*
 * Drives the quick wake-up window against a recording batch link and a scripted prompter, so every
 * line it would send and every message it would show can be compared. Each test gets a fresh
 * fixture database, a fake clock, a WakeService and a window opened on a 64-port installation.
 * Cleanup destroys them in reverse order, window first. The window lists extensions from the
 * directory loaded in init, sends batches through the link, shows its messages through the
 * prompter, and calls the hold callback with true on open and false on close.
 */
#include "core/SaveClass.h"
#include "params/RecordingBatchLink.h"
#include "params/common/ExtDirectory.h"
#include "support/FakeClock.h"
#include "support/ScriptedPrompter.h"
#include "wakeup/WakeFixture.h"
#include "wakeup/WakeRecordModel.h"
#include "wakeup/WakeService.h"
#include "wakeup/WakeTexts.h"
#include "wakeup/frmQuickWakeup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace pabx;

namespace {
// Both helpers are called as plain functions below, so these are pointers to static members of the
// fixture.
const auto itemTexts = &test::WakeFixture::itemTexts;
const auto selectItems = &test::WakeFixture::selectItems;
} // namespace

// The quick wake-up window: its checks and messages, the paced batches of "确认设置" and
// "删除选择的叫醒", the defaults, the list of wake-ups and the log grid.
class QuickWakeupWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WakeFixture> fixture;
    std::unique_ptr<test::ScopedFakeClock> clock;
    std::unique_ptr<WakeService> service;
    std::unique_ptr<frmQuickWakeup> window;
    // Records "show n", "confirm line" and "hide" entries instead of talking to a switch. It is
    // reassigned in init so that each test starts with no entries.
    test::RecordingBatchLink link;
    test::ScriptedPrompter prompter;
    ExtDirectory directory;
    // Each value the window passed to its hold callback, in call order.
    QList<bool> holds;

    // The switch confirms a setting: InsideExt follows, as the extension table's reply handler does.
    void confirmSettingsIntoTheTable() {
        // Each confirmed line carries the port as four hex digits at offset 6, the time at 10 and
        // the day count at 14. For example, CC22180005071E00 gives port 5, time 071E and 00 days,
        // which refreshWakeUsers then lists as 8005 -> 7:30.
        for (const QString& line : link.confirmedLines())
            fixture->setWake(line.mid(6, 4).toInt(nullptr, 16), line.mid(10, 4), line.mid(14, 2));
    }

private slots:
    void init() {
        fixture = std::make_unique<test::WakeFixture>();
        // Stops the test at once if the fixture database was not installed, and shows its error.
        QVERIFY2(fixture->installation.ok(), qPrintable(fixture->installation.error()));
        clock = std::make_unique<test::ScopedFakeClock>();
        // The window lists this many ports; the opening test expects 64 rows.
        appState().ExtPortCount = 64;
        // Loaded before the window is built, because the window fills lstUser from this directory.
        LoadExtDirectory(directory, switchDb());
        service = std::make_unique<WakeService>(switchDb());
        // A fresh link and an emptied prompter and holds keep one test's sends and messages out of
        // the next.
        link = test::RecordingBatchLink();
        prompter.messages.clear();
        holds.clear();
        // The callback only records. The opening test expects true on open and false on close.
        window =
            std::make_unique<frmQuickWakeup>(*service, link, directory, [this](bool open) { holds << open; });
        window->open();
    }
    void cleanup() {
        // The window holds a reference to the service, so it must go before the service.
        window.reset();
        service.reset();
        clock.reset();
        fixture.reset();
    }

    void openingShowsTheExtensionsAndTheSavedDefaults() {
        QVERIFY(window->isVisible());
        // init's single open() produced exactly one hold.
        QCOMPARE(holds, QList<bool>{true});
        QVERIFY(service->windowOpen());
        QCOMPARE(window->lstUser->count(), 64); // the ports in use
        QCOMPARE(window->lstUser->item(0)->text(), QStringLiteral("8000"));
        QCOMPARE(window->txtWakeTime->text(), QString());
        QCOMPARE(window->txtWakeCount->text(), QStringLiteral("0"));
        // After opening, the wake-up list refresh is a 500 ms single-shot timer that is already
        // running.
        QVERIFY(window->tmrRefreshWakeUser->isActive());
        QCOMPARE(window->tmrRefreshWakeUser->interval(), 500);
        QVERIFY(window->tmrRefreshWakeUser->isSingleShot());

        window->close();
        QCOMPARE(holds, (QList<bool>{true, false}));
        QVERIFY(!service->windowOpen());
        // Defaults are saved while the window is closed; the next open reads them back into both
        // fields.
        SaveClass().writeString(StringSlot::WakeTime, QStringLiteral("0645"));
        SaveClass().writeLong(LongSlot::WakeDays, 2);
        window->open();
        QCOMPARE(window->txtWakeTime->text(), QStringLiteral("0645"));
        QCOMPARE(window->txtWakeCount->text(), QStringLiteral("2"));
    }

    void searchSelectsTheFirstNumberContainingTheText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        // Rows run 8000, 8001 and so on, and the first row containing the trimmed text wins. "80"
        // hits row 0, " 23 " first fits 8023 at row 23, and "063" fits only 8063.
        QTest::newRow("80: the first number") << "80" << 0;
        QTest::newRow("inside the number") << " 23 " << 23;
        QTest::newRow("at the end") << "063" << 63;
    }
    void searchSelectsTheFirstNumberContainingTheText() {
        QFETCH(QString, typed);
        QFETCH(int, row);
        // Two other rows are selected beforehand, to show that a search replaces the selection
        // with the single row it finds.
        selectItems(window->lstUser, {"8010", "8011"});
        window->txtPositionUser->setText(typed);
        QCOMPARE(window->lstUser->currentRow(), row);
        QCOMPARE(window->lstUser->selectedItems().size(), 1);
        QVERIFY(window->lstUser->item(row)->isSelected());
    }

    void confirmRefusesWhatCannotBeSent_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("anySelected");
        QTest::addColumn<QString>("message");
        // The time must be four digits with hour below 24 and minute below 60. Days must be a
        // whole number up to 255, and at least one extension must be selected. Each row breaks one
        // rule and expects that rule's message.
        QTest::newRow("three-digit time") << "730"
                                          << "1" << true << WakeText::TimeNotSet;
        QTest::newRow("hour 24") << "2400"
                                 << "1" << true << WakeText::TimeNotSet;
        QTest::newRow("minute 75") << "0775"
                                   << "1" << true << WakeText::TimeNotSet;
        QTest::newRow("256 days") << "0730"
                                  << "256" << true << WakeText::DaysNotSet;
        QTest::newRow("days not a number") << "0730"
                                           << "2x" << true << WakeText::DaysNotSet;
        QTest::newRow("nothing selected") << "0730"
                                          << "1" << false << WakeText::NoneSelected;
    }
    void confirmRefusesWhatCannotBeSent() {
        QFETCH(QString, time);
        QFETCH(QString, days);
        QFETCH(bool, anySelected);
        QFETCH(QString, message);
        selectItems(window->lstUser, anySelected ? QStringList{"8001"} : QStringList());
        window->txtWakeTime->setText(time);
        window->txtWakeCount->setText(days);
        window->confirmSettings();
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(prompter.messages.first().icon, MsgIcon::Information);
        // A refused confirm sends nothing, not even the show entry.
        QVERIFY(link.entries.isEmpty());
    }

    void confirmSetsEverySelectedExtensionInOneBatch() {
        // Selected out of order, yet the batch goes out in list order: ports 1, 3, 5.
        selectItems(window->lstUser, {"8005", "8001", "8003"});
        // Surrounding spaces are trimmed. 0730 goes out as hour 07 and minute 1E.
        window->txtWakeTime->setText(QStringLiteral(" 0730 "));
        window->txtWakeCount->setText(QStringLiteral("0")); // 0 days is accepted
        // Stopped first, so the later isActive check shows that confirmSettings restarts it.
        window->tmrRefreshWakeUser->stop();
        window->confirmSettings();
        // One show with the count, one confirm per extension, then hide.
        QCOMPARE(link.entries, (QStringList{"show 3", "confirm CC22180001071E00", "confirm CC22180003071E00",
                                            "confirm CC22180005071E00", "hide"}));
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(window->tmrRefreshWakeUser->isActive());
        // The recording link confirms lines but writes nothing to InsideExt, so the test copies
        // the settings there itself before refreshing.
        confirmSettingsIntoTheTable();
        window->refreshWakeUsers();
        QCOMPARE(itemTexts(window->lstWakeUser),
                 (QStringList{"8001 -> 7:30", "8003 -> 7:30", "8005 -> 7:30"}));
        // Each list item keeps its port under Qt::UserRole.
        QCOMPARE(window->lstWakeUser->item(2)->data(Qt::UserRole).toInt(), 5);
    }

    void numbersNotSetAreNamedAfterTheBatch() {
        directory.setCode(2, QStringLiteral("7777")); // the directory knows a number InsideExt does not
        // Closing and reopening after the directory change lets 7777 appear in lstUser, so it can
        // be selected.
        window->open();
        window->close();
        window->open();
        selectItems(window->lstUser, {"8001", "7777", "8003", "8004"});
        window->txtWakeTime->setText(QStringLiteral("2108"));
        window->txtWakeCount->setText(QStringLiteral("255"));
        link.cancelAfter = 1; // the operator closes the progress window after the first setting
        window->confirmSettings();
        // Only 8001 went out before the cancel. Every number after it, 7777 included, is named in
        // one message, joined by 、.
        QCOMPARE(link.confirmedLines(), (QStringList{"CC221800011508FF"}));
        QCOMPARE(prompter.texts(), QStringList{WakeText::NotConfirmed + "7777、8003、8004"});

        // Second round with no cancel. 7777 has no InsideExt row, so no line is sent for it;
        // 8003's line is sent but never echoed.
        link = test::RecordingBatchLink();
        link.unconfirmed.insert(QStringLiteral("CC221800031508FF")); // never echoed
        prompter.messages.clear();
        selectItems(window->lstUser, {"7777", "8003", "8004"});
        window->confirmSettings();
        QCOMPARE(link.confirmedLines(), (QStringList{"CC221800031508FF", "CC221800041508FF"}));
        // Both kinds of failure share one message: numbers not found first, then a blank line,
        // then those not confirmed.
        QCOMPARE(prompter.texts(),
                 QStringList{WakeText::NumbersNotFound + "7777\n\n" + WakeText::NotConfirmed + "8003"});
    }

    void deleteCancelsTheSelectedWakeUps() {
        // With nothing selected in lstWakeUser, the delete is refused with its own message and
        // sends nothing.
        window->deleteSelectedWakeUps();
        QCOMPARE(prompter.texts(), QStringList{WakeText::NoneSelectedToDelete});
        QVERIFY(link.entries.isEmpty());

        fixture->setWake(4, QStringLiteral("071E"), QStringLiteral("01"));
        // Time 0000 is listed as 0:00 and a day count of FF is listed like any other, so each of
        // the three ports appears.
        fixture->setWake(9, QStringLiteral("0000"), QStringLiteral("FF"));
        fixture->setWake(12, QStringLiteral("1508"), QStringLiteral("02"));
        window->refreshWakeUsers();
        QCOMPARE(itemTexts(window->lstWakeUser),
                 (QStringList{"8004 -> 7:30", "8009 -> 0:00", "8012 -> 21:08"}));
        selectItems(window->lstWakeUser, {"8004 -> 7:30", "8012 -> 21:08"});
        window->deleteSelectedWakeUps();
        // Each selected port is cancelled with time FFFF and 00 days; port 12 goes out as 000C.
        QCOMPARE(link.entries,
                 (QStringList{"show 2", "confirm CC22180004FFFF00", "confirm CC2218000CFFFF00", "hide"}));
    }

    void defaultsAreCheckedSeparately_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("savedTime");
        QTest::addColumn<int>("savedDays");
        QTest::newRow("both saved") << "0730"
                                    << " 5 " << QStringList() << "0730" << 5;
        QTest::newRow("time 2400: the long message, days still saved")
            << "2400"
            << "3" << QStringList{WakeText::DefaultTimeOutOfRange} << "" << 3;
        QTest::newRow("minute 60 is out of range too")
            << "0760"
            << "3" << QStringList{WakeText::DefaultTimeOutOfRange} << "" << 3;
        QTest::newRow("time 700: the short message")
            << "700"
            << "3" << QStringList{WakeText::DefaultTimeLength} << "" << 3;
        QTest::newRow("days 0: time still saved")
            << "0700"
            << "0" << QStringList{WakeText::DefaultDaysRange} << "0700" << 0;
        QTest::newRow("days not a number") << "0700"
                                           << "1.5" << QStringList{WakeText::DefaultDaysRange} << "0700" << 0;
        QTest::newRow("both wrong") << "07"
                                    << "256"
                                    << QStringList{WakeText::DefaultTimeLength, WakeText::DefaultDaysRange}
                                    << "" << 0;
    }
    void defaultsAreCheckedSeparately() {
        QFETCH(QString, time);
        QFETCH(QString, days);
        QFETCH(QStringList, messages);
        QFETCH(QString, savedTime);
        QFETCH(int, savedDays);
        window->txtWakeTime->setText(time);
        window->txtWakeCount->setText(days);
        // Each complaint is a separate message, the time's before the days'.
        window->saveDefaults();
        QCOMPARE(prompter.texts(), messages);
        QCOMPARE(SaveClass().readString(StringSlot::WakeTime), savedTime);
        QCOMPARE(SaveClass().readLong(LongSlot::WakeDays), savedDays);
    }

    void logShowsEveryReportAndPaintsFailures() {
        // The report lines differ only in the result (01, 02, 03) and the port; only result 1
        // reads as success.
        service->StoreWakeResult(QStringLiteral("CC81010005071E00"));
        service->StoreWakeResult(QStringLiteral("CC81020006071E00"));
        service->StoreWakeResult(QStringLiteral("CC81030007071E00"));
        const QAbstractItemModel* model = window->grdWakeRecord->model();
        // With the window open, stored reports reach the grid at once, with no refresh call.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 5);
        for (int column = 0; column < 5; ++column)
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), WakeText::LogHeaders[column]);
        const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
            return model->data(model->index(row, column), role);
        };
        QCOMPARE(cell(0, 0).toString(), WakeText::Succeeded);
        QCOMPARE(cell(0, 2).toInt(), 5);
        QCOMPARE(cell(0, 3).toString(), QStringLiteral("8005"));
        QCOMPARE(cell(0, 4).toString(), QStringLiteral("7:30"));
        QCOMPARE(cell(1, 0).toString(), WakeText::Failed);
        QCOMPARE(cell(2, 0).toString(), WakeText::Failed);
        for (int column = 0; column < 5; ++column) {
            // Successful rows leave the background unset. Failed rows are painted 255,200,200 in
            // every column, and cells are centred.
            QVERIFY(!cell(0, column, Qt::BackgroundRole).isValid());
            QCOMPARE(cell(1, column, Qt::BackgroundRole).value<QColor>(), QColor(255, 200, 200));
            QCOMPARE(cell(2, column, Qt::BackgroundRole).value<QColor>(), QColor(255, 200, 200));
            QCOMPARE(cell(1, column, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        }
        QVERIFY(window->tmrRefreshWakeUser->isActive());
    }

    void clearingTheLogAsksFirst() {
        service->StoreWakeResult(QStringLiteral("CC81010005071E00"));
        // The first confirmation is answered Cancel, so the log keeps its row. The second call has
        // no queued answer, and the clear goes ahead.
        prompter.answers.enqueue(MsgAnswer::Cancel);
        window->clearRecords();
        QCOMPARE(prompter.lastText(), WakeText::ConfirmClear);
        QCOMPARE(prompter.messages.last().icon, MsgIcon::Question);
        QCOMPARE(prompter.messages.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(fixture->log().size(), 1);
        window->clearRecords();
        QVERIFY(fixture->log().isEmpty());
        QCOMPARE(window->grdWakeRecord->model()->rowCount(), 0);
        // After a clear, a new report starts the grid again from a single row.
        service->StoreWakeResult(QStringLiteral("CC81010006071E00"));
        QCOMPARE(window->grdWakeRecord->model()->rowCount(), 1);
        QCOMPARE(window->grdWakeRecord->model()->index(0, 2).data().toInt(), 6);
    }

    void helpIsOneInformationMessage() {
        window->showHelp();
        QCOMPARE(prompter.texts(), QStringList{WakeText::Help});
        // Two fragments are checked rather than the whole text.
        QVERIFY(WakeText::Help.contains(QStringLiteral("ctrl键后，再鼠标左键")));
        QVERIFY(WakeText::Help.contains(QStringLiteral("进行设置！\n\n叫醒设置一些提示信息:\n1、")));
    }
};

// Builds a main that runs every private slot, with init and cleanup around each test function.
QTEST_MAIN(QuickWakeupWindowTest)
#include "tst_QuickWakeupWindow.moc"
