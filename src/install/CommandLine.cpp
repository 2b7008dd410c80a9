/*
 * Turns the installer's arguments into a HelpRequest, UsageError, ConfigureLinkCommand or
 * InstallCommand. parseCommandLine checks help first, then exactly one directory, then either the
 * link specification or the reserved-account passwords, which passwordsOf gathers from the
 * environment and from repeated --password options.
 */
#include "install/CommandLine.h"

#include "install/InstallTexts.h"

#include <QCommandLineParser>

namespace pabx::install {

namespace {

// Environment values are read first and options inserted after, so an option overrides the
// environment's password for the same account; empty environment values are ignored.
std::variant<QMap<ReservedAccount, QString>, UsageError> passwordsOf(const QStringList& options,
                                                                     const QProcessEnvironment& environment) {
    QMap<ReservedAccount, QString> passwords;
    for (const ReservedAccountInfo& info : reservedAccounts()) {
        if (const QString fromEnvironment = environment.value(info.passwordVariable);
            !fromEnvironment.isEmpty())
            passwords.insert(info.account, fromEnvironment);
    }
    for (const QString& option : options) {
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        // equals <= 0 catches both a missing "=" (-1) and an empty account name ("=x" gives 0).
        if (equals <= 0)
            return UsageError{InstallText::BadPasswordOption};
        const QString account = option.left(equals);
        const ReservedAccountInfo* info = findReservedAccount(account);
        if (!info)
            return UsageError{InstallText::UnknownAccount.arg(account)};
        // mid keeps everything after the first "=", so an option ACCOUNT=b=c sets the password
        // "b=c".
        const QString password = option.mid(equals + 1);
        if (password.isEmpty())
            return UsageError{InstallText::EmptyPassword.arg(info->name)};
        passwords.insert(info->account, password);
    }
    return passwords;
}

} // namespace

Command parseCommandLine(const QStringList& arguments, const QProcessEnvironment& environment) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption password(QStringLiteral("password"), QString(),
                                      QStringLiteral("ACCOUNT=PASSWORD"));
    const QCommandLineOption configureLink(QStringLiteral("configure-link"), QString(),
                                           QStringLiteral("SPEC"));
    parser.addOptions({help, password, configureLink});
    if (!parser.parse(arguments))
        return UsageError{parser.errorText()};
    if (parser.isSet(help))
        return HelpRequest{};

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError{InstallText::MissingDirectory};
    if (positional.size() > 1)
        return UsageError{InstallText::TooManyArguments};
    const QString& directory = positional.first();

    // --configure-link excludes --password; passwords from the environment are not checked in this
    // branch and simply go unused.
    if (parser.isSet(configureLink)) {
        if (parser.isSet(password))
            return UsageError{InstallText::PasswordsWithLink};
        const auto parsed = parseLinkSpec(parser.value(configureLink));
        if (const auto* error = std::get_if<LinkSpecError>(&parsed))
            return UsageError{error->message};
        return ConfigureLinkCommand{directory, std::get<LinkSetting>(parsed)};
    }

    // Any bad option ends parsing with its own message; a later valid option doesn't rescue it.
    auto passwords = passwordsOf(parser.values(password), environment);
    if (auto* error = std::get_if<UsageError>(&passwords))
        return *error;
    return InstallCommand{directory, std::get<QMap<ReservedAccount, QString>>(std::move(passwords))};
}

} // namespace pabx::install
