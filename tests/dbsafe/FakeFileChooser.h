#pragma once

#include "dbsafe/FileChooser.h"

#include <QQueue>
#include <QStringList>
#include <functional>

namespace pabx::test {

// The file dialogs, answered in the operator's place: each dialog takes the next queued path, and
// is cancelled when none is queued. Remembers what each dialog was opened with.
class FakeFileChooser final : public FileChooser {
public:
    std::optional<QString> chooseSaveFile(const QString& proposedPath) override {
        proposed << proposedPath;
        return answer();
    }
    std::optional<QString> chooseOpenFile(const QString& folder, const QString& filter) override {
        folders << folder;
        filters << filter;
        return answer();
    }

    QQueue<QString> answers;
    QStringList proposed;
    QStringList folders;
    QStringList filters;
    std::function<void()> whileOpen; // runs while a dialog is open

private:
    std::optional<QString> answer() {
        if (whileOpen)
            whileOpen();
        return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.dequeue());
    }
};

} // namespace pabx::test
