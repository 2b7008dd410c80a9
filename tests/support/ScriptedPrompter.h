#pragma once

#include "core/Prompter.h"

#include <QList>
#include <QQueue>

namespace pabx::test {

// Answers message and input boxes in the operator's place and remembers what was shown.
// Unscripted questions are answered with the box's affirmative button (Ok / Yes); unscripted
// input boxes are cancelled.
class ScriptedPrompter final : public Prompter {
public:
    ScriptedPrompter() { setPrompter(this); }
    ~ScriptedPrompter() override { setPrompter(nullptr); }

    MsgAnswer message(const MessageRequest& request) override {
        messages.append(request);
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
};

} // namespace pabx::test
