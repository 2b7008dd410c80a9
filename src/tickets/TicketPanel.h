#pragma once

#include "tickets/SqlCondition.h"
#include "tickets/TicketFilter.h"

#include <QWidget>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QSqlError;
class QTabWidget;
class QTableView;

namespace pabx {

class StatisticsTab;
class TicketFilterControls;
class TicketResultModel;
struct TableReport;

// The ticket panel (grpTicket, "话单管理"): the filter, query, settlement and deletion of tickets,
// their statistics, the two printed reports and the two exports. Works on the ticket database of
// the console's bill connection.
class TicketPanel final : public QWidget {
    Q_OBJECT
public:
    explicit TicketPanel(QWidget* parent = nullptr);
    ~TicketPanel() override;

    // Where an export goes: the chosen file, or an empty text when the operator cancelled. The
    // default asks with a save dialog proposing the given name.
    using SaveFileChooser = std::function<QString(const QString& proposedName)>;
    void setSaveFileChooser(SaveFileChooser chooser) { chooseSaveFile_ = std::move(chooser); }
    // Shows a report; the default is a modal print preview from which it can be printed or saved.
    using ReportViewer = std::function<void(const QString& caption, const TableReport& report)>;
    void setReportViewer(ReportViewer viewer) { showReport_ = std::move(viewer); }

    TicketFilterControls* filterControls() const { return filter_; }
    // The condition as the filter controls stand now.
    SqlCondition currentCondition() const;

public slots:
    // Command 5012: the start and end dates become today.
    void setDatesToToday();

    void queryTickets();
    void settleTickets();
    void deleteTickets();
    void showStatistics();
    void printTicketList();
    void printSummary();
    void exportTicketList();
    void exportSummary();

public:
    QPushButton* btnQueryTicket = nullptr;
    QPushButton* btnSettleTicket = nullptr;
    QPushButton* btnDeleteTicket = nullptr;
    QLabel* lblSummary = nullptr;
    QTabWidget* TabTicket = nullptr;
    QTableView* msgTicket = nullptr;
    QPushButton* btnPrintTicket = nullptr;
    QPushButton* btnTicketExportExcelFile = nullptr;
    StatisticsTab* statistics = nullptr;
    TicketResultModel* resultModel = nullptr;

private:
    QWidget* buildFilterColumn();
    QWidget* buildDetailsTab();
    void filterChanged();
    void enableOutputButtons(bool enabled);
    void selectCaller(int row, int column);
    // What settlement and deletion act on: the queried tickets while the result on screen matches
    // the filter, else the filter as it stands.
    SqlCondition actionCondition() const;
    void reportDatabaseError(const QSqlError& error) const;

    TicketFilterControls* filter_ = nullptr;
    SqlCondition queried_; // the condition of the result on screen, frozen at its query
    qint64 queriedCount_ = 0;
    SaveFileChooser chooseSaveFile_;
    ReportViewer showReport_;
};

// The modal print preview of a report, with its window caption.
void previewReport(QWidget* parent, const QString& caption, const TableReport& report);

} // namespace pabx
