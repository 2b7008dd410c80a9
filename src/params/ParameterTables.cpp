#include "params/ParameterTables.h"

#include "core/AppState.h"
#include "link/CommandSink.h"
#include "link/PacedSending.h"
#include "params/accounts/AccountParameters.h"
#include "params/accounts/AccountView.h"
#include "params/accounts/AccountWindows.h"
#include "params/common/ExtDirectory.h"
#include "params/common/ExtLookup.h"
#include "params/destinations/DestView.h"
#include "params/discounts/DiscountView.h"
#include "params/discounts/Discounts.h"
#include "params/extensions/ExtView.h"
#include "params/extensions/ExtWindows.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/grid/FlexGrid.h"
#include "params/grid/ParameterPanel.h"
#include "params/nighttimes/NightTimeView.h"
#include "params/nighttimes/NightTimes.h"
#include "params/prefixes/PrefixLists.h"
#include "params/prefixes/PrefixView.h"
#include "params/rates/RateParameters.h"
#include "params/rates/RateView.h"
#include "params/system/SysParaView.h"
#include "params/trunks/TrkView.h"
#include "params/trunks/TrkWindows.h"
#include "params/trunks/TrunkParameters.h"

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

ParameterTables::ParameterTables(const Links& links)
    : pacing_(links.pacedSender), batchLink_(links.sink, links.pacedSender),
      systemParameters_(std::make_unique<SystemParameters>(links.sink, directoryPorts())),
      extensions_(std::make_unique<ExtensionParameters>(extDirectory(), switchDb())),
      accounts_(std::make_unique<AccountParameters>(extDirectory(), switchDb())),
      accountWindows_(
          std::make_unique<AccountWindows>(AccountWindows::Links{*accounts_, links.sink, directoryPorts()})),
      trunks_(std::make_unique<TrunkParameters>(extDirectory(), switchDb())),
      trkWindows_(std::make_unique<TrkWindows>(TrkWindows::Links{*trunks_, links.sink, directoryPorts()})),
      rates_(std::make_unique<RateParameters>(switchDb())),
      prefixLists_(std::make_unique<PrefixLists>(links.sink, switchDb())),
      nightTimes_(std::make_unique<NightTimes>(switchDb())), discounts_(std::make_unique<Discounts>(switchDb())),
      panel_(new ParameterPanel()) {
    // Column 47 of the extension view opens the deposit balance dialog of the account dialogs; the
    // extension view's cursor moves on once the setting has gone out.
    const auto openDepositBalance = [this](int port) {
        accountWindows_->depositRemain(port, [this] {
            if (appState().CurrentView == View::Extensions)
                panel_->grid().advanceRow();
        });
    };
    extWindows_ = std::make_unique<ExtWindows>(
        ExtWindows::Links{*extensions_, links.sink, directoryPorts(), links.monitorOpen, openDepositBalance});
    systemParameters_->registerHandlers(links.handlers);
    extensions_->registerHandlers(links.handlers);
    accounts_->registerHandlers(links.handlers);
    trunks_->registerHandlers(links.handlers);
    rates_->registerHandlers(links.handlers);
    prefixLists_->registerHandlers(links.handlers);
    nightTimes_->registerHandlers(links.handlers);
    discounts_->registerHandlers(links.handlers);
    extWindows_->setParent(panel_);
    accountWindows_->setParent(panel_);
    trkWindows_->setParent(panel_);
    panel_->setMonitorRecording(links.monitorRecording);
    panel_->addView(std::make_unique<SysParaView>(*panel_, *systemParameters_, links.sink, pacing_,
                                                  links.syncSwitchTime));
    panel_->addView(std::make_unique<ExtView>(*panel_, *extensions_, links.sink, batchLink_, *extWindows_));
    panel_->addView(
        std::make_unique<AccountView>(*panel_, *accounts_, links.sink, batchLink_, *accountWindows_));
    panel_->addView(
        std::make_unique<TrkView>(*panel_, *trunks_, links.sink, batchLink_, *trkWindows_, directoryPorts()));
    panel_->addView(std::make_unique<PrefixView>(*panel_, *prefixLists_));
    panel_->addView(std::make_unique<NightTimeView>(*panel_, *nightTimes_, links.sink));
    panel_->addView(std::make_unique<DiscountView>(*panel_, *discounts_, links.sink));
    panel_->addView(std::make_unique<RateView>(*panel_, *rates_, links.sink, batchLink_));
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
