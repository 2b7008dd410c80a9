#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QPagedPaintDevice;

namespace pabx {

struct ReportColumn {
    QString label;
    int weight = 1; // share of the page width
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A printed list: on every page a header (title, time range, print date, page numbering and the
// column labels), then as many detail rows as the page holds.
struct TableReport {
    QString title;
    QVector<ReportColumn> columns;
    QString timeLimit; // lblTimeLimit
    QString printDate; // lblPrintDate
    QVector<QStringList> rows;
};

// "共%P页 第%p页" with the number of pages and the current page.
QString pageNumberText(int pages, int page);

// Paints the report on the device (a printer, its preview or a PDF file), one page after another.
void paintReport(const TableReport& report, QPagedPaintDevice& device);

} // namespace pabx
