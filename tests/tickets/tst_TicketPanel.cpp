/*
 * Drives TicketPanel as the operator would, with its dialogs and outputs captured. A
 * ScriptedPrompter records message boxes and answers them from a queue, setReportViewer collects
 * reports into shown_, and setSaveFileChooser records the proposed name and returns chosenFile_.
 * Before each test, init builds a fresh installation, a fake clock, the prompter and the panel,
 * and cleanup destroys them in reverse order. Most tests add the sample tickets, set the filter
 * controls and call queryTickets. They then check the summary label, the result model, the
 * statistics grids, CSV and PDF output, or how settle and delete change Bill.
 */
#include "BillRows.h"
#include "core/AppState.h"
#include "core/Databases.h"
#include "core/Gbk.h"
#include "support/FakeClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"
#include "support/TestFiles.h"
#include "tickets/CsvExport.h"
#include "tickets/StatisticsTab.h"
#include "tickets/TableReport.h"
#include "tickets/TicketFilterControls.h"
#include "tickets/TicketPanel.h"
#include "tickets/TicketResultModel.h"
#include "tickets/TicketTexts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolTip>
#include <QtTest>

using namespace pabx;
using test::addBillRow;
using test::BillRow;

namespace {

// One call of the report viewer: the caption and the report it was given.
struct ShownReport {
    QString caption;
    TableReport report;
};

// Three unsettled tickets of 8001 and one of 8002 on 10 March, one settled ticket of 8001.
void addSampleTickets() {
    // 8001's unsettled charges sum to 12.05 + 1.1 + 0.1 = 13.25 over 3600 + 65 + 5 = 3670 s
    // (01:01:10). With 8002's 23.0 over 600 s, the four unsettled tickets come to 36.25 over 4270
    // s (01:11:10).
    addBillRow(billDb(), BillRow{.caller = "8001",
                                 .recver = "01065529988",
                                 .startTime = "2024-03-10 09:00:00",
                                 .ticketClass = 1,
                                 .timeLen = 3600,
                                 .total = 12.05});
    addBillRow(billDb(), BillRow{.caller = "8001",
                                 .recver = "13912345678",
                                 .startTime = "2024-03-10 10:00:00",
                                 .ticketClass = 3,
                                 .timeLen = 65,
                                 .total = 1.1});
    addBillRow(billDb(), BillRow{.caller = "8001",
                                 .recver = "88889999",
                                 .startTime = "2024-03-10 11:00:00",
                                 .ticketClass = 5,
                                 .timeLen = 5,
                                 .total = 0.1});
    addBillRow(billDb(), BillRow{.caller = "8002",
                                 .recver = "0085212345678",
                                 .startTime = "2024-03-10 12:00:00",
                                 .ticketClass = 0,
                                 .timeLen = 600,
                                 .total = 23.0});
    addBillRow(billDb(),
               BillRow{.caller = "8001", .startTime = "2024-03-09 12:00:00", .total = 5.0, .paid = true});
}

// Missing cells read as empty strings, so rows compare whole, including the empty last column.
QStringList gridRow(const QTableWidget* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells.append(grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return cells;
}

QString csvText(const QString& path) {
    // The CSV files are GBK-encoded, so they are decoded before being compared.
    return fromGbk(test::readFile(path));
}

QStringList pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    // SkipEmptyParts drops the empty piece after the final form feed, so size() counts pages.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

} // namespace

class TicketPanelTest : public QObject {
    Q_OBJECT
private slots:
    // The clock is set before the panel is built, so the panel's initial dates come from the fake
    // time.
    void init() {
        installation_ = std::make_unique<test::TempInstallation>();
        QVERIFY2(installation_->ok(), qPrintable(installation_->error()));
        clock_ = std::make_unique<test::ScopedFakeClock>();
        (*clock_)->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        prompter_ = std::make_unique<test::ScriptedPrompter>();
        panel_ = std::make_unique<TicketPanel>();
        // The viewer and the file chooser are replaced so that no window opens. The chooser hands
        // back whatever the test put in chosenFile_.
        panel_->setReportViewer([this](const QString& caption, const TableReport& report) {
            shown_.append({caption, report});
        });
        panel_->setSaveFileChooser([this](const QString& proposed) {
            proposedNames_.append(proposed);
            return chosenFile_;
        });
        // These members live in the test object and would carry over from the previous test if not
        // cleared here.
        shown_.clear();
        proposedNames_.clear();
        chosenFile_.clear();
    }
    void cleanup() {
        // The panel goes first, then the objects made before it, in reverse order of init.
        panel_.reset();
        prompter_.reset();
        clock_.reset();
        installation_.reset();
    }

    // Expected defaults: calling number 8000, no time limit with the pickers disabled, today's
    // date, the whole day from 00:00:00 to 23:59:59, every ticket type and unsettled tickets only.
    // No query has run, so QueryCurrent is false and output is off, while settle and delete stay
    // available.
    void startsInItsInitialState() {
        TicketFilterControls* f = panel_->filterControls();
        QVERIFY(f->optCalling->isChecked());
        QCOMPARE(f->txtQueryValue->text(), QStringLiteral("8000"));
        QVERIFY(!f->chkTimeLimit->isChecked());
        QVERIFY(!f->dtpStartDate->isEnabled() && !f->dtpEndTime->isEnabled());
        QCOMPARE(f->dtpStartDate->date(), QDate(2024, 3, 5));
        QCOMPARE(f->dtpStartDate->displayFormat(), QStringLiteral("yyyy'年'M'月'd'日'"));
        QCOMPARE(f->dtpStartDate->text(), QStringLiteral("2024年3月5日"));
        QCOMPARE(f->dtpStartTime->time(), QTime(0, 0, 0));
        QCOMPARE(f->dtpEndTime->time(), QTime(23, 59, 59));
        for (QCheckBox* box : f->chkTicketType)
            QVERIFY(box->isChecked());
        QCOMPARE(f->chkTicketType[4]->text(), QStringLiteral("本地网电话"));
        QVERIFY(f->optNoSettleTicket->isChecked());
        QCOMPARE(panel_->lblSummary->text(), QStringLiteral("话单合计:0条    话费合计:0元"));
        QCOMPARE(panel_->TabTicket->tabText(0), QStringLiteral("详细话单"));
        QCOMPARE(panel_->TabTicket->tabText(1), QStringLiteral("话单统计"));
        QVERIFY(!appState().QueryCurrent);
        QVERIFY(!outputButtonsEnabled());
        QVERIFY(panel_->btnSettleTicket->isEnabled() && panel_->btnDeleteTicket->isEnabled());
    }

    void timeLimitEnablesItsPickersAndDatesFollowTheCommand() {
        TicketFilterControls* f = panel_->filterControls();
        f->chkTimeLimit->setChecked(true);
        QVERIFY(f->dtpStartDate->isEnabled() && f->dtpStartTime->isEnabled() && f->dtpEndDate->isEnabled() &&
                f->dtpEndTime->isEnabled());
        f->dtpStartDate->setDate(QDate(2023, 1, 1));
        (*clock_)->setDateTime(QDateTime(QDate(2024, 4, 1), QTime(8, 0)));
        panel_->setDatesToToday();
        QCOMPARE(f->dtpStartDate->date(), QDate(2024, 4, 1));
        QCOMPARE(f->dtpEndDate->date(), QDate(2024, 4, 1));
    }

    void queryShowsCountAndMoney() {
        addSampleTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8001"));
        // Only 8001's three unsettled tickets match; the settled one is excluded by the default,
        // so the total is 13.25, not 18.25.
        panel_->queryTickets();
        QCOMPARE(panel_->lblSummary->text(), QStringLiteral("话单合计：3条    话费合计：13.25元"));
        QCOMPARE(panel_->resultModel->rowCount(), 3);
        // Column 5 holds the class text, column 7 the duration (3600 s as 01:00:00) and column 9
        // the charge with two decimals.
        QCOMPARE(panel_->resultModel->index(0, 5).data().toString(), QStringLiteral("国内长途"));
        QCOMPARE(panel_->resultModel->index(0, 7).data().toString(), QStringLiteral("01:00:00"));
        QCOMPARE(panel_->resultModel->index(0, 9).data().toString(), QStringLiteral("12.05"));
        // The first row becomes current, at column 1.
        QCOMPARE(panel_->msgTicket->currentIndex(), panel_->resultModel->index(0, 1));
        QVERIFY(appState().QueryCurrent);
        QVERIFY(outputButtonsEnabled());
    }

    void queryWithoutTicketsSaysSoAndDisablesOutput() {
        addSampleTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8001"));
        panel_->queryTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("9999"));
        // A query that finds nothing still makes the query current, but output turns off because
        // there is nothing to print or export.
        panel_->queryTickets();
        QCOMPARE(panel_->lblSummary->text(), QStringLiteral("话单合计：0条    话费合计0.00元"));
        QCOMPARE(panel_->resultModel->rowCount(), 0);
        QVERIFY(appState().QueryCurrent);
        QVERIFY(!outputButtonsEnabled());
    }

    void anyFilterChangeAsksForANewQuery_data() {
        // Seven rows, one for each filter control changed in the switch below.
        QTest::addColumn<int>("control");
        for (int control = 0; control < 7; ++control)
            QTest::newRow(qPrintable(QString::number(control))) << control;
    }
    void anyFilterChangeAsksForANewQuery() {
        addSampleTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8001"));
        panel_->queryTickets();
        QVERIFY(outputButtonsEnabled());
        QFETCH(int, control);
        TicketFilterControls* f = panel_->filterControls();
        switch (control) {
        case 0:
            f->txtQueryValue->setText(QStringLiteral("8002"));
            break;
        case 1:
            f->optCalled->setChecked(true);
            break;
        case 2:
            f->chkTimeLimit->setChecked(true);
            break;
        case 3:
            f->dtpEndDate->setDate(QDate(2024, 3, 31));
            break;
        case 4:
            f->dtpStartTime->setTime(QTime(8, 0));
            break;
        case 5:
            f->chkTicketType[7]->setChecked(false);
            break;
        case 6:
            f->optAllFeetab->setChecked(true);
            break;
        }
        // Any change marks the last query stale and disables output. Switching to the statistics
        // tab then asks for a new query with an information message.
        QVERIFY(!appState().QueryCurrent);
        QVERIFY(!outputButtonsEnabled());
        panel_->TabTicket->setCurrentIndex(1);
        QCOMPARE(prompter_->texts(), QStringList{TicketText::QueryFirst});
        QCOMPARE(prompter_->messages.last().icon, MsgIcon::Information);
    }

    void settleAsksThenMarksTheQueriedTickets() {
        addSampleTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8001"));
        panel_->queryTickets();
        // Cancel is queued for the first settle only, which must leave the result untouched. The
        // second settle runs with no scripted answer and is expected to go ahead.
        prompter_->answers.enqueue(MsgAnswer::Cancel);
        panel_->settleTickets();
        QCOMPARE(prompter_->messages.last().title, QStringLiteral("话单结算"));
        QCOMPARE(prompter_->messages.last().text, TicketText::SettleQuestion);
        QCOMPARE(prompter_->messages.last().icon, MsgIcon::Question);
        QCOMPARE(prompter_->messages.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(prompter_->messages.last().defaultButton, MsgDefault::Harmless);
        QCOMPARE(panel_->resultModel->rowCount(), 3);

        // A ticket arriving after the query is not settled unseen.
        addBillRow(billDb(), BillRow{.caller = "8001", .startTime = "2024-03-10 13:00:00"});
        // Only the three queried tickets are settled, so the ticket added afterwards stays open.
        // The summary still shows the three, and a new query finds only the late one at the
        // builder's default charge.
        panel_->settleTickets();
        QCOMPARE(panel_->resultModel->rowCount(), 0);
        QCOMPARE(panel_->lblSummary->text(), QStringLiteral("话单合计：3条    话费合计：13.25元"));
        panel_->queryTickets();
        QCOMPARE(panel_->lblSummary->text(), QStringLiteral("话单合计：1条    话费合计：1.50元"));
    }

    void settleWithoutQueryUsesTheFilterAsItStands() {
        addSampleTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8002"));
        // No Cancel is queued and no query has run. Switching to settled tickets then finds 8002's
        // one ticket, so the settle used the filter as set.
        panel_->settleTickets();
        panel_->filterControls()->optSettleTicket->setChecked(true);
        panel_->queryTickets();
        QCOMPARE(panel_->resultModel->rowCount(), 1);
    }

    void deleteAsksThenRemovesTheTickets() {
        addSampleTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8001"));
        prompter_->answers.enqueue(MsgAnswer::Cancel);
        // Delete works from the filter controls without a query, and the Cancel answer leaves all
        // five rows.
        panel_->deleteTickets();
        QCOMPARE(prompter_->messages.last().title, QStringLiteral("话单删除"));
        QCOMPARE(prompter_->messages.last().text, QStringLiteral("确认删除话单吗？"));
        QCOMPARE(prompter_->messages.last().defaultButton, MsgDefault::Harmless);
        QCOMPARE(test::countRows(billDb(), QStringLiteral("Bill")), 5);
        // 8001's three unsettled tickets go, and the settled 8001 ticket and 8002's ticket remain.
        panel_->deleteTickets();
        QCOMPARE(test::countRows(billDb(), QStringLiteral("Bill")), 2); // the settled one stays
    }

    void statisticsTotalEqualsTheSummaryLine() {
        addSampleTickets();
        // optNoLimit drops the number condition, so all four unsettled tickets are counted.
        panel_->filterControls()->optNoLimit->setChecked(true);
        panel_->TabTicket->setCurrentIndex(1); // before a query: asks for one
        QCOMPARE(prompter_->texts(), QStringList{TicketText::QueryFirst});
        panel_->queryTickets(); // the statistics tab is selected: they follow the query
        QCOMPARE(panel_->lblSummary->text(), QStringLiteral("话单合计：4条    话费合计：36.25元"));
        StatisticsTab* s = panel_->statistics;
        QCOMPARE(s->msgCallerSummary->rowCount(), 2);
        // A caller row holds count, total duration and money: 8001's 3670 s shows as 01:01:10.
        QCOMPARE(gridRow(s->msgCallerSummary, 0), (QStringList{"8001", "3", "01:01:10", "13.25", ""}));
        QCOMPARE(gridRow(s->msgCallerSummary, 1), (QStringList{"8002", "1", "00:10:00", "23.00", ""}));
        QTableWidget* classes = s->msgSummary[0];
        // The sample uses four classes (0, 1, 3 and 5), one row each, with the total row last.
        QCOMPARE(classes->rowCount(), 5);
        QCOMPARE(gridRow(classes, 0), (QStringList{"国际长途", "1", "00:10:00", "23.00", ""}));
        QCOMPARE(gridRow(classes, 4), (QStringList{"总计", "4", "01:11:10", "36.25", ""}));
        // The total row is painted in the tooltip base colour, and a class row (row 1 checked) in
        // light blue RGB 221, 235, 247.
        for (int c = 0; c < 5; ++c)
            QCOMPARE(classes->item(4, c)->background().color(),
                     QToolTip::palette().color(QPalette::ToolTipBase));
        QCOMPARE(classes->item(1, 1)->background().color(), QColor(221, 235, 247));
        // The per-caller class grid stays empty until a caller is chosen, and no summary is still
        // being computed.
        QCOMPARE(s->msgSummary[1]->rowCount(), 0);
        QVERIFY(!s->summaryBusy());

        // Choosing any cell of 8002's row moves the current cell to column 0 and fills
        // msgSummary[1] with its one class plus the total.
        s->msgCallerSummary->setCurrentCell(1, 2); // moves to column 0 and shows 8002's classes
        QCOMPARE(s->msgCallerSummary->currentColumn(), 0);
        QCOMPARE(s->msgSummary[1]->rowCount(), 2);
        QCOMPARE(gridRow(s->msgSummary[1], 1), (QStringList{"总计", "1", "00:10:00", "23.00", ""}));
    }

    void statisticsOfAnEmptyQueryAreEmpty() {
        addSampleTickets();
        panel_->filterControls()->optNoLimit->setChecked(true);
        panel_->queryTickets();
        // With the statistics tab showing, each query refreshes the grids, so an empty result
        // clears all three instead of keeping the last ones.
        panel_->TabTicket->setCurrentIndex(1);
        QCOMPARE(panel_->statistics->msgCallerSummary->rowCount(), 2);
        panel_->filterControls()->optCalling->setChecked(true);
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("7777"));
        panel_->queryTickets();
        QCOMPARE(panel_->statistics->msgCallerSummary->rowCount(), 0);
        QCOMPARE(panel_->statistics->msgSummary[0]->rowCount(), 0);
        QCOMPARE(panel_->statistics->msgSummary[1]->rowCount(), 0);
    }

    // Every ticket of the result is exported, not only the rows read for the screen.
    void exportsEveryTicketOfTheResult() {
        QVERIFY(billDb().transaction());
        // Three pages' worth of rows are added in one transaction. The model keeps at most one
        // page after the query, so the export cannot come from the model's rows alone.
        const int count = 3 * TicketResultModel::PageRows;
        for (int i = 0; i < count; ++i)
            addBillRow(billDb(), BillRow{.recver = "00123", .total = 1.0, .destination = "北京"});
        QVERIFY(billDb().commit());
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8001"));
        panel_->queryTickets();
        QVERIFY(panel_->resultModel->keptPages() <= 1);
        QTemporaryDir dir;
        chosenFile_ = dir.filePath(QStringLiteral("tickets.csv"));
        panel_->exportTicketList();
        // The proposed name is the fake date, month-day-year, followed by a fixed suffix.
        QCOMPARE(proposedNames_, QStringList{QStringLiteral("03-05-2024导出话单")});
        const QStringList lines = csvText(chosenFile_).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), count + 2); // header, the tickets and nothing after the last CR LF
        // The called column starts with an apostrophe in the header and in every row, and every
        // line ends with a comma.
        QCOMPARE(lines.first(),
                 QStringLiteral("流水号,主叫,帐号,'被叫,被叫地址,类型,通话时间,时长,费率,话费,"));
        // The builder's default duration shows as 00:01:00 and the rate as 0.50.
        QCOMPARE(lines[1],
                 QStringLiteral("1,8001,,'00123,北京,国内长途,2024-03-10 12:00:00,00:01:00,0.50,1.00,"));
        QVERIFY(lines.last().isEmpty());
        QVERIFY(prompter_->messages.isEmpty());
    }

    void exportOfAHeaderOnlyGridWritesTheHeaderLine() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.csv"));
        // Bill is empty in this test and the condition selects class 10, yet the file still gets
        // the GBK header line and its CR LF.
        const SqlCondition nothing{QStringLiteral(" ( TShCls=? )"), {10}};
        QCOMPARE(exportTicketList(path, billDb(), nothing), ExportResult::Written);
        QCOMPARE(test::readFile(path),
                 toGbk(QStringLiteral("流水号,主叫,帐号,'被叫,被叫地址,类型,通话时间,时长,费率,话费,\r\n")));
    }

    void exportsTheCallerTotals() {
        addSampleTickets();
        panel_->filterControls()->optNoLimit->setChecked(true);
        panel_->queryTickets();
        panel_->TabTicket->setCurrentIndex(1);
        QTemporaryDir dir;
        chosenFile_ = dir.filePath(QStringLiteral("totals.csv"));
        panel_->exportSummary();
        QCOMPARE(proposedNames_, QStringList{QStringLiteral("03-05-2024导出话单统计")});
        // One line per caller follows the header, and every line ends with two empty fields.
        QCOMPARE(csvText(chosenFile_), QStringLiteral("主叫,话单条数,合计时长,合计金额,,\r\n"
                                                      "8001,3,01:01:10,13.25,,\r\n"
                                                      "8002,1,00:10:00,23.00,,\r\n"));
    }

    void exportToAFileThatCannotBeWrittenSaysSo() {
        addSampleTickets();
        panel_->filterControls()->txtQueryValue->setText(QStringLiteral("8001"));
        panel_->queryTickets();
        // A file in a folder that does not exist cannot be opened, and the panel reports this in a
        // message.
        chosenFile_ = QStringLiteral("/nonexistent-folder/tickets.csv");
        panel_->exportTicketList();
        QCOMPARE(prompter_->texts(), QStringList{QStringLiteral("文件已打开，不能保存！")});
        prompter_->messages.clear();
        chosenFile_.clear(); // the operator cancels the dialog: nothing happens
        panel_->exportTicketList();
        QVERIFY(prompter_->messages.isEmpty());
    }

    // The ticket list report, read through the report connection and saved as PDF, holds its
    // labels, the time range, the print date, the page numbering and the rows.
    void printsTheTicketList() {
        addSampleTickets();
        TicketFilterControls* f = panel_->filterControls();
        f->txtQueryValue->setText(QStringLiteral("8001"));
        // The time limit uses the picker's default times 00:00:00 and 23:59:59, which appear in
        // the report's time range text.
        f->chkTimeLimit->setChecked(true);
        f->dtpStartDate->setDate(QDate(2024, 3, 1));
        f->dtpEndDate->setDate(QDate(2024, 3, 31));
        panel_->queryTickets();
        panel_->printTicketList();
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0].caption, QStringLiteral("话单打印"));
        const TableReport& report = shown_[0].report;
        QCOMPARE(report.rows.size(), 3);
        // A report row holds serial, caller, called number, destination, start, duration and the
        // charge with the yuan sign.
        QCOMPARE(report.rows[0], (QStringList{"1", "8001", "01065529988", "北京", "2024-03-10 09:00:00",
                                              "01:00:00", "￥12.05"}));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tickets.pdf"));
        {
            QPdfWriter pdf(path);
            paintReport(report, pdf);
        }
        const QStringList pages = pdfText(path);
        // Three rows fit on a single page.
        QCOMPARE(pages.size(), 1);
        for (const char* text :
             {"详细话单表", "流水号", "主叫号码", "被叫号码", "被叫地名", "始话时间", "通话时长", "话费",
              "查询时段:2024/03/01 00:00:00 -> 2024/03/31 23:59:59", "打印日期:03-05-2024", "共1页 第1页",
              "13912345678", "2024-03-10 11:00:00", "￥1.10"})
            QVERIFY2(pages[0].contains(QString::fromUtf8(text)), text);
    }

    void printsTheTotalsThroughThePrintTable() {
        addSampleTickets();
        QVERIFY(QSqlQuery(billDb()).exec(QStringLiteral("DROP TABLE Print"))); // created again when missing
        panel_->filterControls()->optNoLimit->setChecked(true);
        panel_->queryTickets();
        panel_->printSummary();
        QVERIFY2(prompter_->messages.isEmpty(), qPrintable(prompter_->lastText()));
        QCOMPARE(shown_.size(), 1);
        QCOMPARE(shown_[0].caption, QStringLiteral("话单统计打印"));
        QCOMPARE(shown_[0].report.title, QStringLiteral("分机话费汇总表"));
        QCOMPARE(shown_[0].report.timeLimit, QStringLiteral("(不限时段）"));
        QCOMPARE(shown_[0].report.rows, (QVector<QStringList>{{"8001", "3", "01:01:10", "￥13.25"},
                                                              {"8002", "1", "00:10:00", "￥23.00"}}));
        // The Print table, made again by printSummary, ends with one row per caller shown in the
        // report.
        QCOMPARE(test::countRows(billDb(), QStringLiteral("Print")), 2);
    }

    void callerTooLongForThePrintTableStopsThePrint() {
        // A nine-digit caller does not fit the caller field of the Print table, and the resulting
        // error stops the report before the viewer is called.
        addBillRow(billDb(), BillRow{.caller = "800100001"});
        panel_->filterControls()->optNoLimit->setChecked(true);
        panel_->queryTickets();
        panel_->printSummary();
        QCOMPARE(shown_.size(), 0);
        QCOMPARE(prompter_->texts(),
                 QStringList{QStringLiteral("错误描述：%1\n错误代码：3163").arg(TicketText::FieldTooSmall)});
        QCOMPARE(prompter_->messages.last().buttons, MsgButtons::Ok);
    }

private:
    // Returns true only when all four buttons are enabled. A mix logs a warning and counts as not
    // enabled, so a test expecting either state notices it.
    bool outputButtonsEnabled() const {
        const bool print = panel_->btnPrintTicket->isEnabled();
        const bool all = print && panel_->btnTicketExportExcelFile->isEnabled() &&
                         panel_->statistics->btnPrintSummary->isEnabled() &&
                         panel_->statistics->btnTicketSummaryExportExcelFile->isEnabled();
        const bool none = !print && !panel_->btnTicketExportExcelFile->isEnabled() &&
                          !panel_->statistics->btnPrintSummary->isEnabled() &&
                          !panel_->statistics->btnTicketSummaryExportExcelFile->isEnabled();
        if (!all && !none)
            qWarning("the four print and export buttons disagree");
        return all;
    }

    // Held through unique_ptr so that init and cleanup can build and destroy them for each test in
    // a fixed order.
    std::unique_ptr<test::TempInstallation> installation_;
    std::unique_ptr<test::ScopedFakeClock> clock_;
    std::unique_ptr<test::ScriptedPrompter> prompter_;
    std::unique_ptr<TicketPanel> panel_;
    QList<ShownReport> shown_;
    QStringList proposedNames_;
    QString chosenFile_;
};

QTEST_MAIN(TicketPanelTest)
#include "tst_TicketPanel.moc"
