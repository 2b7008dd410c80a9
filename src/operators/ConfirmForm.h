#pragma once

#include <functional>

class QDialog;
class QFormLayout;

namespace pabx {

// Lays a small dialog out as a form above the buttons "确认" (default; calls confirm, which
// accepts the dialog when it succeeds) and "取消" (rejects). The caller adds the form's rows.
QFormLayout* buildConfirmForm(QDialog* dialog, std::function<void()> confirm);

} // namespace pabx
