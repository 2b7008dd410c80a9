#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace pabx {

// Asks the operator for a file to open (title, filter); empty when none was chosen. Tests answer
// in the operator's place.
using FileChooser = std::function<QString(const QString& title, const QString& filter)>;

// The common open-file dialog over `parent`.
FileChooser openFileDialog(QWidget* parent);

} // namespace pabx
