#pragma once

#include <QList>
#include <QString>
#include <functional>

class QDialog;
class QGridLayout;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// What the deposit, roaming and deposit balance dialogs share: how they stand on the screen and
// the input box that follows the chosen option.
namespace pabx {

// The dialog's title and name, on top of every window, and window-modal: the main window it
// belongs to takes no input until it closes, while the call that opens it returns at once.
void makeAccountToolWindow(QDialog& dialog, const QString& objectName, const QString& title);

// Ends the dialog's layout with "确认" (which calls confirm) and "取消" at the right, and fixes the
// dialog's size.
void addConfirmRow(QDialog& dialog, QVBoxLayout& layout, std::function<void()> confirm);

// Puts the options in the first column of the grid, one per row, and keeps the box in the second
// column beside the chosen one, with the focus; the box is hidden while an option of `without` is
// chosen.
void keepBesideChosenOption(QGridLayout& grid, QWidget& box, const QList<QRadioButton*>& options,
                            const QList<QRadioButton*>& without = {});

} // namespace pabx
