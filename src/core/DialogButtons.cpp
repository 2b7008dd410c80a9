/*
 * Adds a default confirm button and a reject button to a dialog's button row.
 */
#include "core/DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace pabx {

void addConfirmButtons(QBoxLayout* row, QDialog* dialog, const QString& okText, const QString& cancelText,
                       std::function<void()> confirm) {
    auto* ok = new QPushButton(okText, dialog);
    auto* cancel = new QPushButton(cancelText, dialog);
    ok->setDefault(true);
    // With the dialog as context, the connection ends when the dialog is destroyed; OK does not
    // close the dialog, so confirm must call accept itself.
    QObject::connect(ok, &QPushButton::clicked, dialog, std::move(confirm));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
}

} // namespace pabx
