#pragma once

#include <QString>
#include <functional>

class QBoxLayout;
class QDialog;

namespace pabx {

// Appends to a button row of the dialog the default button okText, which calls confirm (the
// dialog accepts itself when the input passes), and cancelText, which rejects the dialog.
void addConfirmButtons(QBoxLayout* row, QDialog* dialog, const QString& okText, const QString& cancelText,
                       std::function<void()> confirm);

} // namespace pabx
