/*
 * Stands in for the extension view's windows. Each override appends a short tag to opened,
 * together with the port, the pop-up entries joined by commas, or the proposed file name. It then
 * returns the answer the test stored beforehand. A test can therefore check both which windows
 * opened, in what order, and how the view reacts to each answer.
 */
#pragma once

#include "params/extensions/ExtViewDialogs.h"

#include <QStringList>

namespace pabx::test {

// The extension view's windows, answered by the test: what was opened is recorded, and the
// batch, numbering, pop-up and save answers are set beforehand.
class FakeExtDialogs final : public ExtViewDialogs {
public:
    std::optional<ExtBatchRequest> batch() override {
        opened.append(QStringLiteral("batch"));
        if (duringBatch)
            duringBatch();
        return batchAnswer;
    }
    QList<QPair<int, QString>> batchNumbers() override {
        opened.append(QStringLiteral("numbers"));
        return numbersAnswer;
    }
    void talkLimit(int port) override { opened.append(QStringLiteral("talkLimit %1").arg(port)); }
    void hotline(int port) override { opened.append(QStringLiteral("hotline %1").arg(port)); }
    void depositBalance(int port) override { opened.append(QStringLiteral("deposit %1").arg(port)); }
    std::optional<int> popup(const QStringList& entries) override {
        opened.append(QStringLiteral("popup ") + entries.join(QLatin1Char(',')));
        return popupAnswer;
    }
    QString saveFileName(const QString& proposed) override {
        opened.append(QStringLiteral("save ") + proposed);
        return saveAnswer;
    }

    QStringList opened;
    std::optional<ExtBatchRequest> batchAnswer;
    // Runs inside batch() after its tag is recorded and before batchAnswer is returned, so a test
    // can change state while the batch window counts as open. When left empty it is skipped.
    std::function<void()> duringBatch;
    QList<QPair<int, QString>> numbersAnswer;
    std::optional<int> popupAnswer;
    QString saveAnswer;
};

} // namespace pabx::test
