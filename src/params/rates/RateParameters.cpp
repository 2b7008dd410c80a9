/*
 * Connects the switch's rate replies to the PabxFee table and sends the records that wait back to
 * the switch. The handlers installed by registerHandlers call handleEntry and handleRemoval, which
 * decode a line, change the table and tell the listener only when the change succeeded. download
 * sends the lines of downloadLines through the batch link, one confirmed line at a time.
 */
#include "params/rates/RateParameters.h"

#include "link/MessageHandlers.h"
#include "params/grid/BatchLink.h"
#include "params/rates/RateCodec.h"

namespace pabx {

RateParameters::RateParameters(QSqlDatabase db) : db_(std::move(db)) {}

void RateParameters::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(RateEntryType, [this](const QString& line) { handleEntry(line); });
    handlers.registerHandler(RateRemovalType, [this](const QString& line) { handleRemoval(line); });
}

void RateParameters::handleEntry(const QString& line) {
    std::optional<RateRecord> reported = decodeRateEntry(line);
    if (!reported)
        return;
    const std::optional<RateRecord> known = findRate(db_, reported->prefix);
    bool stored = false;
    if (known) {
        // The name is the operator's own and is not in the switch's line, so a known prefix keeps
        // its stored name.
        reported->name = known->name;
        stored = storeRate(db_, known->prefix, *reported);
    } else {
        stored = insertRate(db_, *reported);
    }
    if (stored && listener_.entry)
        listener_.entry(*reported, !known);
}

void RateParameters::handleRemoval(const QString& line) {
    const std::optional<QString> prefix = decodeRateRemoval(line);
    // deleteRate is false when no record carries the prefix, so such a removal reaches no
    // listener.
    if (prefix && deleteRate(db_, *prefix) && listener_.removed)
        listener_.removed(*prefix);
}

QStringList RateParameters::downloadLines() const {
    QStringList lines;
    for (const RateRecord& record : loadRates(db_))
        if (const std::optional<QString> line = rateSyncLine(record))
            lines.append(*line);
    return lines;
}

void RateParameters::download(BatchLink& link) const {
    const QStringList lines = downloadLines();
    if (lines.isEmpty())
        return;
    link.ShowProgress(int(lines.size()));
    for (const QString& line : lines) {
        // Checked before each send: lines already confirmed stay sent, the rest are skipped, and
        // the window is hidden either way.
        if (link.TransferCancelled())
            break;
        link.SendAndConfirm(line);
    }
    link.HideProgress();
}

} // namespace pabx
