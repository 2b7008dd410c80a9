/*
 * Implements the extension view's dialog calls with real Qt windows. Each dialog is built on the
 * stack and run modally with exec, and its result is read only when it was accepted. The menu and
 * save dialog calls return the choice in a form the view can test for cancellation.
 */
#include "params/extensions/ExtWindows.h"

#include "core/AppState.h"
#include "params/extensions/ExtTexts.h"
#include "params/extensions/ExtensionParameters.h"
#include "params/extensions/frmBatchNumber.h"
#include "params/extensions/frmExtBatchPara.h"
#include "params/extensions/frmHotTypeSetup.h"
#include "params/extensions/frmTalkLimit.h"

#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace pabx {

namespace {
const QString CsvSuffix = QStringLiteral("csv");
}

std::optional<ExtBatchRequest> ExtWindows::batch() {
    frmExtBatchPara dialog(appState().ExtPortCount, links_.ports, parent_);
    dialog.exec();
    // A rejected dialog gives nothing, even if the dialog built a request.
    return dialog.result() == QDialog::Accepted ? dialog.request() : std::nullopt;
}

QList<QPair<int, QString>> ExtWindows::batchNumbers() {
    // The numbering dialog is centred on the parent's top-level window rather than on the parent
    // itself.
    frmBatchNumber dialog(appState().ExtPortCount, links_.table.database(),
                          parent_ ? parent_->window() : nullptr);
    dialog.exec();
    return dialog.result() == QDialog::Accepted ? dialog.assigned() : QList<QPair<int, QString>>();
}

void ExtWindows::talkLimit(int port) {
    // An unset monitorOpen callback counts as a closed monitor.
    frmTalkLimit dialog(port, links_.table, links_.sink, links_.monitorOpen && links_.monitorOpen(), parent_);
    dialog.exec();
}

void ExtWindows::hotline(int port) {
    frmHotTypeSetup dialog(port, links_.sink, links_.ports, parent_);
    dialog.exec();
}

void ExtWindows::depositBalance(int port) {
    // Without a linked opener this does nothing.
    if (links_.openDepositBalance)
        links_.openDepositBalance(port);
}

std::optional<int> ExtWindows::popup(const QStringList& entries) {
    QMenu menu(parent_);
    for (const QString& entry : entries)
        menu.addAction(entry);
    const QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return std::nullopt;
    // One action was added per entry in the same order, so the action's position equals the
    // entry's index.
    return int(menu.actions().indexOf(chosen));
}

QString ExtWindows::saveFileName(const QString& proposed) {
    QString path = QFileDialog::getSaveFileName(parent_, QString(), proposed, ExtText::ExportFilter);
    // ".csv" is appended unless the suffix already is csv in any case: "list" becomes "list.csv",
    // "list.CSV" stays, and "list.txt" becomes "list.txt.csv".
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(CsvSuffix, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + CsvSuffix;
    return path;
}

} // namespace pabx
