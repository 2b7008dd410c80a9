/*
 * Builds a modal tool dialog that sets a port's hotline to one of three exclusive choices, with a
 * number box tied to the first choice. The box is visible only while the first option is checked,
 * because its toggled signal drives setVisible. On confirm, hotlineLine turns the choice, the
 * typed number and the port list into one command line, and the dialog sends it to the
 * CommandSink. When no line comes back, nothing is sent and the dialog stays open.
 */
#include "params/extensions/frmHotTypeSetup.h"

#include "core/DialogButtons.h"
#include "link/CommandSink.h"
#include "params/extensions/ExtRules.h"
#include "params/extensions/ExtTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

frmHotTypeSetup::frmHotTypeSetup(int port, CommandSink& sink, ExtensionPorts ports, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), port_(port), sink_(sink),
      ports_(std::move(ports)) {
    setObjectName(QStringLiteral("frmHotTypeSetup"));
    setWindowTitle(ExtText::HotlineTitle);
    setModal(true);
    optInside = new QRadioButton(ExtText::HotlineInside);
    optOutside = new QRadioButton(ExtText::HotlineOutsideOption);
    optClear = new QRadioButton(ExtText::HotlineClear);
    txtNumber = new QLineEdit();
    auto* options = new QGridLayout();
    options->addWidget(optInside, 0, 0);
    options->addWidget(txtNumber, 0, 1);
    options->addWidget(optOutside, 1, 0);
    options->addWidget(optClear, 2, 0);
    // The number box stands beside its option and is shown only with it; it keeps its room.
    QSizePolicy policy = txtNumber->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    txtNumber->setSizePolicy(policy);
    connect(optInside, &QRadioButton::toggled, txtNumber, &QWidget::setVisible);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    addConfirmButtons(buttons, this, ExtText::Confirm, ExtText::Cancel, [this] { confirm(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Checked after the toggled connection exists, so the signal fires here and the number box
    // starts shown together with its option.
    optInside->setChecked(true);
}

void frmHotTypeSetup::confirm() {
    // A choice is taken from whichever option is checked; if neither of the first two is checked,
    // the choice falls back to Clear.
    const HotlineChoice choice = optInside->isChecked()    ? HotlineChoice::Inside
                                 : optOutside->isChecked() ? HotlineChoice::Outside
                                                           : HotlineChoice::Clear;
    const std::optional<QString> line = hotlineLine(port_, choice, txtNumber->text(), ports_);
    // With no line, the number is selected and focused so the operator can retype it at once, and
    // the dialog stays open.
    if (!line) {
        txtNumber->selectAll();
        txtNumber->setFocus();
        return;
    }
    // The command goes out before accept(), so the caller's exec() returns Accepted only after the
    // send.
    sink_.SendCommand(*line);
    accept();
}

} // namespace pabx
