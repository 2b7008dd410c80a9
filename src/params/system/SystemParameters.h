#pragma once

#include "params/common/ExtensionPorts.h"
#include "params/system/SysParaCodec.h"

#include <QString>
#include <functional>

namespace pabx {

class CommandSink;
class MessageHandlers;

// The pacing the bulk download needs: a pause that keeps the window working, and the shared
// progress window.
class UploadPacing {
public:
    virtual ~UploadPacing() = default;
    virtual void WaitSeconds(double seconds) = 0;
    virtual void ShowProgress(int maximum) = 0;
    virtual void SetProgressBarValue() = 0;
    virtual void HideProgress() = 0;
};

// The console's side of the switch's system parameters, apart from any window: decodes the
// type-12 and type-16 replies into SysPara and the capacities, asks for all parameters, and
// downloads the stored ones.
class SystemParameters {
public:
    SystemParameters(CommandSink& sink, ExtensionPorts ports);

    // Registers the type-12 and type-16 reply handlers with the dispatcher.
    void registerHandlers(MessageHandlers& handlers);
    void handleSetting(const QString& line); // type 12
    void handleGroup(const QString& line);   // type 16

    // Called with every decoded value after it has been stored, whatever view is shown.
    void setValueListener(std::function<void(const SysParaValue&)> listener) {
        listener_ = std::move(listener);
    }

    // Sends the line of a grid edit.
    void send(const QString& line);
    // Asks the switch for every parameter.
    void requestAll();
    // UploadSysParameter: sends the stored value of every parameter of the bulk download, paced.
    void UploadSysParameter(UploadPacing& pacing);

    // Set while the verification at start runs: the download then leaves the progress window alone.
    void setVerificationRunning(bool running) { verificationRunning_ = running; }
    bool verificationRunning() const { return verificationRunning_; }
    // Set when the last group line (8) of a read-all has been decoded.
    bool readComplete() const { return readComplete_; }
    void clearReadComplete() { readComplete_ = false; }

    const ExtensionPorts& ports() const { return ports_; }

private:
    void apply(const SysParaValue& value);

    CommandSink& sink_;
    ExtensionPorts ports_;
    std::function<void(const SysParaValue&)> listener_;
    bool verificationRunning_ = false;
    bool readComplete_ = false;
};

// The progress window's maximum during the download: one step per pause.
int sysParaUploadSteps();

} // namespace pabx
