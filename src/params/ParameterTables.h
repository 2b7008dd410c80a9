#pragma once

#include "params/grid/BatchLink.h"
#include "params/common/ExtensionPorts.h"
#include "params/system/SystemParameters.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace pabx {

class CommandSink;
class ExtWindows;
class ExtensionParameters;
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

// Batches over the switch tables through the link: plain sends queued, confirmed sends paced.
class PacedBatchLink final : public BatchLink {
public:
    PacedBatchLink(CommandSink& sink, PacedSender& sender) : sink_(sink), sender_(sender) {}
    void SendCommand(const QString& line) override;
    bool SendAndConfirm(const QString& line) override;
    void ShowProgress(int maximum) override;
    void HideProgress() override;
    bool TransferCancelled() const override;

private:
    CommandSink& sink_;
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
        std::function<bool()> monitorOpen;
    };

    explicit ParameterTables(const Links& links);
    ~ParameterTables();

    // The panel, until the main window takes it over.
    ParameterPanel* panel() const { return panel_; }
    // The codes of the views the panel can show.
    QList<int> viewCodes() const;
    SystemParameters& systemParameters() { return *systemParameters_; }
    ExtensionParameters& extensions() { return *extensions_; }

private:
    PacedUpload pacing_;
    PacedBatchLink batchLink_;
    std::unique_ptr<SystemParameters> systemParameters_;
    std::unique_ptr<ExtensionParameters> extensions_;
    std::unique_ptr<ExtWindows> extWindows_;
    QPointer<ParameterPanel> panel_;
};

} // namespace pabx
