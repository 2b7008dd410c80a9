#pragma once

#include "core/Prompter.h"

#include <QList>
#include <QQueue>
#include <functional>

namespace pabx::test {

// Answers message and input boxes in the operator's place and remembers what was shown.
// Unscripted questions are answered with the box's affirmative button (Ok / Yes); unscripted
// input boxes are cancelled. `whileShown` runs while a message box is open, as what happens
// underneath a modal box that runs its own event loop.
class ScriptedPrompter final : public Prompter {
public:
    ScriptedPrompter() { setPrompter(this); }
    ~ScriptedPrompter() override { setPrompter(nullptr); }

    MsgAnswer message(const MessageRequest& request) override {
        messages.append(request);
        if (whileShown)
            whileShown();
        if (!answers.isEmpty())
            return answers.dequeue();
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }

    std::optional<QString> input(const InputRequest& request) override {
        inputs.append(request);
        return typed.isEmpty() ? std::nullopt : typed.dequeue();
    }

    QStringList texts() const {
        QStringList all;
        for (const MessageRequest& m : messages)
            all.append(m.text);
        return all;
    }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }

    QList<MessageRequest> messages;
    QList<InputRequest> inputs;
    QQueue<MsgAnswer> answers;
    QQueue<std::optional<QString>> typed;
    std::function<void()> whileShown;
};

} // namespace pabx::test
