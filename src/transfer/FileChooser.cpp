/*
 * Wraps the standard open-file dialog as a FileChooser, with no starting directory given.
 */
#include "transfer/FileChooser.h"

#include <QFileDialog>

namespace pabx {

FileChooser openFileDialog(QWidget* parent) {
    return [parent](const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    };
}

} // namespace pabx
