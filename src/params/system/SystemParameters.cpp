/*
 * Applies the switch's type-12 and type-16 replies and drives the paced bulk download. Each
 * decoded value goes through apply, which stores it in SysPara, copies the three capacity
 * parameters into app state and settings, and then notifies the listener. A type-16 line of group
 * 8 marks the read-all complete. UploadSysParameter walks the definitions in CsIndex order and
 * sends the stored value of each bulk parameter.
 */
#include "params/system/SystemParameters.h"

#include "core/AppState.h"
#include "core/Databases.h"
#include "core/SaveClass.h"
#include "link/CommandSink.h"
#include "link/MessageHandlers.h"
#include "params/system/SysParaStore.h"

namespace pabx {

namespace {

// CsIndex values whose decoded value is also copied into app state and the settings store.
constexpr int ExtPortCountIndex = 1;
constexpr int AccountCountIndex = 2;
constexpr int TrunkCountIndex = 3;
constexpr int LastGroup = 8;
// Seconds waited around each download line.
constexpr double UploadPause = 0.06;

// The capacities the rest of the console reads from memory follow the switch's reports and are
// kept in the settings store as well.
void updateCapacity(const SysParaValue& value) {
    int* copy = nullptr;
    int slot = 0;
    switch (value.csIndex) {
    case ExtPortCountIndex:
        copy = &appState().ExtPortCount;
        slot = LongSlot::ExtPortCountCopy;
        break;
    case AccountCountIndex:
        copy = &appState().AccountCount;
        slot = LongSlot::AccountCountCopy;
        break;
    case TrunkCountIndex:
        copy = &appState().TrunkCount;
        slot = LongSlot::TrunkCountCopy;
        break;
    default:
        return;
    }
    *copy = value.value.toInt();
    SaveClass().writeLong(slot, *copy);
}

} // namespace

int sysParaUploadSteps() {
    int parameters = 0;
    for (const SysParaDef& def : sysParaDefs())
        parameters += def.bulk ? 1 : 0;
    // n bulk parameters need n-1 pauses between lines plus one at the end, which is n steps.
    return parameters; // a pause before every parameter but the first, and one at the end
}

SystemParameters::SystemParameters(CommandSink& sink, ExtensionPorts ports)
    : sink_(sink), ports_(std::move(ports)) {}

void SystemParameters::registerHandlers(MessageHandlers& handlers) {
    handlers.registerHandler(QStringLiteral("12"), [this](const QString& line) { handleSetting(line); });
    handlers.registerHandler(QStringLiteral("16"), [this](const QString& line) { handleGroup(line); });
}

void SystemParameters::apply(const SysParaValue& value) {
    // The store result is not checked. Capacities and the listener are updated even when SysPara
    // has no such record.
    storeSysParaValue(switchDb(), value.csIndex, value.value);
    updateCapacity(value);
    if (listener_)
        listener_(value);
}

void SystemParameters::handleSetting(const QString& line) {
    if (const std::optional<SysParaValue> value = decodeSysSetting(line, ports_))
        apply(*value);
}

void SystemParameters::handleGroup(const QString& line) {
    const SysParaGroup group = decodeSysGroup(line, ports_);
    for (const SysParaValue& value : group.values)
        apply(value);
    // Group 8 alone sets the flag, whether or not groups 1-7 arrived. The flag stays set until
    // clearReadComplete.
    if (group.group == LastGroup)
        readComplete_ = true;
}

void SystemParameters::send(const QString& line) {
    sink_.SendCommand(line);
}

void SystemParameters::requestAll() {
    sink_.SendCommand(ReadAllSysParaCommand);
}

void SystemParameters::UploadSysParameter(UploadPacing& pacing) {
    // Read once at the start, so changing the verification flag mid-download does not affect this
    // run.
    const bool ownProgress = !verificationRunning_;
    const auto pause = [&] {
        pacing.WaitSeconds(UploadPause);
        if (ownProgress)
            pacing.SetProgressBarValue();
    };
    if (ownProgress)
        pacing.ShowProgress(sysParaUploadSteps());
    bool first = true;
    for (const SysParaDef& def : sysParaDefs()) {
        if (!def.bulk)
            continue;
        if (!first)
            pause();
        first = false;
        const std::optional<QString> stored = sysParaValue(switchDb(), def.csIndex);
        if (!stored)
            continue;
        if (const std::optional<QString> line = SysParaUploadLine(def, *stored, ports_))
            sink_.SendCommand(*line);
    }
    // This final pause brings the progress bar to its maximum of sysParaUploadSteps.
    pause();
    pacing.HideProgress();
}

} // namespace pabx
