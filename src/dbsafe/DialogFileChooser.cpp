/*
 * Implements FileChooser with Qt's static file dialogs shown over the parent window, turning an
 * empty result, as a cancelled dialog returns, into nothing.
 */
#include "dbsafe/DialogFileChooser.h"

#include "dbsafe/DbsafeTexts.h"

#include <QFileDialog>

namespace pabx {

namespace {
std::optional<QString> chosen(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}
} // namespace

std::optional<QString> DialogFileChooser::chooseSaveFile(const QString& proposedPath) {
    // No filter, and DontConfirmOverwrite keeps the dialog from asking about an existing file, as
    // FileChooser promises.
    return chosen(QFileDialog::getSaveFileName(parent_, DbsafeText::SaveDialogCaption, proposedPath,
                                               QString(), nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> DialogFileChooser::chooseOpenFile(const QString& folder, const QString& filter) {
    // "description|pattern": Qt reads the pattern from the parentheses of the description.
    return chosen(QFileDialog::getOpenFileName(parent_, DbsafeText::OpenDialogCaption, folder,
                                               filter.section(QLatin1Char('|'), 0, 0)));
}

} // namespace pabx
