#pragma once

#include "params/common/ExtensionPorts.h"
#include "params/trunks/TrkViewDialogs.h"

#include <QPointer>
#include <QWidget>

namespace pabx {

class CommandSink;
class TrunkParameters;

// The real windows of the trunk view: its two dialogs and the save dialog.
class TrkWindows final : public TrkViewDialogs {
public:
    struct Links {
        TrunkParameters& table;
        CommandSink& sink;
        ExtensionPorts ports;
    };

    explicit TrkWindows(Links links) : links_(std::move(links)) {}
    // The window the dialogs are centred on.
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<BatchRequest> batch() override;
    void groupCall(int trunk) override;
    QString saveFileName(const QString& proposed) override;

private:
    Links links_;
    QPointer<QWidget> parent_;
};

} // namespace pabx
