/*
 * Drives the start-up verification as a series of command lines. run() counts the chosen items and
 * their steps to size the progress bar, sends the opening pair, reads every item chosen for
 * reading, writes every item chosen only for writing, then sends the closing pair. Each item goes
 * through runSteps, which advances the item counter k_, labels each step as k of n, performs it
 * and moves the bar. A false return stops every later item. The cancel flag, set from outside
 * through cancel(), is tested before each step, each written row and each poll for the system
 * parameters.
 */
#include "params/verification/VerificationRun.h"

#include "core/AppState.h"
#include "link/Codecs.h"
#include "params/common/IndexedRows.h"
#include "params/verification/VerificationTexts.h"

namespace pabx {

namespace {

const QString OpenRun[] = {QStringLiteral("CC0600"), QStringLiteral("CC911000")};
const QString CloseRun[] = {QStringLiteral("CC911001"), QStringLiteral("CC0601")};
const QString ReadSystemParameters = QStringLiteral("CC16FFFF");
const QString SystemParametersName = QStringLiteral("综合参数");
const QString SystemParametersWriteName = QStringLiteral("综合参数参数");

// Two-digit decimal code for the command line: 7 gives "07" and 12 stays "12"; rightJustified does
// not truncate, so 123 keeps three digits.
QString code2(int code) {
    return QString::number(code).rightJustified(2, QLatin1Char('0'));
}

bool isTrunks(const VerifyItem& item) {
    return item.table == VerifiedTable::Trunks;
}

// The ports (or trunks) in use as the switch last reported them.
int portsInUse(const VerifyItem& item) {
    // Taken from the application state at each call rather than once per run.
    return isTrunks(item) ? appState().TrunkCount : appState().ExtPortCount;
}

} // namespace

// Only the read flags are set; every write flag keeps the false default of VerifyChoice.
VerifyChoices defaultVerifyChoices() {
    VerifyChoices choices;
    for (const VerifyItem& item : verifyItems())
        choices[item.index].read = item.readByDefault;
    return choices;
}

bool VerificationRun::canWrite(int item) const {
    // Only the trunks item depends on a wired converter; every other item can always be written.
    return item != TrunksItem || bool(links_.trunkValue);
}

bool VerificationRun::chosen(const VerifyChoices& choices, int item) const {
    // A write choice counts only when the item can be written, so a checked trunk write with no
    // converter adds neither an item nor steps; an item with both flags counts once.
    return choices[item].read || (choices[item].write && canWrite(item));
}

int VerificationRun::chosenItems(const VerifyChoices& choices) const {
    int items = 0;
    for (const VerifyItem& item : verifyItems())
        items += chosen(choices, item.index) ? 1 : 0;
    return items;
}

int VerificationRun::totalSteps(const VerifyChoices& choices) const {
    int steps = 0;
    for (const VerifyItem& item : verifyItems())
        steps += chosen(choices, item.index) ? item.steps : 0;
    return steps;
}

void VerificationRun::run(const VerifyChoices& choices, VerificationDisplay& display) {
    // Reset here so that a cancel from an earlier run does not stop this one.
    cancelled_ = false;
    // Cleared before any line goes out, so the later wait sees only a mark set by this run's
    // reply.
    if (links_.clearCompletionMarks)
        links_.clearCompletionMarks();
    n_ = chosenItems(choices);
    maximum_ = totalSteps(choices);
    k_ = 0;
    value_ = 0;
    // Nothing chosen: the step label is blanked and neither the opening nor the closing pair is
    // sent.
    if (maximum_ == 0) {
        display.showStep({});
        return;
    }
    display.showProgress(0, maximum_);
    display.showTotal(VerifyText::total(n_));
    for (const QString& line : OpenRun)
        links_.sendCommand(line);
    bool going = true;
    // All reads come before all writes; once a read returns false, going stays false and no later
    // read or write runs.
    for (const VerifyItem& item : verifyItems())
        if (going && choices[item.index].read)
            going = read(item, display);
    for (const VerifyItem& item : verifyItems())
        if (going && choices[item.index].write && !choices[item.index].read && canWrite(item.index))
            going = write(item, display);
    // The closing pair goes out whether the items finished or the run was cancelled.
    for (const QString& line : CloseRun)
        links_.sendCommand(line);
}

QString VerificationRun::label(const QString& text) const {
    return VerifyText::stepLabel(k_, n_, text);
}

void VerificationRun::advance(VerificationDisplay& display) {
    // Clamped with std::min, so the bar can never pass its maximum.
    value_ = std::min(value_ + 1, maximum_);
    display.showProgress(value_, maximum_);
}

// The steps of one item, each shown, done and counted, the cancel flag tested before each; false
// when the run was cancelled.
bool VerificationRun::runSteps(const QString& doing, const QStringList& names,
                               const std::function<bool(int step)>& action, VerificationDisplay& display) {
    // Counted before the first step, so an item cancelled at once still takes its number; k runs
    // from 1 to n.
    ++k_;
    for (int step = 0; step < names.size(); ++step) {
        if (cancelled_)
            return false;
        display.showStep(label(doing + names[step]));
        // A false action ends the item without counting that step on the bar.
        if (!action(step))
            return false;
        advance(display);
    }
    // Tested again after the last step, so a cancel that came during it still reports the item as
    // unfinished.
    return !cancelled_;
}

bool VerificationRun::read(const VerifyItem& item, VerificationDisplay& display) {
    // The system parameters take one command and then a wait for the completion mark, instead of
    // per-item read steps.
    if (item.table == VerifiedTable::SystemParameters) {
        // The wait follows the step: the mark is set by the last group line of the reply.
        return runSteps(
                   VerifyText::Reading, {SystemParametersName},
                   [this](int) {
                       links_.sendCommand(ReadSystemParameters);
                       return true;
                   },
                   display) &&
               waitForSystemParameters();
    }
    QStringList names;
    for (const VerifyRead& step : item.reads)
        names.append(step.name);
    // Extensions and trunks differ only in this prefix. Example: with 16 ports in use, code 3
    // sends prefix + "03" + Hex4(0) + Hex4(15).
    const QString prefix = isTrunks(item) ? QStringLiteral("CC40") : QStringLiteral("CC20");
    return runSteps(
        VerifyText::Reading, names,
        [&](int step) {
            // No port in use: there is no range to read (and no last port to name on the wire).
            if (portsInUse(item) > 0)
                links_.sendAndConfirm(prefix + code2(item.reads[step].code) + Hex4(0) +
                                      Hex4(portsInUse(item) - 1));
            // The step is counted whether or not a line went out or was confirmed.
            return true;
        },
        display);
}

bool VerificationRun::waitForSystemParameters() {
    // Polls every PollSeconds; waitSeconds keeps window events going, so a cancel from the window
    // is seen here.
    while (!cancelled_ && !links_.systemParametersRead())
        links_.waitSeconds(PollSeconds);
    return !cancelled_;
}

bool VerificationRun::write(const VerifyItem& item, VerificationDisplay& display) {
    // The system parameters are written by the upload link as one step.
    if (item.table == VerifiedTable::SystemParameters)
        return runSteps(
            VerifyText::Writing, {SystemParametersWriteName},
            [this](int) {
                links_.uploadSystemParameters();
                return true;
            },
            display);
    QStringList names;
    for (const VerifyWrite& step : item.writes)
        names.append(step.name);
    return runSteps(
        VerifyText::Writing, names, [&](int step) { return writeRows(item, item.writes[step]); }, display);
}

// One write line per stored row of the ports in use; false when cancelled on the way.
bool VerificationRun::writeRows(const VerifyItem& item, const VerifyWrite& step) {
    const bool trunks = isTrunks(item);
    // The wake-up step reads two stored columns; any other step reads one column and converts it.
    const QStringList columns = step.wakeUp
                                    ? QStringList{QStringLiteral("CsWakeTime"), QStringLiteral("CsWakeType")}
                                    : QStringList{step.column};
    const QString table = trunks ? QStringLiteral("TrkPara") : QStringLiteral("InsideExt");
    const QString prefix = (trunks ? QStringLiteral("CC42") : QStringLiteral("CC22")) + code2(step.code);
    for (const QStringList& row : indexedRows(links_.db, table, columns, 0, portsInUse(item) - 1)) {
        if (cancelled_)
            return false;
        // The code takes row[0] as the port and the requested columns from row[1] on.
        const int port = row[0].toInt();
        QString value;
        // The two stored texts are joined as they are, with no conversion.
        if (step.wakeUp)
            value = row[1] + row[2];
        else if (trunks)
            value = links_.trunkValue(step.converterColumn, row[1]);
        else
            value = links_.extensionValue(step.converterColumn, row[1]);
        // Each line is the prefix with the two-digit code, the port through Hex4, then the value.
        links_.sendAndConfirm(prefix + Hex4(port) + value);
    }
    return true;
}

} // namespace pabx
