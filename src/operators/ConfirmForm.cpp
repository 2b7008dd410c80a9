/*
 * Builds the shared dialog frame: an empty form layout stacked above a row of confirm and cancel
 * buttons. The form is returned so the caller adds its own rows.
 */
#include "operators/ConfirmForm.h"

#include "core/DialogButtons.h"

#include <QDialog>
#include <QFormLayout>
#include <QVBoxLayout>

namespace pabx {

QFormLayout* buildConfirmForm(QDialog* dialog, std::function<void()> confirm) {
    auto* form = new QFormLayout;
    auto* buttons = new QHBoxLayout;
    // The stretch pushes the two buttons to the right edge.
    buttons->addStretch(1);
    addConfirmButtons(buttons, dialog, QStringLiteral("确认"), QStringLiteral("取消"), std::move(confirm));
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return form;
}

} // namespace pabx
