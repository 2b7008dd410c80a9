#pragma once

#include "params/accounts/AccountViewDialogs.h"
#include "params/common/ExtensionPorts.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace pabx {

class AccountParameters;
class CommandSink;

// The real windows of the account dialogs: the batch dialog of the account view, its deposit and
// roaming dialogs, and the deposit balance dialog of the extension view.
class AccountWindows final : public AccountViewDialogs {
public:
    struct Links {
        AccountParameters& table;
        CommandSink& sink;
        ExtensionPorts ports;
    };

    explicit AccountWindows(Links links) : links_(std::move(links)) {}
    // The window the dialogs belong to (the main window takes no input while the deposit and
    // roaming dialogs are open).
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<BatchRequest> batch() override;
    void deposit(int account) override;
    void roam(int account, const QString& cellText) override;
    // frmDepositRemain for an extension port, not modal; sent runs after the setting has gone out.
    void depositRemain(int port, std::function<void()> sent);

private:
    QWidget* owner() const;
    void open(QWidget* dialog) const;

    Links links_;
    QPointer<QWidget> parent_;
};

} // namespace pabx
