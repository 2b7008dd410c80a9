/*
 * Opens the trunk view's real dialogs on the stored parent window and passes them the links they
 * need; each dialog runs modally and is destroyed when its method returns.
 */
#include "params/trunks/TrkWindows.h"

#include "core/AppState.h"
#include "params/common/GridExport.h"
#include "params/trunks/TrunkParameters.h"
#include "params/trunks/frmGroupCall.h"
#include "params/trunks/frmTrkBatchPara.h"

namespace pabx {

namespace {
// The numbers of the extensions in use, in port order.
QStringList extensionNumbers(const ExtensionPorts& ports) {
    QStringList numbers;
    // Ports without a number are skipped, so a list position is not a port number: if ports 0 and
    // 2 have numbers and port 1 is blank, the list has two entries.
    for (int port = 0; port < appState().ExtPortCount; ++port) {
        const QString number = ports.numberOfPort(port).value_or(QString()).trimmed();
        if (!number.isEmpty())
            numbers.append(number);
    }
    return numbers;
}
} // namespace

std::optional<BatchRequest> TrkWindows::batch() {
    frmTrkBatchPara dialog(appState().TrunkCount, extensionNumbers(links_.ports), links_.ports, parent_);
    dialog.exec();
    return dialog.result() == QDialog::Accepted ? dialog.request() : std::nullopt;
}

void TrkWindows::groupCall(int trunk) {
    frmGroupCall dialog(trunk, links_.table, links_.sink, parent_);
    dialog.exec();
}

QString TrkWindows::saveFileName(const QString& proposed) {
    return askExportPath(proposed, parent_);
}

} // namespace pabx
