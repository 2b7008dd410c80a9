/*
 * Assembles the ticket panel: a filter column with query, settle and delete buttons and a summary
 * label, beside tabs holding the ticket list and the statistics. A query fixes a condition capped
 * at the newest stored ticket, keeps it in queried_ and sets appState().QueryCurrent. Statistics,
 * printing and exporting all work on that kept condition. Any filter change clears QueryCurrent
 * and disables the output buttons until the next query. Settling and deleting use the kept
 * condition while it is current, and otherwise the filter as it stands now. Choosing a save file
 * and showing a report go through replaceable function members.
 */
#include "tickets/TicketPanel.h"

#include "core/AppState.h"
#include "core/Clock.h"
#include "core/Databases.h"
#include "core/ProgramDirectory.h"
#include "core/Prompter.h"
#include "core/StatusNotice.h"
#include "link/Twips.h"
#include "tickets/CsvExport.h"
#include "tickets/GridLook.h"
#include "tickets/ReportFormat.h"
#include "tickets/StatisticsTab.h"
#include "tickets/TableReport.h"
#include "tickets/TicketFilterControls.h"
#include "tickets/TicketReports.h"
#include "tickets/TicketResultModel.h"
#include "tickets/TicketSql.h"
#include "tickets/TicketTexts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSqlError>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pabx {

namespace {

// The filter column's fixed width in twips, converted to pixels for the panel's screen.
constexpr int FilterColumnTwips = 4500;
// The statistics tab is the second one the constructor adds.
constexpr int StatisticsTabIndex = 1;

// The hourglass pointer while a command works.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { restore(); }
    // The override cursor is restored at most once. Calling restore() before a message box
    // therefore leaves the destructor nothing to undo, and the box is not shown with the
    // hourglass.
    void restore() {
        if (active_)
            QApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

QString askSaveFile(QWidget* parent, const QString& proposedName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(TicketText::ExportFilter);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The program directory is proposed only when it is known; otherwise the dialog keeps its own
    // start folder.
    if (!programDirectory().isEmpty())
        dialog.setDirectory(programDirectory());
    dialog.selectFile(proposedName);
    // A cancelled dialog, or one with no selection, gives an empty path, and both export commands
    // then do nothing.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

QString summaryText(const TicketSummary& summary) {
    // No tickets gives the empty-summary text rather than a count of 0 with a zero total.
    return summary.count == 0
               ? TicketText::EmptySummary
               : TicketText::SummaryTemplate.arg(summary.count).arg(FormatMoney(summary.total));
}

QDate today() {
    return clock().currentDateTime().date();
}

void showReportError(const ReportError& error) {
    showMessage(error.text());
}

} // namespace

void previewReport(QWidget* parent, const QString& caption, const TableReport& report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(caption);
    // The lambda holds report by reference. This is sound because exec() below blocks until the
    // dialog closes, before report can go away.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter* target) { paintReport(report, *target); });
    // Large enough to read a page: most of the screen, the page fitted to the width.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        dialog.resize(room.width() * 4 / 5, room.height() * 9 / 10);
    }
    // The preview widget is found among the dialog's children so the page can be fitted to the
    // width before the dialog opens.
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
        preview->fitToWidth();
    dialog.exec();
}

TicketPanel::TicketPanel(QWidget* parent) : QWidget(parent) {
    // Both steps are function members, so they can be replaced without showing a file dialog or a
    // preview.
    chooseSaveFile_ = [this](const QString& name) {
        return askSaveFile(this, name);
    };
    showReport_ = [this](const QString& caption, const TableReport& report) {
        previewReport(this, caption, report);
    };

    TabTicket = new QTabWidget;
    TabTicket->addTab(buildDetailsTab(), TicketText::DetailsTab);
    // statistics must exist before the connections and enableOutputButtons below, since both use
    // its buttons.
    statistics = new StatisticsTab;
    TabTicket->addTab(statistics, TicketText::StatisticsTab);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildFilterColumn());
    layout->addWidget(TabTicket, 1);

    connect(filter_, &TicketFilterControls::changed, this, &TicketPanel::filterChanged);
    connect(btnQueryTicket, &QPushButton::clicked, this, &TicketPanel::queryTickets);
    connect(btnSettleTicket, &QPushButton::clicked, this, &TicketPanel::settleTickets);
    connect(btnDeleteTicket, &QPushButton::clicked, this, &TicketPanel::deleteTickets);
    connect(btnPrintTicket, &QPushButton::clicked, this, &TicketPanel::printTicketList);
    connect(btnTicketExportExcelFile, &QPushButton::clicked, this, &TicketPanel::exportTicketList);
    connect(statistics->btnPrintSummary, &QPushButton::clicked, this, &TicketPanel::printSummary);
    connect(statistics->btnTicketSummaryExportExcelFile, &QPushButton::clicked, this,
            &TicketPanel::exportSummary);
    connect(statistics, &StatisticsTab::callerCellChanged, this, &TicketPanel::selectCaller);
    connect(TabTicket, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == StatisticsTabIndex)
            showStatistics();
    });

    // A new panel has no current query, so the output buttons start disabled and settle or delete
    // fall back to the current filter.
    appState().QueryCurrent = false;
    enableOutputButtons(false);
}

TicketPanel::~TicketPanel() = default;

QWidget* TicketPanel::buildFilterColumn() {
    auto* column = new QWidget;
    column->setFixedWidth(twipsToPixelsX(FilterColumnTwips, this));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    filter_ = new TicketFilterControls;
    layout->addWidget(filter_);

    auto* buttons = new QHBoxLayout;
    btnQueryTicket = new QPushButton(TicketText::QueryButton);
    btnSettleTicket = new QPushButton(TicketText::SettleButton);
    btnDeleteTicket = new QPushButton(TicketText::DeleteButton);
    for (QPushButton* button : {btnQueryTicket, btnSettleTicket, btnDeleteTicket})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    auto* summaryGroup = new QGroupBox(TicketText::SummaryGroup);
    auto* summaryLayout = new QVBoxLayout(summaryGroup);
    lblSummary = new QLabel(TicketText::InitialSummary);
    lblSummary->setWordWrap(true);
    summaryLayout->addWidget(lblSummary);
    layout->addWidget(summaryGroup);
    layout->addStretch();
    return column;
}

QWidget* TicketPanel::buildDetailsTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // The model is owned by the panel; queryTickets fills it, and settle and delete clear it.
    resultModel = new TicketResultModel(this);
    msgTicket = new QTableView;
    msgTicket->setModel(resultModel);
    msgTicket->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgTicket->setSelectionBehavior(QAbstractItemView::SelectRows);
    useCompactRows(msgTicket);
    for (int c = 0; c < TicketColumn::Count; ++c) {
        // A column whose width is given as 0 keeps the view's default width.
        if (const int twips = TicketResultModel::columnTwips(c))
            msgTicket->setColumnWidth(c, twipsToPixelsX(twips, msgTicket));
    }
    layout->addWidget(msgTicket, 1);

    auto* buttons = new QHBoxLayout;
    btnPrintTicket = new QPushButton(TicketText::PrintButton);
    btnTicketExportExcelFile = new QPushButton(TicketText::ExportButton);
    buttons->addStretch();
    buttons->addWidget(btnPrintTicket);
    buttons->addWidget(btnTicketExportExcelFile);
    layout->addLayout(buttons);
    return tab;
}

SqlCondition TicketPanel::currentCondition() const {
    return BuildTicketFilter(filter_->filter());
}

SqlCondition TicketPanel::actionCondition() const {
    // Unlike queried_, the current condition is not capped at the newest ticket, so it also covers
    // tickets that arrived after the last query.
    return appState().QueryCurrent ? queried_ : currentCondition();
}

void TicketPanel::setDatesToToday() {
    filter_->setDatesToToday();
}

void TicketPanel::filterChanged() {
    // The summary label changes only when a current result is being invalidated, so further edits
    // leave that notice in place.
    const bool wasCurrent = appState().QueryCurrent;
    appState().QueryCurrent = false;
    enableOutputButtons(false);
    // Totals of another filter must not stand beside this one.
    statistics->clearGrids();
    if (wasCurrent)
        lblSummary->setText(TicketText::FilterChanged);
}

void TicketPanel::enableOutputButtons(bool enabled) {
    for (QPushButton* button : {btnPrintTicket, statistics->btnPrintSummary, btnTicketExportExcelFile,
                                statistics->btnTicketSummaryExportExcelFile})
        button->setEnabled(enabled);
}

void TicketPanel::reportDatabaseError(const QSqlError& error) const {
    showMessage(ReportError{error.text(), error.nativeErrorCode()}.text(), MsgIcon::Error);
}

void TicketPanel::queryTickets() {
    BusyCursor busy;
    // The result is fixed at the newest ticket now stored: tickets arriving while the operator
    // reads, totals or exports it do not slip into it.
    QSqlError error;
    // The newest id is read before the summary, so tickets stored between the two reads fall above
    // the cap and outside this result. When no id comes back, the summary is skipped and the error
    // is reported.
    const std::optional<qint64> newest = newestTicketId(billDb(), &error);
    const SqlCondition condition = limitedToTicketsUpTo(currentCondition(), newest.value_or(0));
    const std::optional<TicketSummary> summary =
        newest ? summarizeTickets(billDb(), condition, &error) : std::nullopt;
    if (!summary) {
        // A failed query empties the list, and the cursor is restored before the error box
        // appears.
        resultModel->clear();
        busy.restore();
        reportDatabaseError(error);
        return;
    }
    queried_ = condition;
    queriedCount_ = summary->count;
    // The count already known from the summary is passed to the model together with the capped
    // condition.
    resultModel->showResult(billDb(), condition, summary->count);
    lblSummary->setText(summaryText(*summary));
    if (summary->count > 0)
        msgTicket->setCurrentIndex(resultModel->index(0, 1));
    appState().QueryCurrent = true;
    // With an empty result, printing and exporting stay disabled.
    enableOutputButtons(summary->count > 0);
    busy.restore();
    // Switching tabs is what normally shows statistics, so an already open statistics tab is
    // refreshed here instead.
    if (TabTicket->currentIndex() == StatisticsTabIndex)
        showStatistics();
}

void TicketPanel::settleTickets() {
    if (askDestructive(TicketText::SettleQuestion, MsgButtons::OkCancel, TicketText::SettleTitle) !=
        MsgAnswer::Ok)
        return;
    // The shown rows are cleared before settling, and QueryCurrent is left as it is.
    resultModel->clear();
    QSqlError error;
    qint64 settled = 0;
    // The pabx:: qualifier reaches the free function, which this member of the same name would
    // otherwise hide.
    if (!pabx::settleTickets(billDb(), actionCondition(), &error, &settled))
        reportDatabaseError(error);
    else
        showStatusNotice(TicketText::SettledNotice(groupedNumber(settled)));
}

void TicketPanel::deleteTickets() {
    if (askDestructive(TicketText::DeleteQuestion, MsgButtons::OkCancel, TicketText::DeleteTitle) !=
        MsgAnswer::Ok)
        return;
    resultModel->clear();
    QSqlError error;
    qint64 deleted = 0;
    if (!pabx::deleteTickets(billDb(), actionCondition(), &error, &deleted))
        reportDatabaseError(error);
    else
        showStatusNotice(TicketText::DeletedNotice(groupedNumber(deleted)));
}

void TicketPanel::showStatistics() {
    if (!appState().QueryCurrent) {
        showMessage(TicketText::QueryFirst, MsgIcon::Information);
        return;
    }
    BusyCursor busy;
    QSqlError error;
    // Statistics always use the kept query condition, never the filter as edited since.
    if (!statistics->showStatistics(billDb(), queried_, &error)) {
        busy.restore();
        reportDatabaseError(error);
    }
}

void TicketPanel::selectCaller(int row, int column) {
    if (!appState().QueryCurrent) {
        showMessage(TicketText::QueryFirst, MsgIcon::Information);
        return;
    }
    // Clicks are ignored while the summary is being filled or when no row is given (a negative
    // row).
    if (statistics->summaryBusy() || row < 0)
        return;
    if (column != 0) {
        statistics->msgCallerSummary->setCurrentCell(row, 0); // comes back here with column 0
        return;
    }
    BusyCursor busy;
    QSqlError error;
    if (!statistics->showCallerClasses(row, &error)) {
        busy.restore();
        reportDatabaseError(error);
    }
}

void TicketPanel::printTicketList() {
    BusyCursor busy;
    // The report reads through its own connection to the same database file as billDb(), opened
    // before anything is built.
    ReportConnection connection(billDb().databaseName());
    TableReport report;
    std::optional<ReportError> error = connection.open();
    if (!error)
        error = buildTicketReport(connection.database(), queried_, filter_->filter(), today(), &report);
    busy.restore();
    if (error)
        showReportError(*error);
    else
        showReport_(TicketText::TicketReportCaption, report);
}

void TicketPanel::printSummary() {
    BusyCursor busy;
    ReportConnection connection(billDb().databaseName());
    TableReport report;
    std::optional<ReportError> error = connection.open();
    if (!error)
        error = fillPrintTable(billDb(), connection.database(), queried_);
    if (!error)
        error = buildSummaryReport(connection.database(), filter_->filter(), today(), &report);
    busy.restore();
    if (error)
        showReportError(*error);
    else
        showReport_(TicketText::SummaryReportCaption, report);
}

void TicketPanel::exportTicketList() {
    // The proposed name starts with today's date from monthDayYear, followed by the fixed export
    // name.
    const QString path = chooseSaveFile_(monthDayYear(today()) + TicketText::TicketExportName);
    if (path.isEmpty())
        return;
    BusyCursor busy;
    // The export uses queried_, and the notice reports queriedCount_ from that same query.
    const ExportResult result = pabx::exportTicketList(path, billDb(), queried_);
    busy.restore();
    // Any other result shows nothing.
    if (result == ExportResult::FileNotWritable)
        showMessage(TicketText::FileInUse, MsgIcon::Information);
    else if (result == ExportResult::Written)
        showStatusNotice(TicketText::ExportedNotice(groupedNumber(queriedCount_), path));
}

void TicketPanel::exportSummary() {
    const QString path = chooseSaveFile_(monthDayYear(today()) + TicketText::SummaryExportName);
    if (path.isEmpty())
        return;
    // The summary export writes the caller grid's rows as they are shown, without the database or
    // a busy cursor.
    const ExportResult result = exportGrid(path, statistics->callerGridRows());
    if (result == ExportResult::FileNotWritable)
        showMessage(TicketText::FileInUse, MsgIcon::Information);
    else if (result == ExportResult::Written)
        showStatusNotice(TicketText::ExportedSummary(path));
}

} // namespace pabx
