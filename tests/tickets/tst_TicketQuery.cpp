/*
 * Checks that the ticket panel's filter becomes a parameterized SQL condition whose clauses and
 * bound values come in a fixed order. It also checks that this condition selects exactly the rows
 * the older pasted-value condition selects from the SQLite bill table. init gives each test run a
 * fresh TempInstallation, so every run starts from an empty table. addTicketMix then fills it with
 * 144 tickets, and the data rows count against that mix. Further tests run the same condition
 * through settling, deleting, summaries, per-class and per-caller totals, a cap at the newest ID,
 * and the paged result model.
 */
#include "BillRows.h"
#include "core/Databases.h"
#include "support/TempInstallation.h"
#include "tickets/TicketFilter.h"
#include "tickets/TicketResultModel.h"
#include "tickets/TicketSql.h"
#include "tickets/TicketStatistics.h"

#include <QSqlQuery>
#include <QtTest>
#include <set>

using namespace pabx;
using test::addBillRow;
using test::BillRow;

// Lets the data-driven tests hold a TicketFilter in a test column and read it back with QFETCH,
// both of which go through QVariant.
Q_DECLARE_METATYPE(pabx::TicketFilter)

namespace {

using Ids = std::set<qint64>;

// Builds a filter with only the listed classes ticked: fill clears every class first, whatever the
// default is. Each listed class must be a valid index into classes. No time range is set here;
// withRange adds one.
TicketFilter filterOf(NumberTarget target, const QString& value, Settlement settlement,
                      std::initializer_list<int> classes) {
    TicketFilter filter;
    filter.target = target;
    filter.value = value;
    filter.settlement = settlement;
    filter.classes.fill(false);
    for (int c : classes)
        filter.classes[c] = true;
    return filter;
}

// Turns on the time limit and splits each QDateTime into the separate date and time fields the
// filter holds. Start and end are taken as given, so a reversed pair stays reversed, which is why
// the reversed-range row expects 0.
TicketFilter withRange(TicketFilter filter, QDateTime start, QDateTime end) {
    filter.timeLimit = true;
    filter.startDate = start.date();
    filter.startTime = start.time();
    filter.endDate = end.date();
    filter.endTime = end.time();
    return filter;
}

// Ticks classes 0 through 9. addTicketMix stores only 0, 5 and 9, so this set selects every class
// it writes.
const std::initializer_list<int> AllClasses = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The condition exactly as the ticket panel has always written it, values pasted in, in the
// database's old dialect; then that dialect turned into SQLite's (dates as stored text, yes/no as
// 1/0). What it selects is what the bound condition must select.
QString literalCondition(const TicketFilter& f) {
    QString text;
    if (f.target != NumberTarget::NoLimit)
        text =
            (f.target == NumberTarget::Calling ? QStringLiteral(" Caller='") : QStringLiteral(" Recver='")) +
            f.value + QLatin1Char('\'');
    // The time clause opens with AND only when a number clause came first; with NoLimit it starts
    // as ' (StartTime >= #'.
    if (f.timeLimit) {
        text += text.isEmpty() ? QStringLiteral(" (StartTime >= #") : QStringLiteral(" AND (StartTime >= #");
        text += f.startDate.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') +
                f.startTime.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("# AND StartTime <= #") +
                f.endDate.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') +
                f.endTime.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("#)");
    }
    // Ticked classes become an or-chain; for example, classes {0, 5} give 'TShCls=0 or TShCls=5'.
    QString k;
    for (int i = 0; i < TicketClassCount; ++i) {
        if (f.classes[i])
            k += (k.isEmpty() ? QStringLiteral("TShCls=") : QStringLiteral(" or TShCls=")) +
                 QString::number(i);
    }
    // With no class ticked the clause tests TShCls=10, a class addTicketMix never writes, so
    // nothing is selected.
    if (!k.isEmpty())
        text += (text.isEmpty() ? QStringLiteral(" (") : QStringLiteral(" AND (")) + k + QLatin1Char(')');
    else
        text += text.isEmpty() ? QStringLiteral(" ( TShCls=10 )") : QStringLiteral(" AND ( TShCls=10 )");
    // Settlement is always joined with AND because a class clause is always present;
    // Settlement::All adds nothing.
    if (f.settlement == Settlement::Settled)
        text += QStringLiteral(" AND (Paid=True)");
    else if (f.settlement == Settlement::Unsettled)
        text += QStringLiteral(" AND (Paid=False)");

    // Rewrites each #yyyy/MM/dd HH:mm:ss# literal as quoted text, e.g. #2024/03/01 08:00:00#
    // becomes '2024-03-01 08:00:00'. That text compares correctly with the stored text because
    // every field has a fixed width.
    static const QRegularExpression jetDate(
        QStringLiteral("#(\\d{4})/(\\d{2})/(\\d{2}) (\\d{2}:\\d{2}:\\d{2})#"));
    text.replace(jetDate, QStringLiteral("'\\1-\\2-\\3 \\4'"));
    return text.replace(QStringLiteral("Paid=True"), QStringLiteral("Paid=1"))
        .replace(QStringLiteral("Paid=False"), QStringLiteral("Paid=0"));
}

// Collects the first column of every row as an ID; keeping them in a set makes the comparison
// ignore row order.
Ids idsOf(QSqlQuery& query) {
    Ids ids;
    while (query.next())
        ids.insert(query.value(0).toLongLong());
    return ids;
}

// Binds the condition's values through prepareWithCondition. condition.text begins with a space,
// so it follows WHERE directly. A failed prepare or exec yields the non-empty set {-1}, so a
// failure is not read as a filter that matched nothing.
Ids selectBound(const SqlCondition& condition) {
    QSqlQuery query(billDb());
    if (!prepareWithCondition(query, QStringLiteral("SELECT ID FROM Bill WHERE") + condition.text,
                              condition.values) ||
        !query.exec())
        return {-1};
    return idsOf(query);
}

// Runs the pasted-value condition as one unprepared statement, with the same {-1} result on
// failure.
Ids selectLiteral(const QString& condition) {
    QSqlQuery query(billDb());
    if (!query.exec(QStringLiteral("SELECT ID FROM Bill WHERE") + condition))
        return {-1};
    return idsOf(query);
}

// Tickets of every combination of caller, called number, start, class and settlement, with the
// starts on and just outside the ends of the month's range.
void addTicketMix() {
    // Three of these starts lie inside 2024-03-01 08:00:00 to 2024-03-31 18:00:00 with both ends
    // included; the other three lie one second or more outside it. The February start also falls
    // outside the whole-days range.
    const QStringList starts = {"2024-02-29 23:59:59", "2024-03-01 08:00:00", "2024-03-01 07:59:59",
                                "2024-03-15 12:00:00", "2024-03-31 18:00:00", "2024-03-31 18:00:01"};
    // Each row's amount is 1.01 above the last, starting at 1.02, so every ticket has a different
    // total.
    double total = 0.01;
    // 2 callers × 2 called numbers × 6 starts × 3 classes × 2 settlement marks give 144 tickets.
    for (const QString caller : {"8001", "8002"})
        for (const QString recver : {"01065529988", "8002"})
            for (const QString& start : starts)
                for (int ticketClass : {0, 5, 9})
                    for (bool paid : {false, true}) {
                        total += 1.01;
                        QVERIFY(addBillRow(billDb(), BillRow{.caller = caller,
                                                             .recver = recver,
                                                             .startTime = start,
                                                             .ticketClass = ticketClass,
                                                             .total = total,
                                                             .paid = paid}));
                    }
}

} // namespace

class TicketQueryTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so counts never carry over
    // between runs.
    void init() {
        installation_ = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation_->ok(), qPrintable(installation_->error()));
    }
    void cleanup() { installation_.reset(); }

    // The expected text fixes the clause order as number, time range, classes, settlement. Each
    // value gets one placeholder, and Paid is written as a plain 1 or 0 rather than bound.
    void buildsTheConditionInItsOrder_data() {
        QTest::addColumn<TicketFilter>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("the usual month of one extension")
            << withRange(filterOf(NumberTarget::Calling, "8001", Settlement::Unsettled, {0, 5}),
                         QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                         QDateTime(QDate(2024, 3, 31), QTime(18, 0)))
            << " Caller=? AND (StartTime >= ? AND StartTime <= ?) AND (TShCls=? or TShCls=?) AND (Paid=0)"
            << QVariantList{"8001", "2024-03-01 08:00:00", "2024-03-31 18:00:00", 0, 5};
        // With NoLimit, the typed value 8000 yields neither a clause nor a bound value.
        QTest::newRow("everything") << filterOf(NumberTarget::NoLimit, "8000", Settlement::All, AllClasses)
                                    << " (TShCls=? or TShCls=? or TShCls=? or TShCls=? or TShCls=? or "
                                       "TShCls=? or TShCls=? or TShCls=? or "
                                       "TShCls=? or TShCls=?)"
                                    << QVariantList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // The empty class list still binds a single 10, which matches the literal TShCls=10.
        QTest::newRow("no class ticked") << filterOf(NumberTarget::NoLimit, "8000", Settlement::All, {})
                                         << " ( TShCls=? )" << QVariantList{10};
        // The apostrophe in O'Neil travels unchanged as a bound value and never appears in the
        // text.
        QTest::newRow("called number, settled")
            << filterOf(NumberTarget::Called, "O'Neil", Settlement::Settled, {9})
            << " Recver=? AND (TShCls=?) AND (Paid=1)" << QVariantList{"O'Neil", 9};
        // With no number clause, the time range comes first and has no leading AND.
        QTest::newRow("time range first")
            << withRange(filterOf(NumberTarget::NoLimit, "", Settlement::All, {3}),
                         QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                         QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59)))
            << " (StartTime >= ? AND StartTime <= ?) AND (TShCls=?)"
            << QVariantList{"2024-03-01 00:00:00", "2024-03-01 23:59:59", 3};
    }
    void buildsTheConditionInItsOrder() {
        QFETCH(TicketFilter, filter);
        const SqlCondition condition = BuildTicketFilter(filter);
        QTEST(condition.text, "text");
        QTEST(condition.values, "values");
    }

    // Counts come from the 144-ticket mix. Caller 8001, classes 0 and 5, unsettled, in range gives
    // 2 called numbers × 3 starts × 2 classes = 12. The range keeps 3 of the 6 starts, so all
    // classes give 72. Whole days keep 5 of the 6, giving 120.
    void selectsTheSameTicketsAsTheLiteralCondition_data() {
        QTest::addColumn<TicketFilter>("filter");
        QTest::addColumn<int>("expected");
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
        const QDateTime end(QDate(2024, 3, 31), QTime(18, 0));
        QTest::newRow("month of one extension, two classes, unsettled")
            << withRange(filterOf(NumberTarget::Calling, "8001", Settlement::Unsettled, {0, 5}), start, end)
            << 12;
        QTest::newRow("everything") << filterOf(NumberTarget::NoLimit, "", Settlement::All, AllClasses)
                                    << 144;
        QTest::newRow("no class ticked") << filterOf(NumberTarget::NoLimit, "", Settlement::All, {}) << 0;
        QTest::newRow("called number, one class, settled")
            << filterOf(NumberTarget::Called, "8002", Settlement::Settled, {9}) << 12;
        QTest::newRow("both ends inclusive")
            << withRange(filterOf(NumberTarget::NoLimit, "", Settlement::All, AllClasses), start, end) << 72;
        // With the start after the end, no StartTime can meet both bounds.
        QTest::newRow("reversed range")
            << withRange(filterOf(NumberTarget::NoLimit, "", Settlement::All, AllClasses), end, start) << 0;
        QTest::newRow("whole days with the initial times")
            << withRange(filterOf(NumberTarget::NoLimit, "", Settlement::All, AllClasses),
                         QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                         QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)))
            << 120;
        QTest::newRow("unknown extension")
            << filterOf(NumberTarget::Calling, "8003", Settlement::All, AllClasses) << 0;
    }
    // Both sets must be equal and also of the expected size, so a change that breaks both queries
    // the same way is still caught.
    void selectsTheSameTicketsAsTheLiteralCondition() {
        addTicketMix();
        QFETCH(TicketFilter, filter);
        QFETCH(int, expected);
        const Ids bound = selectBound(BuildTicketFilter(filter));
        QCOMPARE(bound, selectLiteral(literalCondition(filter)));
        QCOMPARE(int(bound.size()), expected);
    }

    // Typed text is only ever a value: an apostrophe finds the number that has one, and text that
    // would change a pasted statement finds nothing and changes nothing.
    void typedNumberIsOnlyAValue_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        QTest::newRow("apostrophe") << "80'01" << 1;
        QTest::newRow("always true") << "' OR '1'='1" << 0;
        QTest::newRow("second statement") << "8001'; DELETE FROM Bill; --" << 0;
    }
    // Adds one plain caller and one holding an apostrophe. found is both the number of rows
    // selected and the number deleted.
    void typedNumberIsOnlyAValue() {
        addBillRow(billDb(), BillRow{.caller = "8001"});
        addBillRow(billDb(), BillRow{.caller = "80'01"});
        QFETCH(QString, typed);
        const SqlCondition condition =
            BuildTicketFilter(filterOf(NumberTarget::Calling, typed, Settlement::All, AllClasses));
        QTEST(int(selectBound(condition).size()), "found");
        // Settling and deleting use the same condition, and the remaining row count shows how many
        // rows the typed text reached. For example, 80'01 removes one of the two rows.
        QVERIFY(settleTickets(billDb(), condition));
        QVERIFY(deleteTickets(billDb(), condition));
        QTEST(int(2 - test::countRows(billDb(), QStringLiteral("Bill"))), "found");
    }

    // Unsettled caller 8001 in classes 0 and 5 at any time gives 2 called numbers × 6 starts × 2
    // classes = 24 tickets.
    void settledTicketsAreNotFoundAgain() {
        addTicketMix();
        const TicketFilter unsettled = filterOf(NumberTarget::Calling, "8001", Settlement::Unsettled, {0, 5});
        const SqlCondition condition = BuildTicketFilter(unsettled);
        QCOMPARE(summarizeTickets(billDb(), condition)->count, 24);
        // Once settled, these tickets fail Paid=0, so the same condition then finds none.
        QVERIFY(settleTickets(billDb(), condition));
        QCOMPARE(summarizeTickets(billDb(), condition)->count, 0);
        // The others keep their mark: 72 unsettled tickets of all, less the 24 just settled.
        QCOMPARE(summarizeTickets(billDb(), BuildTicketFilter(filterOf(NumberTarget::NoLimit, "",
                                                                       Settlement::Unsettled, AllClasses)))
                     ->count,
                 48);
    }

    // Called 8002 in class 9 with either mark gives 2 callers × 6 starts × 2 = 24 rows deleted,
    // leaving 120.
    void deletesOnlyTheSelectedTickets() {
        addTicketMix();
        QVERIFY(deleteTickets(
            billDb(), BuildTicketFilter(filterOf(NumberTarget::Called, "8002", Settlement::All, {9}))));
        QCOMPARE(test::countRows(billDb(), QStringLiteral("Bill")), 144 - 24);
        QCOMPARE(summarizeTickets(billDb(), BuildTicketFilter(
                                                filterOf(NumberTarget::Called, "8002", Settlement::All, {9})))
                     ->count,
                 0);
    }

    // Over the unsettled tickets in the whole-days range, both the per-class totals and the
    // per-caller totals must add up to the summary's count and money.
    void statisticsAddUpToTheSummary() {
        addTicketMix();
        const SqlCondition condition = BuildTicketFilter(withRange(
            filterOf(NumberTarget::NoLimit, "", Settlement::Unsettled, AllClasses),
            QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59))));
        const TicketSummary summary = *summarizeTickets(billDb(), condition);
        const Totals classes = sumOf(*classTotals(billDb(), condition));
        QCOMPARE(classes.count, summary.count);
        QCOMPARE(classes.money, summary.total);
        const QVector<CallerTotals> perCaller = *callerTotals(billDb(), condition);
        Totals callers;
        for (const CallerTotals& row : perCaller)
            callers += row.totals;
        QCOMPARE(callers, classes);
        // Callers 8001 and 8002 both appear, so there are two per-caller rows.
        QCOMPARE(perCaller.size(), 2);
        // withCaller narrows the condition to 8002, whose tickets span classes 0, 5 and 9, giving
        // one total per class.
        QCOMPARE(classTotals(billDb(), withCaller(condition, QStringLiteral("8002")))->size(), 3);
    }

    void resultStaysTheSameWhileTicketsArrive() {
        addTicketMix();
        const SqlCondition everything =
            BuildTicketFilter(filterOf(NumberTarget::NoLimit, "", Settlement::All, AllClasses));
        // The result is capped at the newest ID present now. A ticket added afterwards therefore
        // stays outside it, while the uncapped condition counts it: 144 against 145.
        const SqlCondition result = limitedToTicketsUpTo(everything, *newestTicketId(billDb()));
        addBillRow(billDb(), BillRow{});
        QCOMPARE(summarizeTickets(billDb(), result)->count, 144);
        QCOMPARE(summarizeTickets(billDb(), everything)->count, 145);
    }

    // The result grid reads pages as the view asks for rows and keeps only a bounded number; the
    // rows come in the order of their start, then their number, wherever the view jumps.
    void resultModelReadsPagesOnDemand() {
        // Five full pages plus a last page of only 17 rows.
        const int count = 5 * TicketResultModel::PageRows + 17;
        QVERIFY(billDb().transaction());
        for (int i = 0; i < count; ++i) {
            // Starts out of insertion order, several tickets per second.
            const QDateTime start = QDateTime(QDate(2024, 3, 1), QTime(0, 0)).addSecs((i * 7919) % 1000);
            addBillRow(billDb(), BillRow{.startTime = start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                         .total = double(i)});
        }
        QVERIFY(billDb().commit());
        QVector<QPair<QString, qint64>> expected;
        QSqlQuery all(billDb());
        // The expected order is read from the table itself, by start time with ID breaking ties.
        QVERIFY(all.exec(QStringLiteral("SELECT StartTime, ID FROM Bill ORDER BY StartTime, ID")));
        while (all.next())
            expected.append({all.value(0).toString(), all.value(1).toLongLong()});

        const SqlCondition condition =
            BuildTicketFilter(filterOf(NumberTarget::NoLimit, "", Settlement::All, AllClasses));
        TicketResultModel model;
        // The model is given the total count up front, so rowCount is known before any page is
        // read.
        model.showResult(billDb(), condition, count);
        QCOMPARE(model.rowCount(), count);
        QCOMPARE(model.keptPages(), 0);
        // Reads column 6 as the start time and column 0 as the ID, matching the expected pairs.
        const auto rowAt = [&](int row) {
            return qMakePair(model.index(row, 6).data().toString(), model.index(row, 0).data().toLongLong());
        };
        QCOMPARE(rowAt(0), expected[0]);
        QCOMPARE(model.keptPages(), 1);
        // Reading row 0, the last row and a row on the fourth page loads three different pages.
        QCOMPARE(rowAt(count - 1), expected[count - 1]); // a jump to the end
        QCOMPARE(rowAt(3 * TicketResultModel::PageRows + 5), expected[3 * TicketResultModel::PageRows + 5]);
        QCOMPARE(model.keptPages(), 3);
        for (int row = 0; row < count; ++row)
            QCOMPARE(rowAt(row), expected[row]);
        // Row 0 is white and row 1 light blue.
        QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
        QCOMPARE(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(221, 235, 247));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

private:
    // Owns the temporary installation for one test run; cleanup resets it.
    std::unique_ptr<test::TempInstallation> installation_;
};

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(TicketQueryTest)
#include "tst_TicketQuery.moc"
