#pragma once

#include "dbsafe/FileChooser.h"

class QWidget;

namespace pabx {

// dlgFile as Qt's file dialogs, over the given window.
class DialogFileChooser final : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}
    std::optional<QString> chooseSaveFile(const QString& proposedPath) override;
    std::optional<QString> chooseOpenFile(const QString& folder, const QString& filter) override;

private:
    QWidget* parent_;
};

} // namespace pabx
