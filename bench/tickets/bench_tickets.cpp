// Measures the ticket panel on a bill.mdb of a million tickets, side by side with the sqlite3
// command-line tool doing the same work on the same file:
//   (a) a query with a one-month filter: the summary line and the first screen of rows;
//   (b) the two statistics queries (caller totals, class totals) into their grids;
//   (c) the CSV export of every row;
//   (d) the memory of the panel with the whole million-row result open and scrolled.
//
// bench_tickets [--rows N] DIR   makes DIR (an installation with N tickets) when it has no bill.mdb.
#include "TicketMix.h"
#include "core/Databases.h"
#include "tickets/CsvExport.h"
#include "tickets/StatisticsTab.h"
#include "tickets/TicketFilterControls.h"
#include "tickets/TicketPanel.h"
#include "tickets/TicketResultModel.h"
#include "tickets/TicketSql.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTimeEdit>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace pabx;

namespace {

// Timed runs after the warm-up; with 5, the median is the third value once sorted.
constexpr int Repeats = 5;
// How many rows count as one screen for readScreen.
constexpr int ScreenRows = 40;

// Flushing after each line makes progress visible before the long steps that follow.
void say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Sorts its own copy and takes the element at size / 2; for an even count that is the upper of the
// two middle values, for example index 2 of 4.
double medianOf(QVector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median seconds of a piece of work, after one run to warm the caches.
double timeIt(const std::function<void()>& work) {
    // This first call warms the caches and is not counted.
    work();
    QVector<double> runs;
    for (int i = 0; i < Repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        runs.append(timer.nsecsElapsed() / 1e9);
    }
    return medianOf(runs);
}

// The sqlite3 tool running the statements on the file; the sum of its own timings, in seconds.
double sqliteTime(const QString& file, const QStringList& statements) {
    // The statements are fed through standard input with .timer on and output sent to /dev/null.
    // Only the Run Time real figures that sqlite3 prints are summed, so process start-up is left
    // out; when no timing line is found the result is 0.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {file});
    sqlite.waitForStarted();
    sqlite.write(".timer on\n.output /dev/null\n" + statements.join(QStringLiteral(";\n")).toUtf8() + ";\n");
    sqlite.closeWriteChannel();
    sqlite.waitForFinished(-1);
    static const QRegularExpression runTime(QStringLiteral("Run Time: real ([0-9.]+)"));
    double total = 0;
    auto matches = runTime.globalMatch(QString::fromUtf8(sqlite.readAllStandardOutput()));
    while (matches.hasNext())
        total += matches.next().captured(1).toDouble();
    return total;
}

// The statement text with its values written in, for the sqlite3 tool.
QString literal(QString statement, const QVariantList& values) {
    // Fills the ? placeholders left to right. Strings are quoted, with inner quotes doubled, so
    // O'Hara becomes 'O''Hara'; other values are written as their text. For example, " (TShCls
    // BETWEEN ? AND ?)" with {0, 9} becomes " (TShCls BETWEEN 0 AND 9)".
    for (const QVariant& value : values) {
        const qsizetype at = statement.indexOf(QLatin1Char('?'));
        const QString text = value.typeId() == QMetaType::QString
                                 ? QLatin1Char('\'') +
                                       value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) +
                                       QLatin1Char('\'')
                                 : value.toString();
        statement.replace(at, 1, text);
    }
    return statement;
}

// Reads the VmRSS line from the Linux process status; the figure is in kB, and 0 is returned when
// no match is found.
qint64 residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Both calls write the same March 2024 range, from 00:00:00 on the 1st to 23:59:59 on the 31st.
// Only the time-limit checkbox differs, so month false queries every ticket of every class.
void setFilter(TicketPanel& panel, bool month) {
    TicketFilterControls* f = panel.filterControls();
    f->optNoLimit->setChecked(true);
    f->optAllFeetab->setChecked(true);
    f->chkTimeLimit->setChecked(month);
    f->dtpStartDate->setDate(QDate(2024, 3, 1));
    f->dtpStartTime->setTime(QTime(0, 0, 0));
    f->dtpEndDate->setDate(QDate(2024, 3, 31));
    f->dtpEndTime->setTime(QTime(23, 59, 59));
}

// Asks for the data of every cell in up to 40 rows, stopping at rowCount, so the timing covers
// producing the visible values and not just running the query.
void readScreen(const TicketResultModel& model, int firstRow) {
    for (int row = firstRow; row < std::min(model.rowCount(), firstRow + ScreenRows); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            model.index(row, column).data();
}

// The ratio is the console's time over sqlite3's time. For example, 0.300 s against 0.250 s gives
// 1.20, which counts as met against a target of 1.5.
void row(const QString& what, double ours, double engine, double target) {
    say(QStringLiteral("| %1 | %2 s | %3 s | %4 | %5 |")
            .arg(what)
            .arg(ours, 0, 'f', 3)
            .arg(engine, 0, 'f', 3)
            .arg(ours / engine, 0, 'f', 2)
            .arg(ours / engine <= target ? QStringLiteral("met (≤ %1)").arg(target)
                                         : QStringLiteral("MISSED (≤ %1)").arg(target)));
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display the panel is drawn offscreen, but any platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    qint64 rows = 1000000;
    // --rows is recognised only as the first two arguments; whatever remains must be exactly the
    // directory.
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--rows")) {
        rows = arguments[1].toLongLong();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1) {
        say(QStringLiteral("usage: bench_tickets [--rows N] DIR"));
        return 2;
    }
    const QString dir = QDir(arguments[0]).absolutePath();
    if (!bench::prepareTicketDirectory(dir, rows) || !openDatabases(dir).ok()) {
        say(QStringLiteral("cannot open the databases in ") + dir);
        return 1;
    }
    const QString billFile = dir + QLatin1Char('/') + BillDbFile;

    // (d) first, so that nothing measured before inflates the idle figure.
    TicketPanel panel;
    panel.resize(1600, 900);
    panel.show();
    QApplication::processEvents();
    // Taken after the panel is shown and painted but before any query, as the baseline for the
    // memory difference.
    const qint64 idle = residentKiB();
    setFilter(panel, false);
    panel.queryTickets();
    QApplication::processEvents();
    const int total = panel.resultModel->rowCount();
    QScrollBar* scroll = panel.msgTicket->verticalScrollBar();
    for (int step = 0; step <= 200; ++step) {
        // 7919 shares no factor with 201, so as step runs from 0 to 200, (step × 7919) mod 201
        // visits each value from 0 to 200 once, in scattered order. Step 1, for example, gives 80,
        // which is 80/200 of the range. The qint64 cast keeps maximum × 200 from overflowing int.
        scroll->setValue(int(qint64(scroll->maximum()) * ((step * 7919) % 201) / 200));
        QApplication::processEvents();
    }
    // Ending at the bottom makes sure the last rows have been shown before memory is read.
    scroll->setValue(scroll->maximum());
    QApplication::processEvents();
    const qint64 open = residentKiB();
    say(QStringLiteral("Bill: %1 tickets").arg(total));
    say(QStringLiteral(
            "(d) memory: idle panel %1 MB, with the whole result open and scrolled %2 MB: %3 MB more "
            "(target under 150 MB)")
            .arg(idle / 1024.0, 0, 'f', 1)
            .arg(open / 1024.0, 0, 'f', 1)
            .arg((open - idle) / 1024.0, 0, 'f', 1));

    say(QStringLiteral("\n| Work | Console | sqlite3 | Ratio | Target |\n|---|---|---|---|---|"));

    // (a) One month: the summary line and the first screen.
    setFilter(panel, true);
    const double query = timeIt([&] {
        panel.queryTickets();
        readScreen(*panel.resultModel, 0);
    });
    // The panel's month condition, capped at the newest ticket id, is written out as plain SQL.
    // This lets sqlite3 run the same WHERE clause the console used.
    const SqlCondition month = limitedToTicketsUpTo(panel.currentCondition(), *newestTicketId(billDb()));
    const QString where = literal(month.text, month.values);
    // These mirror the console's work for one query: the newest id, the count with its money sum,
    // and the first page in ticket order.
    const QStringList queryStatements = {
        QStringLiteral("SELECT max(ID) FROM Bill"),
        QStringLiteral("SELECT count(*), ") + MoneyUnitsSum + QStringLiteral(" FROM Bill WHERE") + where,
        QStringLiteral("SELECT ") + TicketRowColumns + QStringLiteral(" FROM Bill WHERE (") + where +
            QLatin1Char(')') + TicketOrder +
            QStringLiteral(" LIMIT %1 OFFSET 0").arg(TicketResultModel::PageRows)};
    QVector<double> engineRuns;
    // Repeats plus one runs are made and mid(1) drops the first, the same warm-up that timeIt
    // uses.
    for (int i = 0; i <= Repeats; ++i)
        engineRuns.append(sqliteTime(billFile, queryStatements));
    row(QStringLiteral("(a) one month (%1 tickets): summary and first screen")
            .arg(panel.resultModel->rowCount()),
        query, medianOf(engineRuns.mid(1)), 1.5);

    // (b) The two statistics queries, into their grids.
    const double statistics = timeIt([&] {
        QSqlError error;
        // Errors are collected but not checked; only the time counts here.
        panel.statistics->showStatistics(billDb(), month, &error);
    });
    const QStringList statisticsStatements = {
        QStringLiteral("SELECT Bill.Caller, Count(Bill.TShCls), Sum(Bill.TimeLen), %1 FROM Bill WHERE")
                .arg(MoneyUnitsSum) +
            where + QStringLiteral(" GROUP BY Bill.Caller"),
        QStringLiteral("SELECT Bill.TShCls, Count(Bill.TShCls), Sum(Bill.TimeLen), %1 FROM Bill WHERE")
                .arg(MoneyUnitsSum) +
            where + QStringLiteral(" GROUP BY Bill.TShCls")};
    engineRuns.clear();
    for (int i = 0; i <= Repeats; ++i)
        engineRuns.append(sqliteTime(billFile, statisticsStatements));
    row(QStringLiteral("(b) the two statistics queries, same month"), statistics, medianOf(engineRuns.mid(1)),
        1.5);

    // (c) CSV export of every ticket.
    const SqlCondition everything = limitedToTicketsUpTo(
        SqlCondition{QStringLiteral(" (TShCls BETWEEN ? AND ?)"), {0, 9}}, *newestTicketId(billDb()));
    const QString csvFile = dir + QStringLiteral("/bench-export.csv");
    QVector<double> ours;
    QVector<double> engine;
    // Three runs each, so the median is the middle one. The sqlite3 timing includes starting the
    // process, and its CSV goes to a separate file so that both exports are written to disk.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        exportTicketList(csvFile, billDb(), everything);
        ours.append(timer.nsecsElapsed() / 1e9);

        QProcess sqlite;
        sqlite.setStandardOutputFile(dir + QStringLiteral("/bench-sqlite.csv"));
        timer.restart();
        sqlite.start(QStringLiteral("sqlite3"),
                     {QStringLiteral("-csv"), billFile,
                      QStringLiteral("SELECT ") + TicketRowColumns + QStringLiteral(" FROM Bill WHERE") +
                          literal(everything.text, everything.values) + TicketOrder});
        sqlite.waitForFinished(-1);
        engine.append(timer.nsecsElapsed() / 1e9);
    }
    row(QStringLiteral("(c) CSV export of all %1 tickets").arg(total), medianOf(ours), medianOf(engine), 2.0);
    // Both export files are removed so a later run against the same directory starts without them.
    QFile::remove(csvFile);
    QFile::remove(dir + QStringLiteral("/bench-sqlite.csv"));
    return 0;
}
