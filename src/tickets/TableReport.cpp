/*
 * Paints a TableReport onto a paged device. geometryFor measures the fonts on the device to get
 * the row height, the header height and how many rows fit on a page. columnEdges splits the page
 * width by the column weights. paintReport then goes page by page, painting the header (title,
 * time range with the page numbering, print date, then the column labels with a line under them)
 * followed by that page's slice of rows. Sizes are in points, scaled by the device's logical
 * vertical DPI, so the same layout works for a printer, its preview and a PDF.
 */
#include "tickets/TableReport.h"

#include "tickets/TicketTexts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace pabx {

namespace {

// Sizes in points, converted to the device's pixels.
constexpr double TitlePoints = 16;
constexpr double TextPoints = 10;
constexpr double LinePoints = 0.8;
constexpr double CellPaddingPoints = 3;

struct PageGeometry {
    QRect area;           // the printable area in device pixels
    int headerHeight = 0; // title, the two information lines and the column labels
    int rowHeight = 0;
    int rowsPerPage = 1;
};

// Points to device pixels: at 300 dpi, 10 points become qRound(10 × 300 / 72) = 42 pixels, and the
// 3-point padding becomes qRound(12.5) = 13.
int points(const QPaintDevice& device, double value) {
    return qRound(value * device.logicalDpiY() / 72.0);
}

// Droid Sans Fallback first: its Chinese characters come out of a PDF as the characters they
// are (the Noto CJK fonts share glyphs with the radical blocks, so some characters of a saved
// report would read back as radicals), then the usual Chinese sans-serif fonts.
QFont reportFont(double pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Droid Sans Fallback"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

PageGeometry geometryFor(QPagedPaintDevice& device) {
    PageGeometry page;
    page.area = QRect(0, 0, device.width(), device.height());
    const QFontMetrics title(reportFont(TitlePoints, true), &device);
    const QFontMetrics text(reportFont(TextPoints, false), &device);
    const int padding = points(device, CellPaddingPoints);
    page.rowHeight = text.height() + 2 * padding;
    // The header is the title line with its padding plus three lines one row high: the two
    // information lines and the label row. With a title of 80, padding of 13 and rows of 60, that
    // gives 106 + 180 = 286.
    page.headerHeight = title.height() + 2 * padding + 2 * page.rowHeight + page.rowHeight;
    // At least one row per page even when the header fills the page, so the page count in
    // paintReport never divides by zero. With an area 3300 high, that gives (3300 − 286) / 60 = 50
    // rows.
    page.rowsPerPage = std::max(1, (page.area.height() - page.headerHeight) / page.rowHeight);
    return page;
}

// The left edge of every column and the right edge of the last one.
QVector<int> columnEdges(const TableReport& report, const QRect& area) {
    int weights = 0;
    for (const ReportColumn& column : report.columns)
        weights += column.weight;
    QVector<int> edges{area.left()};
    int used = 0;
    for (const ReportColumn& column : report.columns) {
        used += column.weight;
        // Each edge comes from the running weight rather than from summing rounded widths, so
        // rounding does not pile up and the last edge lands on the right border. With width 1000
        // and weights 1, 2 and 1, the edges are at 0, 250, 750 and 1000. qint64 keeps width times
        // weight from overflowing.
        edges.append(area.left() + int(qint64(area.width()) * used / std::max(1, weights)));
    }
    return edges;
}

void paintCells(QPainter& painter, const TableReport& report, const QVector<int>& edges, int top, int height,
                const QStringList& cells, int padding) {
    for (int c = 0; c < report.columns.size(); ++c) {
        // The cell is inset by the padding on both sides. edges needs one more entry than there
        // are columns, which columnEdges provides.
        const QRect cell(edges[c] + padding, top, edges[c + 1] - edges[c] - 2 * padding, height);
        // The column's horizontal alignment is combined with vertical centring; a row with fewer
        // cells than columns prints the missing ones empty.
        painter.drawText(cell, int(report.columns[c].alignment | Qt::AlignVCenter), cells.value(c));
    }
}

void paintPageHeader(QPainter& painter, const TableReport& report, const PageGeometry& page,
                     const QVector<int>& edges, int pages, int pageNumber) {
    const QPaintDevice& device = *painter.device();
    const int padding = points(device, CellPaddingPoints);
    int top = page.area.top();

    painter.setFont(reportFont(TitlePoints, true));
    // The title height is measured with the same font and device as in geometryFor, so the header
    // takes up exactly the space reserved for it.
    const int titleHeight = QFontMetrics(painter.font(), painter.device()).height() + 2 * padding;
    painter.drawText(QRect(page.area.left(), top, page.area.width(), titleHeight), Qt::AlignCenter,
                     report.title);
    top += titleHeight;

    painter.setFont(reportFont(TextPoints, false));
    const QRect infoLine(page.area.left(), top, page.area.width(), page.rowHeight);
    painter.drawText(infoLine, Qt::AlignLeft | Qt::AlignVCenter, report.timeLimit);
    // Drawn in the same rectangle as the time range: the range sits on the left and the page
    // numbering on the right.
    painter.drawText(infoLine, Qt::AlignRight | Qt::AlignVCenter, pageNumberText(pages, pageNumber));
    top += page.rowHeight;
    painter.drawText(QRect(page.area.left(), top, page.area.width(), page.rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, report.printDate);
    top += page.rowHeight;

    painter.setFont(reportFont(TextPoints, true));
    QStringList labels;
    for (const ReportColumn& column : report.columns)
        labels.append(column.label);
    paintCells(painter, report, edges, top, page.rowHeight, labels, padding);
    top += page.rowHeight;
    // The line under the labels marks the end of the header; the rows start at headerHeight, which
    // is the same sum as the steps above.
    painter.drawLine(page.area.left(), top, page.area.right(), top);
    // The normal text font is restored for the detail rows that paintReport draws next.
    painter.setFont(reportFont(TextPoints, false));
}

} // namespace

QString pageNumberText(int pages, int page) {
    QString text = TicketText::PageNumbering;
    // %P is replaced before %p. Both replacements are case-sensitive, so with 3 pages on page 2
    // the text becomes "共3页 第2页".
    return text.replace(QStringLiteral("%P"), QString::number(pages))
        .replace(QStringLiteral("%p"), QString::number(page));
}

void paintReport(const TableReport& report, QPagedPaintDevice& device) {
    QPainter painter(&device);
    // Nothing is painted when painting cannot begin on the device.
    if (!painter.isActive())
        return;
    const PageGeometry page = geometryFor(device);
    const QVector<int> edges = columnEdges(report, page.area);
    const int padding = points(device, CellPaddingPoints);
    // The page count is rounded up, with a minimum of one so an empty report still prints its
    // header: 120 rows at 50 per page give (120 + 49) / 50 = 3 pages.
    const int pages = std::max<int>(1, int((report.rows.size() + page.rowsPerPage - 1) / page.rowsPerPage));
    QPen pen = painter.pen();
    pen.setWidth(std::max(1, points(device, LinePoints)));
    painter.setPen(pen);

    for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
        // A new page is started only between pages, since the painter already began on the first
        // one.
        if (pageNumber > 1)
            device.newPage();
        paintPageHeader(painter, report, page, edges, pages, pageNumber);
        int top = page.area.top() + page.headerHeight;
        const qsizetype first = qsizetype(pageNumber - 1) * page.rowsPerPage;
        // Each page's slice of rows: on page 3 with 120 rows, rows 100 to 119 are painted.
        const qsizetype last = std::min<qsizetype>(report.rows.size(), first + page.rowsPerPage);
        for (qsizetype r = first; r < last; ++r) {
            paintCells(painter, report, edges, top, page.rowHeight, report.rows[r], padding);
            top += page.rowHeight;
        }
    }
}

} // namespace pabx
