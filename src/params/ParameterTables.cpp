#include "params/ParameterTables.h"

#include "core/AppState.h"
#include "link/PacedSending.h"
#include "params/DestView.h"
#include "params/ExtDirectory.h"
#include "params/ExtLookup.h"
#include "params/ParameterPanel.h"
#include "params/SysParaView.h"

namespace pabx {

ExtensionPorts directoryPorts() {
    ExtensionPorts ports;
    ports.portOfNumber = [](const QString& number, int blankResult) {
        return LookupExtPort(number, blankResult);
    };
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

ParameterTables::ParameterTables(const Links& links)
    : pacing_(links.pacedSender),
      systemParameters_(std::make_unique<SystemParameters>(links.sink, directoryPorts())),
      panel_(new ParameterPanel()) {
    systemParameters_->registerHandlers(links.handlers);
    panel_->setMonitorRecording(links.monitorRecording);
    panel_->addView(std::make_unique<SysParaView>(*panel_, *systemParameters_, links.sink, pacing_,
                                                  links.syncSwitchTime));
    panel_->addView(std::make_unique<DestView>(*panel_));
}

// The views speak to the tables: they go first.
ParameterTables::~ParameterTables() {
    delete panel_.data();
}

QList<int> ParameterTables::viewCodes() const {
    QList<int> codes;
    for (int code = View::SystemParameters; code <= View::Destinations; ++code)
        if (panel_->view(code))
            codes.append(code);
    return codes;
}

} // namespace pabx
