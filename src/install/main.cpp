/*
 * Parses the installer's command line and dispatches on the result. A usage error or a help
 * request prints the usage text. A link command stores serial or network link settings in an
 * existing directory. Any other command creates a new installation and reports what happened.
 * Normal output goes to stdout and errors to stderr, and the exit code is 0 for success, 1 for
 * failure and 2 for bad usage.
 */
#include "install/CommandLine.h"
#include "install/InstallTexts.h"
#include "install/Installation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace pabx::install;

namespace {

enum ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

QTextStream& out() {
    // Each stream is a function-local static created once, so successive calls share one buffer;
    // Qt::endl flushes it.
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int install(const InstallCommand& command) {
    InstallOptions options;
    options.directory = command.directory;
    options.passwords = command.passwords;
    const InstallResult result = createInstallation(options);
    if (!result.ok()) {
        err() << "pabx-install: " << result.message << Qt::endl;
        return Failure;
    }
    out() << InstallText::Installed.arg(QFileInfo(command.directory).absoluteFilePath()) << Qt::endl;
    switch (result.corpIni) {
    case CorpIniOutcome::Written:
        out() << InstallText::CorpIniWritten << Qt::endl;
        break;
    case CorpIniOutcome::AlreadyPresent:
        out() << InstallText::CorpIniKept << Qt::endl;
        break;
    case CorpIniOutcome::Failed:
        // A corp.ini that could not be written is reported on stderr, but the exit code still
        // stays Success.
        err() << "pabx-install: " << InstallText::CorpIniFailed.arg(QStringLiteral("corp.ini")) << Qt::endl;
        break;
    }
    // Generated passwords are printed once in plain text, each beside the account's console name
    // and command-line alias.
    if (!result.generatedPasswords.isEmpty()) {
        out() << InstallText::GeneratedHeader << Qt::endl;
        for (const GeneratedPassword& generated : result.generatedPasswords) {
            const ReservedAccountInfo& info = reservedAccount(generated.account);
            out() << InstallText::GeneratedLine.arg(info.name, info.alias, generated.password) << Qt::endl;
        }
    }
    const ReservedAccountInfo& defaultLogin = reservedAccount(DefaultLoginAccount);
    out() << InstallText::DefaultLogin.arg(defaultLogin.name, defaultLogin.alias) << Qt::endl;
    return Success;
}

int configureLink(const ConfigureLinkCommand& command) {
    if (!QFileInfo(command.directory).isDir()) {
        err() << "pabx-install: " << InstallText::NoSuchDirectory.arg(command.directory) << Qt::endl;
        return Failure;
    }
    if (!writeLinkSetting(command.directory, command.link)) {
        err() << "pabx-install: " << InstallText::LinkNotStored.arg(command.directory) << Qt::endl;
        return Failure;
    }
    const QString link = std::holds_alternative<NetworkLink>(command.link)
                             ? QStringLiteral("tcp %1:%2")
                                   .arg(std::get<NetworkLink>(command.link).host)
                                   .arg(std::get<NetworkLink>(command.link).port)
                             : QStringLiteral("serial port %1").arg(std::get<SerialLink>(command.link).port);
    out() << InstallText::LinkStored.arg(command.directory, link) << Qt::endl;
    return Success;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const Command command =
        parseCommandLine(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment());
    // Usage errors are checked first, so a bad command line never reaches the other handlers. The
    // final std::get relies on InstallCommand being what remains and throws
    // std::bad_variant_access otherwise.
    if (const auto* usage = std::get_if<UsageError>(&command)) {
        err() << "pabx-install: " << usage->message << "\n\n" << InstallText::Usage;
        return BadUsage;
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        out() << InstallText::Usage;
        return Success;
    }
    if (const auto* link = std::get_if<ConfigureLinkCommand>(&command))
        return configureLink(*link);
    return install(std::get<InstallCommand>(command));
}
