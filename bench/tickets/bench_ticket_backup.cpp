// Measures what the daily ticket backup costs the reception of tickets: the receive tick (every
// 50 ms) stores one ticket per tick, first alone, then while the backup of bill.mdb runs on its
// worker thread. Prints, for both, how late the ticks came and how long a ticket took to commit.
//
// bench_ticket_backup [--rows N] DIR   makes DIR (an installation with N tickets) when it has no
// bill.mdb; the same DIR as bench_tickets may be used. Its backup folder is emptied first.
#include "TicketMix.h"
#include "core/Databases.h"
#include "tickets/BillTicketStore.h"
#include "tickets/DailyTicketBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace pabx;

namespace {

constexpr int TickMs = 50;
constexpr int BaselineTicks = 100;

struct Figures {
    QVector<double> lateMs;  // how much later than 50 ms after the one before each tick came
    QVector<double> storeMs; // how long each ticket took to commit
};

double percentile(QVector<double> values, double share) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(share * values.size()))];
}

void report(const char* what, const Figures& figures) {
    std::printf("| %s | %lld | %.1f ms | %.1f ms | %.1f ms | %.2f ms | %.2f ms | %.2f ms |\n", what,
                static_cast<long long>(figures.storeMs.size()), percentile(figures.lateMs, 0.5),
                percentile(figures.lateMs, 0.99), percentile(figures.lateMs, 1.0),
                percentile(figures.storeMs, 0.5), percentile(figures.storeMs, 0.99),
                percentile(figures.storeMs, 1.0));
}

// A ticket line of the switch (serial, date, time, caller, account, called number, duration,
// charge, rate in their places), distinct for every n by its time of day.
QString ticketLine(int n) {
    return QStringLiteral("CC65") + QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')) +
           QStringLiteral("250601") + QTime(0, 0).addSecs(n % 86400).toString(QStringLiteral("HHmmss")) +
           QStringLiteral("000000") + QStringLiteral("8001FFFF") + QStringLiteral("00") +
           QStringLiteral("FFFF") + QStringLiteral("01065529988FFFFFFFFFFFFF") + QStringLiteral("00011E") +
           QStringLiteral("0C05") + QStringLiteral("0000") + QStringLiteral("0032") +
           QStringLiteral("00000000");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    qint64 rows = 1000000;
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--rows")) {
        rows = arguments[1].toLongLong();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        std::printf("usage: bench_ticket_backup [--rows N] DIR\n");
        return 2;
    }
    const QString dir = QDir(arguments[0]).absolutePath();
    if (!bench::prepareTicketDirectory(dir, rows) || !openDatabases(dir).ok()) {
        std::printf("cannot open the databases in %s\n", qPrintable(dir));
        return 1;
    }
    QDir(dir + QLatin1Char('/') + BackupFolderName).removeRecursively();

    BillTicketStore store;
    DailyTicketBackup backup(dir, {});
    Figures alone;
    Figures during;
    int tick = 0;
    int failed = 0;
    QElapsedTimer sinceLast;
    QElapsedTimer backupTime;
    bool backupStarted = false;
    QTimer receive;
    receive.setTimerType(Qt::PreciseTimer);
    receive.setInterval(TickMs);
    QObject::connect(&receive, &QTimer::timeout, [&] {
        const double late = sinceLast.isValid() ? sinceLast.nsecsElapsed() / 1e6 - TickMs : 0;
        sinceLast.start();
        QElapsedTimer storing;
        storing.start();
        if (store.storeTicketLine(ticketLine(tick++)) != TicketStoreResult::Stored)
            ++failed;
        Figures& figures = backupStarted ? during : alone;
        figures.lateMs.append(late);
        figures.storeMs.append(storing.nsecsElapsed() / 1e6);
        if (!backupStarted && tick == BaselineTicks) {
            backupStarted = true;
            backupTime.start();
            backup.check();
        } else if (backupStarted && !backup.running()) {
            receive.stop();
            QCoreApplication::quit();
        }
    });
    QString written;
    QObject::connect(&backup, &DailyTicketBackup::backupWritten, [&](const QString& path) {
        written = path;
        std::printf("Backup of %s: %.2f s, %.1f MB\n", qPrintable(BillDbFile), backupTime.elapsed() / 1000.0,
                    QFileInfo(path).size() / 1e6);
    });
    QObject::connect(&backup, &DailyTicketBackup::backupFailed,
                     [](const QString& message) { std::printf("%s\n", qPrintable(message)); });
    receive.start();
    application.exec();

    std::printf(
        "\n| Receive ticks | Tickets | Lateness: median | 99 %% | max | Commit: median | 99 %% | max |\n"
        "|---|---|---|---|---|---|---|---|\n");
    report("alone", alone);
    report("during the backup", during);
    std::printf("\nTickets not stored: %d. Target: during the backup no tick more than a few ms later than "
                "alone, every ticket stored.\n",
                failed);
    closeDatabases();
    return written.isEmpty() || failed != 0 ? 1 : 0;
}
