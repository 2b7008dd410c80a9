#pragma once

#include "params/accounts/AccountViewDialogs.h"

#include <QStringList>

namespace pabx::test {

// The account view's windows, answered by the test: what was opened is recorded and the batch
// answer is set beforehand.
class FakeAccountDialogs final : public AccountViewDialogs {
public:
    std::optional<BatchRequest> batch() override {
        opened.append(QStringLiteral("batch"));
        return batchAnswer;
    }
    void deposit(int account) override { opened.append(QStringLiteral("deposit %1").arg(account)); }
    void roam(int account, const QString& cellText) override {
        opened.append(QStringLiteral("roam %1 %2").arg(account).arg(cellText));
    }

    QStringList opened;
    std::optional<BatchRequest> batchAnswer;
};

} // namespace pabx::test
