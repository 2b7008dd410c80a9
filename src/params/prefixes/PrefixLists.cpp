/*
 * Keeps the local prefix tables in step with the switch. Type-52 reports set an entry or add a
 * number, type-54 reports clear lists, and extract empties open lists before sending the extract
 * command. Every report that decodes notifies the change listener, even when the store call failed
 * or changed nothing.
 */
#include "params/prefixes/PrefixLists.h"

#include "link/CommandSink.h"
#include "link/MessageHandlers.h"
#include "params/prefixes/PrefixListCodec.h"
#include "params/prefixes/PrefixListStore.h"

namespace pabx {

PrefixLists::PrefixLists(CommandSink& sink, QSqlDatabase db) : sink_(sink), db_(std::move(db)) {}

void PrefixLists::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(PrefixEntryType, [this](const QString& line) { handleEntry(line); });
    handlers.registerHandler(PrefixClearType, [this](const QString& line) { handleClear(line); });
}

void PrefixLists::changed() {
    if (listener_)
        listener_();
}

void PrefixLists::handleEntry(const QString& line) {
    const std::optional<PrefixReport> report = decodePrefixEntry(line);
    if (!report)
        return;
    if (isEntryKind(report->kind))
        setEntry(db_, report->kind, report->index, report->number);
    else
        addNumber(db_, report->kind, report->number);
    // Runs whatever setEntry or addNumber returned.
    changed();
}

void PrefixLists::clearLocal(int kind) {
    // Kind 2 deletes only kind 2's numbers. All deletes every HeadNumber row, and the loop then
    // empties both fixed tables. Kind 6 empties only HeadDisplace.
    if (kind == PrefixKind::All || !isEntryKind(kind))
        clearNumbers(db_, kind);
    for (const int fixed : {PrefixKind::Abbreviated, PrefixKind::Blacklist})
        if (kind == PrefixKind::All || kind == fixed)
            clearEntries(db_, fixed);
}

void PrefixLists::handleClear(const QString& line) {
    const std::optional<int> kind = decodeListKind(line);
    if (!kind)
        return;
    clearLocal(*kind);
    changed();
}

void PrefixLists::extract(int kind) {
    // The switch answers a fixed list with all its entries, which overwrite the copy's.
    if (kind == PrefixKind::All || !isEntryKind(kind))
        clearLocal(kind);
    // The listener is not called here. The view redraws when the switch's reports arrive.
    sink_.SendCommand(extractLine(kind));
}

} // namespace pabx
