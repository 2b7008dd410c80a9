/*
 * Builds a modal dialog for the talk limit of one call class on one port, and titles it with that
 * class's name. On confirm, limitTimeLine makes a line from the port, the class and the typed
 * text, and the dialog sends it. An entry that yields no line sends nothing and leaves the dialog
 * open.
 */
#include "params/extensions/frmLimitTime.h"

#include "core/DialogButtons.h"
#include "link/CommandSink.h"
#include "params/extensions/ExtItems.h"
#include "params/extensions/ExtRules.h"
#include "params/extensions/ExtTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pabx {

namespace {
// The fixed width makes the word-wrapped note take its height from the text instead of widening
// the dialog.
constexpr int NoteWidth = 300; // the note in two lines
}

frmLimitTime::frmLimitTime(int port, int callClass, CommandSink& sink, bool stayOnTop, QWidget* parent)
    : QDialog(parent, Qt::Tool | (stayOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags())), port_(port),
      callClass_(callClass), sink_(sink) {
    setObjectName(QStringLiteral("frmLimitTime"));
    // value() gives an empty name for a class outside the list, so the title is then only the
    // suffix.
    setWindowTitle(callClassNames().value(callClass) + ExtText::LimitTimeTitleSuffix);
    setModal(true);
    txtLimitTime = new QLineEdit(QStringLiteral("0"));
    // The initial 0 starts selected, so the first keystroke replaces it.
    txtLimitTime->selectAll();
    auto* field = new QHBoxLayout();
    field->addWidget(new QLabel(ExtText::LimitTimeLabel));
    field->addWidget(txtLimitTime);
    auto* note = new QLabel(ExtText::LimitTimeNote);
    note->setWordWrap(true);
    note->setFixedWidth(NoteWidth);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    addConfirmButtons(buttons, this, ExtText::Confirm, ExtText::Cancel, [this] { confirm(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(note);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmLimitTime::confirm() {
    const std::optional<QString> line = limitTimeLine(port_, callClass_, txtLimitTime->text());
    // No line: accept() is skipped and the dialog stays open for another try.
    if (!line)
        return;
    sink_.SendCommand(*line);
    accept();
}

} // namespace pabx
