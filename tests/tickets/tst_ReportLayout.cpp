/*
 * Checks the text helpers and the PDF layout of table reports. YuanText, TimeLimitText,
 * PrintDateText and pageNumberText are compared against fixed strings. paintReport is run into a
 * QPdfWriter, and the file is read back as text through the external pdftotext tool. sampleReport
 * builds a three-column report with one numbered row per index; the layout tests look at each page
 * for the header pieces and at all pages joined for the rows in order. If pdftotext cannot start
 * or does not finish within 30 seconds, pdfPages returns no pages and the page-count checks fail.
 */
#include "tickets/ReportFormat.h"
#include "tickets/TableReport.h"
#include "tickets/TicketFilter.h"
#include "tickets/TicketTexts.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace pabx;

namespace {

// The text of a PDF file as pdftotext reads it, page by page (pages end with a form feed).
QStringList pdfPages(const QString& path) {
    // pdftotext gets '-' as its output file, so the page text comes on standard output instead of
    // into a file.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A timeout or a failed start yields an empty list, which the callers' page-count checks then
    // reject.
    if (!process.waitForFinished(30000))
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The piece after the last form feed holds at most whitespace and is dropped so that size()
    // counts real pages: a two-page document splits into three pieces and leaves two.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Row r gets caller 80 followed by r padded to two digits (row 7 gives 8007, row 150 gives 80150)
// and a charge of r times 1000.5 through YuanText, so row 1 shows ￥1,000.50 and every row's charge
// text differs from the others.
TableReport sampleReport(int rows) {
    TableReport report;
    report.title = TicketText::TicketReportTitle;
    report.columns = {{QStringLiteral("流水号"), 1, Qt::AlignCenter},
                      {QStringLiteral("主叫号码"), 1, Qt::AlignCenter},
                      {QStringLiteral("话费"), 1, Qt::AlignRight}};
    report.timeLimit = TicketText::NoTimeLimit;
    report.printDate = PrintDateText(QDate(2024, 3, 5));
    for (int r = 1; r <= rows; ++r)
        report.rows.append({QString::number(r), QStringLiteral("80%1").arg(r, 2, 10, QLatin1Char('0')),
                            YuanText(r * 1000.5)});
    return report;
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs an amount with its expected text: two decimals, commas every three digits,
    // the yuan sign, and a minus placed before the sign. 1234567.891 shows that only two decimals
    // are kept.
    void formatsMoneyWithYuanSign_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "￥0.00";
        QTest::newRow("cents") << 12.05 << "￥12.05";
        QTest::newRow("thousands") << 1234.5 << "￥1,234.50";
        QTest::newRow("millions") << 1234567.891 << "￥1,234,567.89";
        QTest::newRow("exactly a thousand") << 1000.0 << "￥1,000.00";
        QTest::newRow("negative") << -1234.5 << "-￥1,234.50";
    }
    void formatsMoneyWithYuanSign() {
        QFETCH(double, amount);
        // QTEST compares the result with the column named text of the current data row.
        QTEST(YuanText(amount), "text");
    }

    // A default filter has timeLimit off and gives the no-limit text. With timeLimit set, both
    // ends appear as year/month/day and 24-hour time joined by an arrow, while the print date is
    // laid out month-day-year.
    void describesTimeLimitAndPrintDate() {
        TicketFilter filter;
        QCOMPARE(TimeLimitText(filter), QStringLiteral("(不限时段）"));
        filter.timeLimit = true;
        filter.startDate = QDate(2024, 3, 1);
        filter.startTime = QTime(8, 0, 0);
        filter.endDate = QDate(2024, 3, 31);
        filter.endTime = QTime(18, 0, 0);
        QCOMPARE(TimeLimitText(filter),
                 QStringLiteral("查询时段:2024/03/01 08:00:00 -> 2024/03/31 18:00:00"));
        QCOMPARE(PrintDateText(QDate(2024, 3, 5)), QStringLiteral("打印日期:03-05-2024"));
    }

    // The total number of pages comes first and the current page second.
    void numbersPages() { QCOMPARE(pageNumberText(12, 3), QStringLiteral("共12页 第3页")); }

    // A report of several pages rendered to PDF: every page carries the title, the labels, the
    // time range, the print date and its number; every row is printed once, in order.
    void rendersEveryPageWithItsHeader() {
        // The temporary directory and everything in it are removed when the test returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        // 150 rows are expected to need more than one A4 page; the check on the page count below
        // makes sure of it.
        const TableReport report = sampleReport(150);
        {
            // The writer lives in its own block, so it is destroyed and the PDF completed before
            // pdftotext reads the file.
            QPdfWriter pdf(path);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            paintReport(report, pdf);
        }
        const QStringList pages = pdfPages(path);
        // On failure the message shows how many pages were actually found.
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QString rows;
        for (int p = 0; p < pages.size(); ++p) {
            const QString& page = pages[p];
            // Page p of n must hold the title, the three column labels, the time range, the print
            // date and pageNumberText(n, p); for example, page 2 of 3 looks for pageNumberText(3,
            // 2).
            for (const QString& text :
                 {report.title, QStringLiteral("流水号"), QStringLiteral("主叫号码"), QStringLiteral("话费"),
                  report.timeLimit, report.printDate, pageNumberText(int(pages.size()), p + 1)})
                QVERIFY2(page.contains(text),
                         qPrintable(QStringLiteral("page %1 lacks %2").arg(p + 1).arg(text)));
            // Pages are joined in order so the row search below can run across page breaks.
            rows += page;
        }
        // Each charge is searched from where the previous one was found, so a missing row or one
        // printed before its predecessor makes indexOf return -1.
        int at = 0;
        for (const QStringList& row : report.rows) {
            at = int(rows.indexOf(row[2], at));
            QVERIFY2(at >= 0, qPrintable(row[2]));
        }
    }

    // A report without rows still paints exactly one page, numbered one of one.
    void rendersEmptyReportAsOnePage() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.pdf"));
        {
            QPdfWriter pdf(path);
            paintReport(sampleReport(0), pdf);
        }
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(pageNumberText(1, 1)));
    }
};

QTEST_MAIN(ReportLayoutTest)
#include "tst_ReportLayout.moc"
