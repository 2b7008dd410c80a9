/*
 * Helpers shared by the account dialogs: set a dialog up as a titled, window-modal tool window,
 * close its vertical layout with the confirm and cancel row and fix its size, and move one input
 * box to the row of whichever radio option is chosen.
 */
#include "params/accounts/AccountDialogLayout.h"

#include "core/DialogButtons.h"
#include "params/accounts/AccountTexts.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

void makeAccountToolWindow(QDialog& dialog, const QString& objectName, const QString& title) {
    dialog.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::WindowModal);
}

void addConfirmRow(QDialog& dialog, QVBoxLayout& layout, std::function<void()> confirm) {
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    addConfirmButtons(buttons, &dialog, AccountText::Confirm, AccountText::Cancel, std::move(confirm));
    layout.addLayout(buttons);
    // The fixed size constraint holds the dialog at its layout's size hint, so the user cannot
    // resize it.
    layout.setSizeConstraint(QLayout::SetFixedSize);
}

void keepBesideChosenOption(QGridLayout& grid, QWidget& box, const QList<QRadioButton*>& options,
                            const QList<QRadioButton*>& without) {
    for (int row = 0; row < options.size(); ++row)
        grid.addWidget(options[row], row, 0);
    // The box keeps its room while hidden, so the dialog does not change size.
    QSizePolicy policy = box.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    box.setSizePolicy(policy);
    for (int row = 0; row < options.size(); ++row) {
        QRadioButton* option = options[row];
        const bool shown = !without.contains(option);
        // The box is the connection's context, so the connection ends when the box is destroyed;
        // the grid is held by reference and must outlive it. Unchecking is ignored, so only the
        // newly chosen option moves the box: choosing the option in row 2 re-adds the box at (2,
        // 1).
        QObject::connect(option, &QRadioButton::toggled, &box, [&grid, &box, row, shown](bool on) {
            if (!on)
                return;
            grid.removeWidget(&box);
            grid.addWidget(&box, row, 1);
            box.setVisible(shown);
            if (shown)
                box.setFocus();
        });
    }
}

} // namespace pabx
