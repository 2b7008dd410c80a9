#pragma once

#include "params/extensions/ExtViewDialogs.h"
#include "params/common/ExtensionPorts.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace pabx {

class CommandSink;
class ExtensionParameters;

// The real windows of the extension view: its dialogs, the pop-up menus and the save dialog.
class ExtWindows final : public ExtViewDialogs {
public:
    struct Links {
        ExtensionParameters& table;
        CommandSink& sink;
        ExtensionPorts ports;
        // Whether the signal monitor is open: the talk limit dialogs then stay on top of it.
        std::function<bool()> monitorOpen;
        // Opens the deposit balance dialog of a port, once the account dialogs bring it.
        std::function<void(int port)> openDepositBalance;
    };

    explicit ExtWindows(Links links) : links_(std::move(links)) {}
    // The window the dialogs are centred on.
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<ExtBatchRequest> batch() override;
    QList<QPair<int, QString>> batchNumbers() override;
    void talkLimit(int port) override;
    void hotline(int port) override;
    void depositBalance(int port) override;
    std::optional<int> popup(const QStringList& entries) override;
    QString saveFileName(const QString& proposed) override;

private:
    Links links_;
    QPointer<QWidget> parent_;
};

} // namespace pabx
