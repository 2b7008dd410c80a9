#pragma once

#include "install/LinkSettings.h"
#include "install/ReservedAccounts.h"

#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <variant>

// The command line of pabx-install.
namespace pabx::install {

struct InstallCommand {
    QString directory;
    QMap<ReservedAccount, QString> passwords; // from --password, else from the environment
};

struct ConfigureLinkCommand {
    QString directory;
    LinkSetting link;
};

struct HelpRequest {};

struct UsageError {
    QString message;
};

using Command = std::variant<InstallCommand, ConfigureLinkCommand, HelpRequest, UsageError>;

// The arguments include the program name first, as QCoreApplication::arguments() gives them.
Command parseCommandLine(const QStringList& arguments, const QProcessEnvironment& environment);

} // namespace pabx::install
