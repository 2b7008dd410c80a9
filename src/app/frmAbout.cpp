/*
 * Builds the about dialog from the shared application state: the about icon, the program title
 * enlarged and bold, the build version, the company line, and an OK button that accepts. The
 * system information button calls showSystemInfo. It looks up a program and hands it to the
 * ProgramStarter given at construction, so a caller can pass its own starter instead of launching
 * a real process.
 */
#include "app/frmAbout.h"

#include "app/AppTexts.h"
#include "app/CommandIds.h"
#include "app/RibbonLayout.h"
#include "app/SystemInfo.h"
#include "core/AppState.h"
#include "core/Prompter.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pabx {

frmAbout::frmAbout(QWidget* parent, ProgramStarter start)
    : QDialog(parent), start_(std::move(start)),
      cmdSysInfo_(new QPushButton(AppText::SystemInfoButton, this)) {
    const AppState& state = appState();
    setWindowTitle(AppText::AboutPrefix + state.programTitle);

    auto* picture = new QLabel(this);
    picture->setPixmap(commandIcon(Command::About).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    auto* title = new QLabel(state.programTitle, this);
    QFont big = title->font();
    // The title is 1.4 times the default size, so a 9-point font becomes 12.6 points.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(new QLabel(AppText::VersionPrefix + versionText(), this));
    texts->addSpacing(12);
    texts->addWidget(new QLabel(AppText::CopyrightPrefix + state.companyName, this));
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto* ok = new QPushButton(AppText::OkButton, this);
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cmdSysInfo_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::showSystemInfo);
}

QString frmAbout::versionText() {
    // Joins the three build macros with dots, so major 2, minor 1, patch 0 gives "2.1.0".
    return QStringLiteral("%1.%2.%3").arg(PABX_VERSION_MAJOR).arg(PABX_VERSION_MINOR).arg(PABX_VERSION_PATCH);
}

void frmAbout::showSystemInfo() {
    const QString program = findSystemInfoProgram();
    // The starter runs only when a program was found, with no arguments and the home directory as
    // its working directory. A missing program and a start the starter reports as failed both show
    // the same message.
    if (program.isEmpty() || !start_(program, {}, QDir::homePath(), {}))
        showMessage(AppText::SystemInfoUnavailable);
}

} // namespace pabx
