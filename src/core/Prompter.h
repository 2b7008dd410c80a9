#pragma once

#include <QString>

#include <optional>

class QWidget;

// Message boxes and input boxes go through one replaceable prompter, so logic can ask the
// operator and the tests can answer in its place and read what was shown.
namespace pabx {

enum class MsgIcon { None, Information, Warning, Question, Error };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };
// Which button Enter presses. A question whose "yes" destroys or changes something on the switch
// or in the databases defaults to the harmless button (No / Cancel), so a reflex Enter does nothing.
enum class MsgDefault { Affirmative, Harmless };

struct MessageRequest {
    QString text;
    QString title; // empty: the program title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgDefault defaultButton = MsgDefault::Affirmative;
};

struct InputRequest {
    QString title;
    QString prompt;
    QString defaultText;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual MsgAnswer message(const MessageRequest& request) = 0;
    // The typed text, or nothing when the operator cancelled (an input box answered with OK and
    // no text gives an empty text).
    virtual std::optional<QString> input(const InputRequest& request) = 0;
};

// Modal Qt message and input boxes, parented to the active window.
class DialogPrompter final : public Prompter {
public:
    MsgAnswer message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
};

Prompter& prompter();
void setPrompter(Prompter* replacement); // nullptr restores the dialog prompter

// Title used when a request names none.
void setDefaultMessageTitle(const QString& title);

// Shorthands.
MsgAnswer showMessage(const QString& text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                      const QString& title = {});
// A question whose affirmative answer destroys or changes something: question icon, the harmless
// button is the default.
MsgAnswer askDestructive(const QString& text, MsgButtons buttons, const QString& title = {});
std::optional<QString> askText(const QString& title, const QString& prompt, const QString& defaultText = {});

} // namespace pabx
