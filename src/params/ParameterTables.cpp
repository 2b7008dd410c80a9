/*
 * Wires the switch tables to the link and the panel. PacedUpload and PacedBatchLink forward to
 * PacedSender, except that the batch link's plain sends go to CommandSink. directoryPorts maps
 * numbers and ports through the extension directory. The constructor builds the tables, registers
 * their reply handlers and plugs three views into the panel; the destructor deletes the panel
 * before the tables are freed.
 */
#include "params/ParameterTables.h"

#include "core/AppState.h"
#include "link/CommandSink.h"
#include "link/PacedSending.h"
#include "params/destinations/DestView.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtLookup.h"
#include "params/extensions/ExtView.h"
#include "params/extensions/ExtWindows.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/ParameterPanel.h"
#include "params/system/SysParaView.h"

namespace pabx {

ExtensionPorts directoryPorts() {
    ExtensionPorts ports;
    ports.portOfNumber = [](const QString& number, int blankResult) {
        return LookupExtPort(number, blankResult);
    };
    // Ports absent from the directory give no number rather than an empty one.
    ports.numberOfPort = [](int port) -> std::optional<QString> {
        const ExtDirectory& directory = extDirectory();
        return directory.contains(port) ? std::optional(directory.code(port)) : std::nullopt;
    };
    return ports;
}

void PacedUpload::WaitSeconds(double seconds) {
    sender_.WaitSeconds(seconds);
}
void PacedUpload::ShowProgress(int maximum) {
    sender_.ShowProgress(maximum);
}
void PacedUpload::SetProgressBarValue() {
    sender_.SetProgressBarValue();
}
void PacedUpload::HideProgress() {
    sender_.HideProgress();
}

void PacedBatchLink::SendCommand(const QString& line) {
    sink_.SendCommand(line);
}
bool PacedBatchLink::SendAndConfirm(const QString& line) {
    return sender_.SendAndConfirm(line);
}
void PacedBatchLink::ShowProgress(int maximum) {
    sender_.ShowProgress(maximum);
}
void PacedBatchLink::HideProgress() {
    sender_.HideProgress();
}
bool PacedBatchLink::TransferCancelled() const {
    return sender_.TransferCancelled();
}

// Members start in declaration order. So extensions_ exists before extWindows_ dereferences it,
// and pacing_ and batchLink_ exist before the views take them.
ParameterTables::ParameterTables(const Links& links)
    : pacing_(links.pacedSender), batchLink_(links.sink, links.pacedSender),
      systemParameters_(std::make_unique<SystemParameters>(links.sink, directoryPorts())),
      extensions_(std::make_unique<ExtensionParameters>(extDirectory(), switchDb())),
      extWindows_(std::make_unique<ExtWindows>(
          ExtWindows::Links{*extensions_, links.sink, directoryPorts(), links.monitorOpen, {}})),
      panel_(new ParameterPanel()) {
    systemParameters_->registerHandlers(links.handlers);
    extensions_->registerHandlers(links.handlers);
    extWindows_->setParent(panel_);
    panel_->setMonitorRecording(links.monitorRecording);
    panel_->addView(std::make_unique<SysParaView>(*panel_, *systemParameters_, links.sink, pacing_,
                                                  links.syncSwitchTime));
    panel_->addView(std::make_unique<ExtView>(*panel_, *extensions_, links.sink, batchLink_, *extWindows_));
    panel_->addView(std::make_unique<DestView>(*panel_));
}

// The views speak to the tables: they go first.
ParameterTables::~ParameterTables() {
    // Runs before any member is destroyed, so the views go while the tables they refer to still
    // exist. If the panel was already deleted elsewhere, the QPointer is null and this deletes
    // nothing.
    delete panel_.data();
}

QList<int> ParameterTables::viewCodes() const {
    QList<int> codes;
    // Assumes the view codes form a contiguous range from SystemParameters to Destinations. Codes
    // without a view in the panel are left out.
    for (int code = View::SystemParameters; code <= View::Destinations; ++code)
        if (panel_->view(code))
            codes.append(code);
    return codes;
}

} // namespace pabx
