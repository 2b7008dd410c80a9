#include "params/extensions/ExtBatch.h"

#include "link/Codecs.h"
#include "params/grid/BatchLink.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtItems.h"
#include "params/extensions/ExtStore.h"

#include <algorithm>
#include <cmath>

namespace pabx {

namespace {

const QString OpenRun[] = {QStringLiteral("CC0600"), QStringLiteral("CC911000")};
const QString CloseRun[] = {QStringLiteral("CC911001"), QStringLiteral("CC0601")};
const QString ReadDone = QStringLiteral("CC0400");
constexpr int CodeItem = 0;
constexpr int WakeItem = 18;

struct BatchItem {
    const ExtItemDef* def = nullptr;
    QString value; // "Unified" only
};

// The items of the request the engine can act on: known items that travel in a batch. The
// cumulative deposit (44) lives on the computer only, so it is set in "Unified" mode and has
// nothing to read or write otherwise; the deposit add (46) is no batch item.
QList<BatchItem> batchItems(const QString& sMode, const QStringList& colContent) {
    QList<BatchItem> items;
    for (const QString& entry : colContent) {
        bool ok = false;
        const int number = entry.left(2).toInt(&ok);
        const ExtItemDef* def = ok && entry.size() >= 2 ? extItem(number) : nullptr;
        if (!def || def->kind == ExtKind::DepositAdd)
            continue;
        if (def->kind == ExtKind::LocalMoney && sMode != ExtBatchMode::Unified)
            continue;
        items.append({def, entry.mid(2)});
    }
    return items;
}

// The steps the batch moves the progress bar by: one for each confirmed command and one for each
// line the switch sends while the batch waits, that is the echo of every command and, for a read,
// the block replies of eight ports (for the talk limits, one round of blocks per call class). The
// replies to the last command arrive after the batch, so the bar ends just short of its maximum.
int progressSteps(const QList<BatchItem>& items, const ExtBatchRequest& request) {
    const int ports = request.nEnd - request.nStart + 1;
    const int blocks = request.nEnd / ExtBlockPorts - request.nStart / ExtBlockPorts + 1;
    int steps = 0;
    for (const BatchItem& item : items) {
        const int rounds = item.def->kind == ExtKind::CallLimit ? CallClassCount : 1;
        if (request.sMode == ExtBatchMode::Read)
            steps += 2 + blocks * rounds;
        else if (item.def->kind != ExtKind::LocalMoney)
            steps += 2 * ports * rounds;
    }
    return std::max(steps, 1);
}

void readItems(const QList<BatchItem>& items, const ExtBatchRequest& request, BatchLink& link) {
    for (const BatchItem& item : items) {
        if (link.TransferCancelled())
            return;
        link.SendAndConfirm(extReadLine(item.def->item, request.nStart, request.nEnd));
    }
    link.SendCommand(ReadDone);
}

void writeUnified(const QList<BatchItem>& items, const ExtBatchRequest& request, BatchLink& link,
                  const ExtBatchGrid& grid, const QSqlDatabase& db) {
    for (const BatchItem& item : items) {
        const ExtItemDef& def = *item.def;
        const qint64 firstNumber = qint64(std::nearbyint(LeadingNumber(item.value)));
        QList<ExtRowUpdate> local;
        for (int port = request.nStart; port <= request.nEnd; ++port) {
            if (link.TransferCancelled())
                break;
            switch (def.kind) {
            case ExtKind::Code:
                link.SendAndConfirm(
                    extItemLine(CodeItem, port,
                                cnvInsideExtColumnFormat(
                                    CodeItem, QString::number(firstNumber + port - request.nStart))));
                break;
            case ExtKind::CallLimit:
                SendTalkLimits(link, port, NoCallLimits);
                break;
            case ExtKind::LocalMoney: {
                const QString amount = FormatMoney(LeadingNumber(item.value));
                if (grid.setCell)
                    grid.setCell(port, def.column, amount);
                local.append({port, {{def.field(), amount}}});
                break;
            }
            default:
                link.SendAndConfirm(
                    extItemLine(def.item, port, cnvInsideExtColumnFormat(def.item, item.value)));
                break;
            }
        }
        storeExtFields(db, local);
        if (link.TransferCancelled())
            return;
    }
}

void writeStored(const QList<BatchItem>& items, const ExtBatchRequest& request, BatchLink& link,
                 const QSqlDatabase& db) {
    for (const BatchItem& item : items) {
        const ExtItemDef& def = *item.def;
        if (def.fields.isEmpty())
            continue;
        for (const QStringList& row : extRows(db, def.fields, request.nStart, request.nEnd)) {
            if (link.TransferCancelled())
                return;
            // The row's own port: a missing row never shifts the values of the rows after it.
            const int port = row[0].toInt();
            if (def.kind == ExtKind::CallLimit)
                SendTalkLimits(link, port, row[1]);
            else if (def.item == WakeItem)
                link.SendAndConfirm(extItemLine(WakeItem, port, row[1] + row[2]));
            else
                link.SendAndConfirm(extItemLine(def.item, port, cnvInsideExtColumnFormat(def.item, row[1])));
        }
    }
}

} // namespace

void SendTalkLimits(BatchLink& link, int port, const QString& limits) {
    const QString all = callLimitsOf(limits);
    for (int callClass = 0; callClass < CallClassCount; ++callClass)
        link.SendAndConfirm(talkLimitLine(port, callClass, all.mid(callClass * 2, 2)));
}

QList<int> extBatchColumns(const QString& sMode, const QStringList& colContent) {
    QList<int> columns;
    for (const BatchItem& item : batchItems(sMode, colContent)) {
        if (item.def->column < 0 || columns.contains(item.def->column))
            continue;
        columns.append(item.def->column);
        if (item.def->item == WakeItem)
            columns.append(ExtColumn::WakeCount);
    }
    return columns;
}

void RunExtBatch(const ExtBatchRequest& request, BatchLink& link, const ExtBatchGrid& grid,
                 const QSqlDatabase& db) {
    const QList<BatchItem> items = batchItems(request.sMode, request.colContent);
    if (grid.showPending)
        grid.showPending(extBatchColumns(request.sMode, request.colContent), request.nStart, request.nEnd);
    link.ShowProgress(progressSteps(items, request));
    for (const QString& line : OpenRun)
        link.SendCommand(line);
    if (request.sMode == ExtBatchMode::Read)
        readItems(items, request, link);
    else if (request.sMode == ExtBatchMode::Unified)
        writeUnified(items, request, link, grid, db);
    else if (request.sMode == ExtBatchMode::Replace)
        writeStored(items, request, link, db);
    for (const QString& line : CloseRun)
        link.SendCommand(line);
    link.HideProgress();
}

} // namespace pabx
