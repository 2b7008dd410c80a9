#pragma once

#include <QString>
#include <optional>

namespace pabx {

// The file dialog dlgFile, as a save dialog and as an open dialog. Nothing when the operator
// cancels it.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Proposes the path's name in its folder; no filter, an existing file is not asked about.
    virtual std::optional<QString> chooseSaveFile(const QString& proposedPath) = 0;
    // Opens in the folder with the filter "description|pattern".
    virtual std::optional<QString> chooseOpenFile(const QString& folder, const QString& filter) = 0;
};

} // namespace pabx
