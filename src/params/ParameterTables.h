#pragma once

#include "params/ExtensionPorts.h"
#include "params/SystemParameters.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace pabx {

class CommandSink;
class MessageHandlers;
class PacedSender;
class ParameterPanel;

// The extension directory and its number lookup, as the parameter tables ask them.
ExtensionPorts directoryPorts();

// The bulk download's pauses and progress through the link's paced sending.
class PacedUpload final : public UploadPacing {
public:
    explicit PacedUpload(PacedSender& sender) : sender_(sender) {}
    void WaitSeconds(double seconds) override;
    void ShowProgress(int maximum) override;
    void SetProgressBarValue() override;
    void HideProgress() override;

private:
    PacedSender& sender_;
};

// The switch tables the operator edits: the parameter panel with every table view plugged in,
// and the reply handlers of their tables registered with the dispatcher. The console hands the
// panel to the main window and builds a view through showView; the panel goes with this object.
class ParameterTables {
public:
    struct Links {
        CommandSink& sink;
        MessageHandlers& handlers;
        PacedSender& pacedSender;
        std::function<void()> syncSwitchTime;
        std::function<bool()> monitorRecording;
    };

    explicit ParameterTables(const Links& links);
    ~ParameterTables();

    // The panel, until the main window takes it over.
    ParameterPanel* panel() const { return panel_; }
    // The codes of the views the panel can show.
    QList<int> viewCodes() const;
    SystemParameters& systemParameters() { return *systemParameters_; }

private:
    PacedUpload pacing_;
    std::unique_ptr<SystemParameters> systemParameters_;
    QPointer<ParameterPanel> panel_;
};

} // namespace pabx
