#pragma once

#include "params/trunks/TrkViewDialogs.h"

#include <QStringList>
#include <functional>

namespace pabx::test {

// The trunk view's windows, answered by the test: what was opened is recorded, and the batch and
// save answers are set beforehand.
class FakeTrkDialogs final : public TrkViewDialogs {
public:
    std::optional<BatchRequest> batch() override {
        opened.append(QStringLiteral("batch"));
        if (duringBatch)
            duringBatch();
        return batchAnswer;
    }
    void groupCall(int trunk) override { opened.append(QStringLiteral("groupCall %1").arg(trunk)); }
    QString saveFileName(const QString& proposed) override {
        opened.append(QStringLiteral("save ") + proposed);
        return saveAnswer;
    }

    QStringList opened;
    std::optional<BatchRequest> batchAnswer;
    std::function<void()> duringBatch;
    QString saveAnswer;
};

} // namespace pabx::test
