// How quickly the quick wake-up window opens on years of wake-up records (100,000 by default), how
// long one report takes from the switch's line to the grid while the window is open (inside the
// receive tick), and how long the list of wake-ups takes with every port set.
#include "core/AppState.h"
#include "core/Databases.h"
#include "link/Codecs.h"
#include "params/common/ExtDirectory.h"
#include "params/grid/BatchLink.h"
#include "support/TempInstallation.h"
#include "wakeup/WakeRecordModel.h"
#include "wakeup/WakeService.h"
#include "wakeup/frmQuickWakeup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTableView>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pabx;

namespace {
// A BatchLink that sends nothing, reports every confirmed send as successful and no transfer as
// cancelled. The window's batch commands therefore cost no link time in the measurement.
struct Quiet final : BatchLink {
    void SendCommand(const QString&) override {}
    bool SendAndConfirm(const QString&) override { return true; }
    void ShowProgress(int) override {}
    void HideProgress() override {}
    bool TransferCancelled() const override { return false; }
};

// A hotel's log: every morning a few hundred rooms, one attempt in twenty unanswered.
void fillLog(int records) {
    QSqlDatabase db = switchDb();
    // All rows go in one transaction, committed once after the loop.
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO WakeRecord (CsWakeType, CsTime, CsIndex, CsCode, CsWakeTime) VALUES (?, ?, ?, ?, ?)"));
    const QDateTime start(QDate(2022, 1, 1), QTime(6, 0));
    for (int i = 0; i < records; ++i) {
        // 37 and 512 have no common factor, so each 512 consecutive records visit every port 0 to
        // 511 once. For example, i = 14 gives 518 % 512 = 6.
        const int port = (i * 37) % 512;
        // Records 19, 39, 59 and so on take type 2; all others take type 1.
        query.addBindValue(i % 20 == 19 ? 2 : 1);
        // 300 records per day, 12 seconds apart: i = 301 falls one day after the start, 12 seconds
        // past 06:00.
        query.addBindValue(
            start.addSecs(qint64(i / 300) * 86400 + (i % 300) * 12).toString(WakeRecordTimeFormat));
        query.addBindValue(port);
        query.addBindValue(QString::number(8000 + port));
        // The hour runs 6 to 8 and the minute 00, 15, 30 or 45: i = 5 gives "8:15".
        query.addBindValue(QStringLiteral("%1:%2").arg(6 + i % 3).arg((i % 4) * 15, 2, 10, QLatin1Char('0')));
        query.exec();
    }
    db.commit();
}

// Taken by value, so sorting leaves the caller's vector alone. For an even count it picks the
// upper middle: index 25 of 50.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // A non-numeric argument turns into 0 records through toInt.
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    test::TempInstallation installation;
    if (!installation.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(installation.error()));
        return 1;
    }
    // Set before the directory is loaded, matching the 512 ports that fillLog writes.
    appState().ExtPortCount = 512;
    ExtDirectory directory;
    LoadExtDirectory(directory, switchDb());
    QElapsedTimer timer;
    timer.start();
    fillLog(records);
    std::printf("log of %d records written in %lld ms\n", records, timer.elapsed());

    WakeService service(switchDb());
    Quiet quiet;
    frmQuickWakeup window(service, quiet, directory, {});
    timer.restart();
    window.open();
    // Processing events here puts the first paint inside the timed span.
    application.processEvents(); // the first paint
    std::printf("window open with %d records: %lld ms\n", window.grdWakeRecord->model()->rowCount(),
                timer.elapsed());

    timer.restart();
    window.grdWakeRecord->scrollToTop();
    application.processEvents();
    window.grdWakeRecord->scrollTo(window.grdWakeRecord->model()->index(records / 2, 0));
    application.processEvents();
    std::printf("scrolled to the top and the middle: %lld ms\n", timer.elapsed());

    std::vector<double> reports;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer one;
        one.start();
        // i % 512 keeps the port within the 512 set above; Hex4 encodes it between the fixed head
        // and tail.
        service.StoreWakeResult(QStringLiteral("CC8101") + Hex4(i % 512) + QStringLiteral("071E01"));
        application.processEvents();
        reports.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    std::printf("one report logged and shown (median of 50): %.2f ms, %d rows now\n", median(reports),
                window.grdWakeRecord->model()->rowCount());

    std::vector<double> closed;
    // With the window closed, no events are processed, so only storing the report is timed.
    service.setWindowOpen(false);
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer one;
        one.start();
        service.StoreWakeResult(QStringLiteral("CC8101") + Hex4(i % 512) + QStringLiteral("071E01"));
        closed.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    std::printf("one report logged, window closed (median of 50): %.2f ms\n", median(closed));
    std::vector<double> refresh;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer one;
        one.start();
        window.records().ReadWakeupRecord();
        refresh.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    std::printf("log model follows the table (median of 20): %.2f ms\n", median(refresh));
    // Reopened so that refreshWakeUsers below runs with the window open, as in the report timing.
    service.setWindowOpen(true);

    // Gives every extension the same wake time and type, so the list of wake-ups holds all ports.
    QSqlQuery(switchDb()).exec(QStringLiteral("UPDATE InsideExt SET CsWakeTime = '071E', CsWakeType = '01'"));
    timer.restart();
    window.refreshWakeUsers();
    application.processEvents();
    std::printf("list of wake-ups with all 512 ports set: %lld ms\n", timer.elapsed());
    return 0;
}
