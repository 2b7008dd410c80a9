/*
 * Routes every operator prompt through one installed Prompter pointer, which starts at a static
 * DialogPrompter and can be replaced. The shorthands build a request and pass it to prompter();
 * DialogPrompter turns the request's icon, buttons and default into a modal QMessageBox or
 * QInputDialog. An empty request title takes the title last given to setDefaultMessageTitle, which
 * is empty until then.
 */
#include "core/Prompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace pabx {

namespace {

QString& defaultTitle() {
    static QString title;
    return title;
}

QString titleOf(const QString& title) { return title.isEmpty() ? defaultTitle() : title; }

QMessageBox::Icon boxIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

DialogPrompter& dialogPrompter() {
    static DialogPrompter dialogs;
    return dialogs;
}

Prompter*& installed() {
    // Initialised on first use to the dialog prompter, and setPrompter never stores null, so
    // prompter() always has a target.
    static Prompter* current = &dialogPrompter();
    return current;
}

} // namespace

MsgAnswer DialogPrompter::message(const MessageRequest& request) {
    // The active window may be null, in which case the box is a top-level window.
    QMessageBox box(boxIcon(request.icon), titleOf(request.title), request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    // An Ok-only box has no harmless button, so Qt's default is kept; for example YesNo defaults
    // to No and OkCancel to Cancel.
    if (request.defaultButton == MsgDefault::Harmless && request.buttons != MsgButtons::Ok)
        box.setDefaultButton(request.buttons == MsgButtons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    // Any other result, such as closing the box without a button, is reported as Cancel, even for
    // a Yes/No box.
    default:
        return MsgAnswer::Cancel;
    }
}

std::optional<QString> DialogPrompter::input(const InputRequest& request) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOf(request.title), request.prompt,
                                               QLineEdit::Normal, request.defaultText, &ok);
    // ok is false only when the dialog was cancelled; OK with an empty field gives an empty text.
    return ok ? std::optional(text) : std::nullopt;
}

Prompter& prompter() { return *installed(); }

// The pointer is stored but not owned, so the replacement must outlive its use as the prompter.
void setPrompter(Prompter* replacement) { installed() = replacement ? replacement : &dialogPrompter(); }

void setDefaultMessageTitle(const QString& title) { defaultTitle() = title; }

MsgAnswer showMessage(const QString& text, MsgIcon icon, MsgButtons buttons, const QString& title) {
    return prompter().message({text, title, icon, buttons});
}

MsgAnswer askDestructive(const QString& text, MsgButtons buttons, const QString& title) {
    return prompter().message({text, title, MsgIcon::Question, buttons, MsgDefault::Harmless});
}

std::optional<QString> askText(const QString& title, const QString& prompt, const QString& defaultText) {
    return prompter().input({title, prompt, defaultText});
}

} // namespace pabx
