#pragma once

#include "params/common/ExtensionPorts.h"

#include <QString>
#include <optional>

// What the operator's actions on the trunk view send: the rules of every column, checked before
// anything goes out. A failed check shows its message through the prompter and gives nothing to
// send. Every line is "CC42" + item + Hex4(trunk) + value.
namespace pabx {

// What double-click or Enter does on a column.
enum class TrkAction {
    None,
    Editor,    // typed text, committed by trkCommitLine (or locally for the information)
    Toggle,    // a switch, a choice between two or a step along a cycle: sent at once
    GroupCall, // frmGroupCall
};
TrkAction trkColumnAction(int column);

// The line a toggle column sends for the shown cell text; nothing for a cycle that does not know
// the text.
std::optional<QString> trkToggleLine(int trunk, int column, const QString& cellText);

// The check of typed text for a column that the switch holds (its message shown on failure). Also
// checks the same values in the batch dialog.
bool checkTrkColumnInput(int column, const QString& input);
// The setting line of typed text for a column that the switch holds; nothing when the check fails
// (or the extension number of columns 15 and 16 is unknown, after the lookup's message).
std::optional<QString> trkCommitLine(int trunk, int column, const QString& input,
                                     const ExtensionPorts& ports);

} // namespace pabx
