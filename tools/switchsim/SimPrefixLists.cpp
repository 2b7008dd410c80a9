/*
 * Keeps the simulated switch's eight prefix lists and answers the set, extract and clear commands.
 * installPrefixLists binds the three prefixes to one shared SimPrefixLists, so settings show up in
 * later extracts. Kinds for which isEntryKind holds live in the two fixed hundred-entry tables;
 * the other kinds live in numbers_.
 */
#include "SimPrefixLists.h"

#include "SwitchSimulator.h"
#include "params/prefixes/PrefixListCodec.h"
#include "params/prefixes/PrefixListStore.h"

namespace pabx::sim {

namespace {

const QString SetPrefix = QStringLiteral("CC52");
const QString ExtractPrefix = QStringLiteral("CC51");
const QString ClearPrefix = QStringLiteral("CC54");

// A reported number as the switch keeps it: nothing for an empty one.
QString kept(const QString& number) {
    return number == EmptyEntry ? QString() : number;
}

} // namespace

// The abbreviated kind picks its own table and every other kind gets the blacklist, so only entry
// kinds should be passed.
QVector<QString>& SimPrefixLists::entries(int kind) {
    return kind == PrefixKind::Abbreviated ? abbreviated_ : blacklist_;
}

QString SimPrefixLists::entry(int kind, int index) const {
    const QVector<QString>& table = kind == PrefixKind::Abbreviated ? abbreviated_ : blacklist_;
    return table.value(index);
}

QStringList SimPrefixLists::set(const QString& line) {
    if (const std::optional<PrefixReport> report = decodePrefixEntry(line)) {
        if (isEntryKind(report->kind)) {
            // Indices on the wire count from 1 and the tables count from 0, so entry 1 goes to
            // slot 0. An index outside 1..100 is ignored but still echoed.
            if (report->index >= 1 && report->index <= Entries)
                entries(report->kind)[report->index - 1] = kept(report->number);
        } else if (!kept(report->number).isEmpty() && !numbers_[report->kind].contains(report->number)) {
            numbers_[report->kind].append(report->number);
        }
    }
    return {line};
}

QStringList SimPrefixLists::reportLines(int kind) const {
    QStringList lines;
    if (isEntryKind(kind)) {
        for (int index = 0; index < Entries; ++index)
            lines.append(setEntryLine(kind, index, entry(kind, index)));
    } else {
        for (const QString& number : numbers_[kind])
            lines.append(addNumberLine(kind, number));
    }
    return lines;
}

QStringList SimPrefixLists::extract(const QString& line) const {
    QStringList replies{line};
    const std::optional<int> kind = decodeListKind(line);
    // A line whose kind does not decode is answered with its echo alone. PrefixKind::All reports
    // every kind in turn.
    for (int each = 0; kind && each < PrefixKind::Count; ++each)
        if (*kind == PrefixKind::All || *kind == each)
            replies += reportLines(each);
    return replies;
}

QStringList SimPrefixLists::clear(const QString& line) {
    const std::optional<int> kind = decodeListKind(line);
    for (int each = 0; kind && each < PrefixKind::Count; ++each) {
        if (*kind != PrefixKind::All && *kind != each)
            continue;
        // Clearing blanks each entry slot and keeps the table's hundred entries, while an open
        // list loses all its numbers.
        if (isEntryKind(each))
            entries(each).fill(QString());
        else
            numbers_[each].clear();
    }
    return {line};
}

std::shared_ptr<SimPrefixLists> installPrefixLists(SwitchSimulator& simulator) {
    const auto lists = std::make_shared<SimPrefixLists>();
    simulator.setReplyRule(SetPrefix, [lists](const QString& line) { return lists->set(line); });
    simulator.setReplyRule(ExtractPrefix, [lists](const QString& line) { return lists->extract(line); });
    simulator.setReplyRule(ClearPrefix, [lists](const QString& line) { return lists->clear(line); });
    return lists;
}

} // namespace pabx::sim
