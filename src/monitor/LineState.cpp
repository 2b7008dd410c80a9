/*
 * Holds the state behind the line-monitoring view: one cell per extension port and per trunk, an
 * on/off flag per indicator, and overview slots for calls in progress. ShowLineEvent decodes an
 * event line by the two-character code in positions 7 and 8, reads hexadecimal fields by 1-based
 * position, and updates state through SetExtCell, SetTrunkCell, AddOverview and the ClearOverview
 * functions. Each change emits a signal naming the changed index. Writes with an out-of-range
 * index are ignored, and reads with one return default values.
 */
#include "monitor/LineState.h"

#include "link/Codecs.h"
#include "monitor/LineColors.h"
#include "monitor/MonitorTexts.h"
#include "params/common/ExtDirectory.h"

namespace pabx {

namespace {
// The hexadecimal field at a 1-based position; nothing when the line is too short for it or
// the characters are not hexadecimal.
std::optional<int> hexField(const QString& line, int position, int length) {
    // The whole field must fit in the line: position 9 with length 4 needs at least 12 characters.
    if (line.size() < position - 1 + length)
        return std::nullopt;
    return HexValue(line.mid(position - 1, length));
}

bool isTrunk(int trunk) {
    return trunk >= 0 && trunk < LineState::Trunks;
}
} // namespace

LineState::LineState(const ExtDirectory& directory, QObject* parent)
    : QObject(parent), directory_(directory), ext_(ExtPorts), trunks_(Trunks), indicators_(Indicators, false),
      overview_(OverviewSlots) {}

QString LineState::trunkText(int trunk) {
    return QString::number(trunk + 1) + MonitorText::TrunkSuffix;
}

QString LineState::number(int port) const {
    return directory_.code(port);
}

void LineState::ShowLineEvent(const QString& line) {
    // A line shorter than 8 characters has no code in positions 7 and 8, so it is ignored.
    if (line.size() < 8)
        return;
    const QString code = line.mid(6, 2);
    const QString& arrow = MonitorText::Arrow;
    if (code == QLatin1String("00")) {
        if (const auto ext = hexField(line, 9, 4)) {
            // Code 00 returns the extension to idle with no text and drops every overview entry
            // that names it.
            SetExtCell(*ext, {}, LineColor::Idle);
            ClearOverviewByExtension(*ext);
        }
    } else if (code == QLatin1String("01")) {
        if (const auto ext = hexField(line, 9, 4))
            SetExtCell(*ext, number(*ext), LineColor::OffHook);
    } else if (code == QLatin1String("03")) {
        if (const auto ext = hexField(line, 13, 4))
            SetExtCell(*ext, number(*ext), LineColor::Ringing);
    } else if (code == QLatin1String("04")) {
        const auto a = hexField(line, 9, 4);
        const auto b = hexField(line, 13, 4);
        if (!a || !b)
            return;
        SetExtCell(*a, number(*a), LineColor::Talking);
        SetExtCell(*b, number(*b), LineColor::Talking);
        // -1 marks the absent trunk in the slot; the text shows the two extensions joined by the
        // arrow.
        AddOverview(*a, *b, -1, number(*a) + arrow + number(*b));
    } else if (code == QLatin1String("12")) {
        const auto trunk = hexField(line, 15, 2);
        if (trunk && isTrunk(*trunk))
            SetTrunkCell(*trunk, trunkText(*trunk), LineColor::OffHook);
    } else if (code == QLatin1String("13")) {
        const auto ext = hexField(line, 9, 4);
        const auto trunk = hexField(line, 15, 2);
        if (!ext || !trunk || !isTrunk(*trunk))
            return;
        // Everything from position 21 to the end of the line, with every 'F' removed, forms the
        // digits shown after the trunk.
        const QString digits = line.mid(20).remove(QLatin1Char('F'));
        SetTrunkCell(*trunk, trunkText(*trunk), LineColor::Talking);
        SetExtCell(*ext, number(*ext), LineColor::Talking);
        AddOverview(*ext, -1, *trunk,
                    number(*ext) + arrow + MonitorText::Outside + QString::number(*trunk + 1) + arrow +
                        digits);
    } else if (code == QLatin1String("20")) {
        // For this code the trunk comes from a 4-character field at position 9, not from the
        // 2-character fields used by codes 12, 13, 23 and 24.
        const auto trunk = hexField(line, 9, 4);
        if (!trunk || !isTrunk(*trunk))
            return;
        SetTrunkCell(*trunk, {}, LineColor::Idle);
        // Clearing the trunk ends its overview entries; extension cells keep their state until
        // their own events arrive.
        ClearOverviewByTrunk(*trunk);
    } else if (code == QLatin1String("22")) {
        const auto trunk = hexField(line, 9, 4);
        if (trunk && isTrunk(*trunk))
            SetTrunkCell(*trunk, trunkText(*trunk), LineColor::OffHook);
    } else if (code == QLatin1String("23")) {
        const auto trunk = hexField(line, 11, 2);
        const auto ext = hexField(line, 13, 4);
        if (!trunk || !ext || !isTrunk(*trunk))
            return;
        const QString caller = StripFill(line.mid(20, 14)).trimmed();
        const QString trunkNumber = QString::number(*trunk + 1);
        // Without a caller number, the call shows the Outside text and trunk number alone; with
        // one, the caller number comes first.
        const QString from = caller.isEmpty() ? MonitorText::Outside + trunkNumber
                                              : caller + arrow + MonitorText::Outside + trunkNumber;
        SetTrunkCell(*trunk, trunkText(*trunk), LineColor::Ringing);
        SetExtCell(*ext, number(*ext), LineColor::Ringing);
        // -1 marks the missing first extension, so the slot is cleared later either by the ringing
        // extension or by the trunk.
        AddOverview(-1, *ext, *trunk, from + arrow + number(*ext));
    } else if (code == QLatin1String("24")) {
        const auto trunk = hexField(line, 11, 2);
        const auto ext = hexField(line, 13, 4);
        if (!trunk || !ext || !isTrunk(*trunk))
            return;
        SetTrunkCell(*trunk, trunkText(*trunk), LineColor::Talking);
        SetExtCell(*ext, number(*ext), LineColor::Talking);
    }
}

void LineState::ShowIndicator(const QString& line) {
    const auto indicator = hexField(line, 5, 2);
    // Positions 5 and 6 hold the indicator number, and the line needs 8 characters because the
    // state is in positions 7 and 8, where "01" means on and anything else means off.
    if (!indicator || *indicator < 0 || *indicator >= Indicators || line.size() < 8)
        return;
    indicators_[*indicator] = line.mid(6, 2) == QLatin1String("01");
    emit indicatorChanged(*indicator);
}

void LineState::SetExtCell(int port, const QString& text, std::optional<QColor> color) {
    if (port < 0 || port >= ExtPorts)
        return;
    // A std::nullopt colour is stored as it is; LineMonitorView paints such a cell with the grid's
    // own background.
    ext_[port] = {text, color};
    emit extCellChanged(port);
}

void LineState::SetTrunkCell(int trunk, const QString& text, std::optional<QColor> color) {
    if (!isTrunk(trunk))
        return;
    trunks_[trunk] = {text, color};
    emit trunkCellChanged(trunk);
}

int LineState::AddOverview(int firstExt, int secondExt, int trunk, const QString& text) {
    // Takes the lowest free slot; when every slot is in use, the call is not listed and -1 is
    // returned, although the caller has already painted its cells.
    for (int slot = 0; slot < OverviewSlots; ++slot) {
        if (overview_[slot].inUse)
            continue;
        overview_[slot] = {true, firstExt, secondExt, trunk, text};
        emit overviewChanged(slot);
        return slot;
    }
    return -1;
}

void LineState::clearOverviewWhere(const std::function<bool(const OverviewSlot&)>& names) {
    for (int slot = 0; slot < OverviewSlots; ++slot) {
        if (!overview_[slot].inUse || !names(overview_[slot]))
            continue;
        // The slot is reset to a default value, and each cleared slot emits its own signal.
        overview_[slot] = {};
        emit overviewChanged(slot);
    }
}

void LineState::ClearOverviewByExtension(int port) {
    // -1 stands for "no extension" in a slot, so clearing by a negative port would wipe every slot
    // that lacks one.
    if (port < 0)
        return;
    clearOverviewWhere([port](const OverviewSlot& s) { return s.firstExt == port || s.secondExt == port; });
}

void LineState::ClearOverviewByTrunk(int trunk) {
    // For the same reason, -1 is the empty trunk of an internal call and is not used for clearing.
    if (trunk < 0)
        return;
    clearOverviewWhere([trunk](const OverviewSlot& s) { return s.trunk == trunk; });
}

LineCell LineState::extCell(int port) const {
    return port >= 0 && port < ExtPorts ? ext_[port] : LineCell{};
}

LineCell LineState::trunkCell(int trunk) const {
    return isTrunk(trunk) ? trunks_[trunk] : LineCell{};
}

bool LineState::indicatorOn(int indicator) const {
    return indicator >= 0 && indicator < Indicators && indicators_[indicator];
}

OverviewSlot LineState::overview(int slot) const {
    return slot >= 0 && slot < OverviewSlots ? overview_[slot] : OverviewSlot{};
}

} // namespace pabx
