#include "params/extensions/ExtBatch.h"

#include "link/Codecs.h"
#include "params/extensions/ExtCodec.h"
#include "params/extensions/ExtItems.h"
#include "params/extensions/ExtStore.h"
#include "params/grid/BatchLink.h"

#include <cmath>

namespace pabx {

namespace {

constexpr int CodeItem = 0;
constexpr int WakeItem = 18;

QStringList talkLimitLines(int port, const QString& limits) {
    const QString all = callLimitsOf(limits);
    QStringList lines;
    for (int callClass = 0; callClass < CallClassCount; ++callClass)
        lines.append(talkLimitLine(port, callClass, all.mid(callClass * 2, 2)));
    return lines;
}

// The items a batch acts on: known items that travel in a batch. The cumulative deposit (44)
// lives on the computer only, so it is set in "Unified" mode and has nothing to read or write
// otherwise; the deposit add (46) is no batch item.
std::optional<BatchItem> extBatchItem(int number, const QString& sMode) {
    const ExtItemDef* def = extItem(number);
    if (!def || def->kind == ExtKind::DepositAdd)
        return std::nullopt;
    if (def->kind == ExtKind::LocalMoney && sMode != ExtBatchMode::Unified)
        return std::nullopt;
    BatchItem item;
    item.fields = def->fields;
    if (def->column >= 0)
        item.columns.append(def->column);
    if (def->item == WakeItem)
        item.columns.append(ExtColumn::WakeCount);
    return item;
}

ExtKind kindOf(const BatchItem& item) {
    return extItem(item.item)->kind;
}

} // namespace

void SendTalkLimits(BatchLink& link, int port, const QString& limits) {
    for (const QString& line : talkLimitLines(port, limits))
        link.SendAndConfirm(line);
}

void RunExtBatch(const ExtBatchRequest& request, BatchLink& link, const ExtBatchGrid& grid,
                 const QSqlDatabase& db) {
    QList<ExtRowUpdate> local; // the cumulative deposits set on the computer
    BatchTable table;
    table.item = extBatchItem;
    table.readLine = extReadLine;
    table.writeLine = [](int item, int port, const QString& value) {
        return extItemLine(item, port, cnvInsideExtColumnFormat(item, value));
    };
    table.storedRows = [&db](const QStringList& fields, int first, int last) {
        return extRows(db, fields, first, last);
    };
    table.unifiedSpecial = [&](const BatchItem& item, int port, int place) -> std::optional<QStringList> {
        const ExtItemDef& def = *extItem(item.item);
        switch (def.kind) {
        case ExtKind::Code: {
            const qint64 number = qint64(std::nearbyint(LeadingNumber(item.value))) + place;
            return QStringList{
                extItemLine(CodeItem, port, cnvInsideExtColumnFormat(CodeItem, QString::number(number)))};
        }
        case ExtKind::CallLimit:
            return talkLimitLines(port, NoCallLimits);
        case ExtKind::LocalMoney: {
            const QString amount = FormatMoney(LeadingNumber(item.value));
            if (grid.setCell)
                grid.setCell(port, def.column, amount);
            local.append({port, {{def.field(), amount}}});
            return QStringList();
        }
        default:
            return std::nullopt;
        }
    };
    table.storedSpecial = [](const BatchItem& item, int port,
                             const QStringList& stored) -> std::optional<QStringList> {
        if (kindOf(item) == ExtKind::CallLimit)
            return talkLimitLines(port, stored[0]);
        if (kindOf(item) == ExtKind::Wake)
            return QStringList{extItemLine(WakeItem, port, stored[0] + stored[1])};
        return std::nullopt;
    };
    RunBatch(request, table, link, grid.showPending);
    storeExtFields(db, local);
}

} // namespace pabx
