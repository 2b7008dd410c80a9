/*
 * Roaming range dialog for one account. roamOpening turns the view's cell text, the stored roaming
 * field and the extension ports into the option and text shown first. On confirm, roamLine checks
 * the input against the chosen option and builds the command, which is sent before the dialog
 * closes.
 */
#include "params/accounts/frmRoamRangeSetup.h"

#include "link/CommandSink.h"
#include "params/accounts/AccountDialogLayout.h"
#include "params/accounts/AccountRules.h"
#include "params/accounts/AccountTexts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

frmRoamRangeSetup::frmRoamRangeSetup(int nAccountAddr, const QString& cellText, const QString& storedRoam,
                                     CommandSink& sink, ExtensionPorts ports, QWidget* parent)
    : QDialog(parent), nAccountAddr_(nAccountAddr), sink_(sink), ports_(std::move(ports)) {
    makeAccountToolWindow(*this, QStringLiteral("frmRoamRangeSetup"), AccountText::RoamTitle);
    optGlobalRoam = new QRadioButton(AccountText::GlobalRoam);
    optGroupRoam = new QRadioButton(AccountText::GroupRoamOption);
    optExtRoam = new QRadioButton(AccountText::ExtRoamOption);
    txtInput = new QLineEdit();
    auto* options = new QGridLayout();
    keepBesideChosenOption(*options, *txtInput, {optGlobalRoam, optGroupRoam, optExtRoam}, {optGlobalRoam});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    addConfirmRow(*this, *layout, [this] { confirm(); });

    const RoamOpening opening = roamOpening(cellText, storedRoam, ports_);
    // Indexed by int(opening.choice), so this order has to follow RoamChoice: Global, then Group,
    // then Extension.
    QRadioButton* chosen[] = {optGlobalRoam, optGroupRoam, optExtRoam};
    chosen[int(opening.choice)]->setChecked(true);
    txtInput->setText(opening.text);
    txtInput->selectAll();
}

void frmRoamRangeSetup::confirm() {
    // Global is the fallback when neither of the other two options is checked.
    const RoamChoice choice = optGroupRoam->isChecked() ? RoamChoice::Group
                              : optExtRoam->isChecked() ? RoamChoice::Extension
                                                        : RoamChoice::Global;
    const std::optional<QString> line = roamLine(nAccountAddr_, choice, txtInput->text(), ports_);
    // A rejected input keeps the dialog open with the text selected.
    if (!line) {
        txtInput->selectAll();
        txtInput->setFocus();
        return;
    }
    sink_.SendCommand(*line);
    accept();
}

} // namespace pabx
