/*
 * Runs a port-table batch against the switch. batchItems turns the request's item entries into the
 * table's BatchItems. RunBatch shows the pending columns and a progress window, sends the opening
 * lines, then reads, writes unified values or writes stored rows through the link, and ends with
 * the closing lines. batchRange turns the dialog's range texts into zero-based ports after
 * checking them.
 */
#include "params/common/BatchEngine.h"

#include "core/Prompter.h"
#include "link/Codecs.h"
#include "link/Validation.h"
#include "params/common/BatchTexts.h"
#include "params/grid/BatchLink.h"

#include <cmath>

namespace pabx {

namespace {

const QString OpenRun[] = {QStringLiteral("CC0600"), QStringLiteral("CC911000")};
const QString CloseRun[] = {QStringLiteral("CC911001"), QStringLiteral("CC0601")};
const QString ReadDone = QStringLiteral("CC0400");

// The maximum of the progress window for a run ending at port nEnd.
int progressSteps(int nEnd) {
    // nEnd 4 gives 1.5, rounded to 2; nEnd 12 gives 2.5, also rounded to 2; nEnd 20 gives 3.5,
    // rounded to 4.
    return int(std::nearbyint(nEnd / 8.0 + 1)); // halves to even
}

void confirmAll(BatchLink& link, const QStringList& lines) {
    for (const QString& line : lines)
        link.SendAndConfirm(line);
}

void readItems(const QList<BatchItem>& items, const BatchRequest& request, const BatchTable& table,
               BatchLink& link) {
    for (const BatchItem& item : items) {
        // A cancel stops before the next item and also skips the final read line.
        if (link.TransferCancelled())
            return;
        // One read line per item covers the whole range.
        link.SendAndConfirm(table.readLine(item.item, request.nStart, request.nEnd));
    }
    link.SendCommand(ReadDone);
}

void writeUnified(const QList<BatchItem>& items, const BatchRequest& request, const BatchTable& table,
                  BatchLink& link) {
    for (const BatchItem& item : items) {
        for (int port = request.nStart; port <= request.nEnd; ++port) {
            if (link.TransferCancelled())
                return;
            // A table's unifiedSpecial may replace the plain write with its own lines; it also
            // gets the port's offset from the start of the range.
            const std::optional<QStringList> special =
                table.unifiedSpecial ? table.unifiedSpecial(item, port, port - request.nStart) : std::nullopt;
            confirmAll(link, special.value_or(QStringList{table.writeLine(item.item, port, item.value)}));
        }
    }
}

void writeStored(const QList<BatchItem>& items, const BatchRequest& request, const BatchTable& table,
                 BatchLink& link) {
    for (const BatchItem& item : items) {
        // Items that name no stored fields have nothing to write in this mode.
        if (item.fields.isEmpty())
            continue;
        for (const QStringList& row : table.storedRows(item.fields, request.nStart, request.nEnd)) {
            if (link.TransferCancelled())
                return;
            // The row's own port: a missing row never shifts the values of the rows after it.
            const int port = row[0].toInt();
            // After the port, the row holds the item's stored fields in order; the plain write
            // uses only the first.
            const QStringList stored = row.mid(1);
            const std::optional<QStringList> special =
                table.storedSpecial ? table.storedSpecial(item, port, stored) : std::nullopt;
            confirmAll(link, special.value_or(QStringList{table.writeLine(item.item, port, stored[0])}));
        }
    }
}

} // namespace

QList<BatchItem> batchItems(const BatchTable& table, const BatchRequest& request) {
    QList<BatchItem> items;
    for (const QString& entry : request.colContent) {
        // Each entry is a two-digit item number followed by its value: "05ABC" gives item 5 with
        // value "ABC". Entries without a number, and ones the table has no item for in this mode,
        // are dropped.
        const std::optional<int> number = DecimalValue(entry.left(2));
        if (!number || entry.size() < 2)
            continue;
        std::optional<BatchItem> item = table.item(*number, request.sMode);
        if (!item)
            continue;
        item->item = *number;
        item->value = entry.mid(2);
        items.append(*item);
    }
    return items;
}

QList<int> batchColumns(const BatchTable& table, const BatchRequest& request) {
    QList<int> columns;
    for (const BatchItem& item : batchItems(table, request))
        for (int column : item.columns)
            if (column >= 0 && !columns.contains(column))
                columns.append(column);
    return columns;
}

void RunBatch(const BatchRequest& request, const BatchTable& table, BatchLink& link,
              const BatchPending& showPending) {
    const QList<BatchItem> items = batchItems(table, request);
    if (showPending)
        showPending(batchColumns(table, request), request.nStart, request.nEnd);
    link.ShowProgress(progressSteps(request.nEnd));
    for (const QString& line : OpenRun)
        link.SendCommand(line);
    if (request.sMode == BatchMode::Read)
        readItems(items, request, table, link);
    else if (request.sMode == BatchMode::Unified)
        writeUnified(items, request, table, link);
    else if (request.sMode == BatchMode::Replace)
        writeStored(items, request, table, link);
    // Sent after a cancel too, since the helpers only return early and these closing lines follow
    // in every case.
    for (const QString& line : CloseRun)
        link.SendCommand(line);
    link.HideProgress();
}

std::optional<BatchRange> batchRange(const QString& start, const QString& end, int portCount,
                                     int firstShown) {
    if (start.trimmed().isEmpty()) {
        showMessage(BatchText::NoStartPort, MsgIcon::Information);
        return std::nullopt;
    }
    if (end.trimmed().isEmpty()) {
        showMessage(BatchText::NoEndPort, MsgIcon::Information);
        return std::nullopt;
    }
    const int shownStart = int(LeadingNumber(start));
    const int shownEnd = int(LeadingNumber(end));
    if (shownEnd < shownStart) {
        showMessage(BatchText::EndBeforeStart, MsgIcon::Information);
        return std::nullopt;
    }
    // A start outside the ports in use would put a negative or missing port on the wire.
    if (const std::optional<QString> problem = RangeProblem(start, firstShown, portCount - 1 + firstShown)) {
        showMessage(*problem, MsgIcon::Information);
        return std::nullopt;
    }
    // With firstShown 1 and 64 ports, "5" to "100" gives ports 4 to 63: the start is checked,
    // while the end is clamped to the last port.
    return BatchRange{shownStart - firstShown, std::min(shownEnd - firstShown, portCount - 1)};
}

} // namespace pabx
